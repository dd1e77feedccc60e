/*
 * Reads decimal and whole numbers from text independently of the locale. ParseDecimal checks the
 * shape itself and then hands a normalized copy to ReadPointFixed. For whole numbers
 * ScanWholeNumber does the reading and tells text that is no number from a number too large;
 * ReadWholeNumber merges the two into an empty result, and ParseInteger turns that, or a value
 * beyond int, into a TConvertError.
 */
#include "ParseNumbers.h"

#include "CalcTypes.h"
#include "Language.h"
#include "TextScan.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void ThrowNotFloat(std::string_view text)
{
    throw TConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void ThrowNotInteger(std::string_view text)
{
    throw TConvertError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace

double ParseDecimal(std::string_view text)
{
    const std::string_view s = TrimBlanks(text);
    const char mark = DecimalMark();
    // Shape check first: sign, digits, at most one mark, digits; at least one digit.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false;
    bool marked = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i]))
            digits = true;
        else if (s[i] == mark && !marked)
            marked = true;
        else
            ThrowNotFloat(text);
    }
    // Refuses "", "-" and a lone mark; it also guarantees that s is not empty for s.front() below.
    if (!digits)
        ThrowNotFloat(text);

    // Read as std::from_chars does, never consulting the locale; it wants a point and no leading '+'.
    std::string normal(s.front() == '+' ? s.substr(1) : s);
    for (char& c : normal)
        if (c == mark)
            c = '.';
    double value = 0;
    const auto [end, ec] = ReadPointFixed(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range && end == normal.data() + normal.size()) {
        // Too small for a double is still a number: it reads as zero. Too large is not.
        const std::string_view whole = std::string_view(normal).substr(0, normal.find('.'));
        // No nonzero digit before the point means the value was too small, as with a point, 400
        // zeros and a 1; the sign is kept as -0.0. Otherwise it was too large and is refused
        // below.
        if (whole.find_first_of("123456789") == std::string_view::npos)
            return normal.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != normal.data() + normal.size())
        ThrowNotFloat(text);
    return value;
}

std::optional<TWholeNumber> ScanWholeNumber(std::string_view text)
{
    // Only leading blanks are skipped; a trailing one stops the scan early, and the text is then
    // no number. For all blanks the min keeps substr within the text.
    std::string_view s = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    // std::from_chars takes no plus sign. In "+-5" the plus is left in place so that the text
    // fails instead of reading as -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-')
        s.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    // Tested before the range error, because from_chars passes over all the digits even when they
    // overflow: twenty nines are too large, but twenty nines and an "x" are no number.
    if (s.empty() || end != s.data() + s.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        return TWholeNumber{0, true};
    if (ec != std::errc())
        return std::nullopt;
    return TWholeNumber{value, false};
}

std::optional<long long> ReadWholeNumber(std::string_view text)
{
    const std::optional<TWholeNumber> number = ScanWholeNumber(text);
    if (!number || number->TooLarge)
        return std::nullopt;
    return number->Value;
}

int ParseInteger(std::string_view text)
{
    const std::optional<long long> value = ReadWholeNumber(text);
    // The value is a long long, so int's limits are checked before the cast: 2147483648 is
    // refused, not wrapped.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        ThrowNotInteger(text);
    return static_cast<int>(*value);
}
