#pragma once

// The firmware's display formula Y = X*A div B + C, X being the 10-bit conversion result.

#include "Fields.h"

#include <cstdint>
#include <string>

constexpr int LargestInput = 1023;                   // X = 0..1023
constexpr int LargestMultiplier = 31;                // X*A is a signed 16-bit product: A*1024 <= 32767
constexpr int LargestDivisor = Field(fkDivisor).Max; // B is an unsigned word
constexpr int SmallestOffset = Field(fkOffset).Min;  // C is a signed word
constexpr int LargestOffset = Field(fkOffset).Max;
constexpr int LargestDisplayed = 999; // three digits on the display

// A, B and C as the window's formula fields hold them.
struct TFormula
{
    int Multiplier = 0; // A
    int Divisor = 0;    // B
    int Offset = 0;     // C

    bool operator==(const TFormula&) const = default;
};

// What the firmware shows for X; B must not be 0. Wide, so that no field value overflows;
// X*A is never negative, so the division truncates as the firmware's does.
inline std::int64_t FirmwareY(const TFormula& f, int x)
{
    return std::int64_t(x) * f.Multiplier / f.Divisor + f.Offset;
}

// A real number with the language's decimal mark (DecimalMark()), at most `decimals` places,
// trailing zeros dropped.
std::string FormatDecimal(double value, int decimals);
