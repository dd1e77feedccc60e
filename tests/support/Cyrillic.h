#pragma once

#include <string_view>

// Whether a UTF-8 text holds a Russian letter: U+0400..U+04FF, D0..D3 and a continuation byte.
inline bool HasCyrillic(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0xD0 && static_cast<unsigned char>(text[i]) <= 0xD3)
            return true;
    return false;
}
