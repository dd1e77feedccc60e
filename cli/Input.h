#pragma once

#include "IntelHex.h"

#include <string>

// A whole file, or standard input for "-", refused above MaxHexFileSize before it is used.
// Throws TFileError naming the file and the reason.
std::string ReadInput(const std::string& path);

// The file's name as messages show it.
std::string InputName(const std::string& path);

// Reads path and hands its content to parse; a refusal of the content names the file as well.
template <typename Parse> auto ParseInput(const std::string& path, Parse&& parse)
{
    const std::string content = ReadInput(path);
    try {
        return parse(content);
    } catch (const THexError& e) {
        throw THexError(e.Message() + ": " + InputName(path), e.Line());
    }
}
