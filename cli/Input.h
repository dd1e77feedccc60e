#pragma once

#include "IntelHex.h"

#include <functional>
#include <string>
#include <string_view>

// The name standard input goes by in messages.
inline constexpr const char* StandardInputName = "стандартный ввод";

// Hands a whole file, or standard input for "-", to take in pieces as it is read, refusing more
// than MaxHexFileSize. Throws THexError naming the file and the reason.
void ReadInput(const std::string& path, const std::function<void(std::string_view)>& take);

// The file's name as messages show it.
std::string InputName(const std::string& path);

// Feeds the input to reader (Feed, Finish) piece by piece and returns finish(reader); a refusal
// of the content names the file as well.
template <typename Reader, typename Finish>
auto ParseInput(const std::string& path, Reader& reader, Finish&& finish)
{
    const auto named = [&](auto&& step) {
        try {
            return step();
        } catch (const THexError& e) {
            throw THexError(e.Message() + ": " + InputName(path), e.Line());
        }
    };
    ReadInput(path, [&](std::string_view piece) { named([&] { reader.Feed(piece); }); });
    return named([&] { return finish(reader); });
}
