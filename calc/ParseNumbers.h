#pragma once

#include <optional>
#include <string_view>

// Reads a decimal number written with the language's decimal mark (DecimalMark(): a comma in
// Russian, a point in English), whatever the process locale; blanks before and after are
// ignored. Throws TConvertError "'<text>' is not a valid floating point value" for anything
// else, the other mark included.
double ParseDecimal(std::string_view text);

// A whole decimal number: optional blanks before it, an optional sign, digits (leading zeros
// too); nothing for any other text or one beyond long long. The window's way for every field,
// and the one way whole numbers are read anywhere.
std::optional<long long> ReadWholeNumber(std::string_view text);

// The same, telling a number too large for long long (TooLarge, Value 0) from a text that is
// no number at all (nothing).
struct TWholeNumber
{
    long long Value = 0;
    bool TooLarge = false;
};
std::optional<TWholeNumber> ScanWholeNumber(std::string_view text);

// Reads a whole decimal number (optional blanks, optional sign) that fits in an int.
// Throws TConvertError "'<text>' is not a valid integer value" for anything else.
int ParseInteger(std::string_view text);
