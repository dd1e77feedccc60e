#include "Input.h"

#include "Files.h"

std::string ReadInput(const std::string& path)
{
    return path == "-" ? ReadStandardInput(MaxHexFileSize) : ReadFileLimited(path, MaxHexFileSize);
}

std::string InputName(const std::string& path)
{
    return path == "-" ? StandardInputName : PathText(path);
}
