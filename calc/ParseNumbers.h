#pragma once

#include <optional>
#include <string_view>

// Reads a decimal number written with a comma as the decimal mark, whatever the process
// locale; blanks before and after are ignored. Throws TConvertError
// "'<text>' is not a valid floating point value" for anything else.
double ParseDecimalComma(std::string_view text);

// A whole decimal number: optional blanks before it, an optional sign, digits (leading zeros
// too); nothing for any other text or one beyond long long. The window's way for every field.
std::optional<long long> ReadWholeNumber(std::string_view text);

// Reads a whole decimal number (optional blanks, optional sign) that fits in an int.
// Throws TConvertError "'<text>' is not a valid integer value" for anything else.
int ParseInteger(std::string_view text);
