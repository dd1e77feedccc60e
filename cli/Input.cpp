#include "Input.h"

#include "Console.h"
#include "Files.h"
#include "Language.h"

std::string ReadInputFile(const std::string& path)
{
    return path == "-" ? ReadStandardInput(MaxHexFileSize)
                       : ReadFileLimited(ArgumentPath(path), MaxHexFileSize);
}

void ReadInputInPieces(const std::string& path, const TTakePiece& take)
{
    if (path == "-")
        ReadStandardInputInPieces(MaxHexFileSize, take);
    else
        ReadFileInPieces(ArgumentPath(path), MaxHexFileSize, take);
}

std::string InputName(const std::string& path)
{
    return path == "-" ? Tr(StandardInputName) : PathText(ArgumentPath(path));
}
