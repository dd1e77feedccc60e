/*
 * Writes a double in point form, strips trailing zeros and then a bare point, and only then puts
 * in the language's mark.
 */
#include "Formula.h"

#include "Language.h"
#include "TextScan.h"

#include <cmath>

std::string FormatDecimal(double value, int decimals)
{
    std::string text = PointFixed(value, decimals);
    if (text.empty())
        return std::to_string(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = DecimalMark();
    }
    // A value such as -0.0004 at three places strips down to this.
    if (text == "-0")
        text = "0";
    return text;
}
