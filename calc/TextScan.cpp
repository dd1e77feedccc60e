#include "TextScan.h"

std::string HexDigits(std::uint32_t value, int digits)
{
    std::string text(static_cast<std::size_t>(digits), '0');
    for (auto it = text.rbegin(); it != text.rend(); ++it, value >>= 4)
        *it = "0123456789ABCDEF"[value & 0xFu];
    return text;
}

std::string_view TrimBlanks(std::string_view text, std::string_view blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {text.data() + text.size(), 0};
    return {text.data() + first, text.find_last_not_of(blanks) - first + 1};
}
