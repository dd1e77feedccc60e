#include "Input.h"

std::string ReadInput(const std::string& path)
{
    return path == "-" ? ReadStandardInput(MaxHexFileSize) : ReadFileLimited(path, MaxHexFileSize);
}

void ReadInputInPieces(const std::string& path, const TTakePiece& take)
{
    if (path == "-")
        ReadStandardInputInPieces(MaxHexFileSize, take);
    else
        ReadFileInPieces(path, MaxHexFileSize, take);
}

std::string InputName(const std::string& path)
{
    return path == "-" ? StandardInputName : PathText(path);
}
