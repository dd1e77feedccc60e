#pragma once

// Small pieces of text handling shared by the calculation, the file readers and the command line.

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::array<std::int8_t, 256> HexDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 10; ++i)
        values['0' + i] = static_cast<std::int8_t>(i);
    for (int i = 0; i < 6; ++i)
        values['A' + i] = values['a' + i] = static_cast<std::int8_t>(10 + i);
    return values;
}();

// 0..15 for a hexadecimal digit of either case, -1 for anything else. A table, as the hex reader
// asks this of every character of a file.
inline int HexDigitValue(char c)
{
    return HexDigitValues[static_cast<unsigned char>(c)];
}

// The lowest `digits` hexadecimal digits of value, upper case, leading zeros kept.
std::string HexDigits(std::uint32_t value, int digits);

// The text without the blank characters given at either end.
std::string_view TrimBlanks(std::string_view text, std::string_view blanks = " ");

// value with exactly `decimals` places after a point, never an exponent, whatever the locale;
// empty should it not fit.
std::string PointFixed(double value, int decimals);

// std::from_chars of a fixed-format double ("-12.5"), whatever the locale, on every standard
// library: libc++ 13, which the web build uses, has no floating-point std::from_chars.
std::from_chars_result ReadPointFixed(const char* first, const char* last, double& value);
