#pragma once

#include <string_view>

// Reads a decimal number written with a comma as the decimal mark, whatever the process
// locale; blanks before and after are ignored. Throws TConvertError
// "'<text>' is not a valid floating point value" for anything else.
double ParseDecimalComma(std::string_view text);

// Reads a whole decimal number (optional blanks, optional sign) that fits in an int.
// Throws TConvertError "'<text>' is not a valid integer value" for anything else.
int ParseInteger(std::string_view text);
