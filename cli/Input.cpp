#include "Input.h"

#include "Console.h"
#include "Files.h"

std::string ReadInput(const std::string& path)
{
    return path == "-" ? ReadStandardInput(MaxHexFileSize)
                       : ReadFileLimited(ArgumentPath(path), MaxHexFileSize);
}

std::string InputName(const std::string& path)
{
    return path == "-" ? StandardInputName : PathText(ArgumentPath(path));
}
