#include "Formula.h"

#include "Language.h"

#include <charconv>
#include <cmath>

std::string FormatDecimal(double value, int decimals)
{
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return std::to_string(value);
    std::string text(buffer, end);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = DecimalMark();
    }
    if (text == "-0")
        text = "0";
    return text;
}
