// ParseDecimal on arbitrary bytes, in the default language: the comma is the mark.
#include "CalcTypes.h"
#include "FuzzInput.h"
#include "ParseNumbers.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool AllowedShape(const std::string& s)
{
    std::size_t b = s.find_first_not_of(' ');
    std::size_t e = s.find_last_not_of(' ');
    if (b == std::string::npos)
        return false;
    std::size_t i = b;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    int commas = 0, digits = 0;
    for (; i <= e; ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digits;
        else if (s[i] == ',' && ++commas == 1)
            continue;
        else
            return false;
    }
    return digits > 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    try {
        value = ParseDecimal(text);
    } catch (const TConvertError& e) {
        FUZZ_CHECK(e.Message() == "'" + text + "' is not a valid floating point value");
        // Only what is not a number, or too large for a double, is refused.
        if (AllowedShape(text)) {
            std::string point = text;
            for (char& c : point)
                if (c == ',')
                    c = '.';
            FUZZ_CHECK(std::isinf(std::strtod(point.c_str(), nullptr)));
        }
        return 0;
    }
    FUZZ_CHECK(AllowedShape(text));
    FUZZ_CHECK(std::isfinite(value));

    // The same number written with a point, read by the C library under the "C" locale.
    std::string point = text;
    for (char& c : point)
        if (c == ',')
            c = '.';
    const double reference = std::strtod(point.c_str(), nullptr);
    FUZZ_CHECK(value == reference || (value == 0 && std::fabs(reference) < 1e-300));

    // Written back with a comma, the value reads the same.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    std::string back = buf;
    if (back.find_first_of("eEn") == std::string::npos) {
        for (char& c : back)
            if (c == '.')
                c = ',';
        FUZZ_CHECK(ParseDecimal(back) == value);
    }
    return 0;
}
