#pragma once

#include "Files.h"
#include "IntelHex.h"

#include <string>
#include <string_view>

// A whole file, or standard input for "-", refused above MaxHexFileSize before it is used.
// Throws TFileError naming the file and the reason.
std::string ReadInputFile(const std::string& path);

// The same, handed to take piece by piece as it is read.
void ReadInputInPieces(const std::string& path, const TTakePiece& take);

// The file's name as messages show it.
std::string InputName(const std::string& path);

// Hands the input to reader (Feed, Finish) piece by piece as it is read, so a large file is never
// held whole, and returns finish(reader); a refusal of the content names the file as well.
template <typename Reader, typename Finish>
auto ParseInput(const std::string& path, Reader& reader, Finish&& finish)
{
    const auto named = [&](auto&& step) {
        try {
            return step();
        } catch (const TReadError& e) {
            throw TReadError(e.Message() + ": " + InputName(path), e.Line());
        }
    };
    ReadInputInPieces(path, [&](std::string_view piece) { named([&] { reader.Feed(piece); }); });
    return named([&] { return finish(reader); });
}
