/*
 * Reads a command's input from a file or, for “-”, from standard input, and names that source in
 * messages.
 */
#include "Input.h"

#include "Console.h"
#include "Files.h"
#include "Language.h"

std::string ReadInputFile(const std::string& path)
{
    return path == "-" ? ReadStandardInput(MaxHexFileSize)
                       : ReadFileLimited(ArgumentPath(path), MaxHexFileSize);
}

std::string InputName(const std::string& path)
{
    return path == "-" ? Tr(StandardInputName) : PathText(ArgumentPath(path));
}

TReadError InInput(const TReadError& refusal, const std::string& path)
{
    // The line number is carried over, so the new error still points into the input.
    return TReadError(refusal.Message() + ": " + InputName(path), refusal.Line());
}
