#include "TextScan.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>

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

// Where the library lacks the floating-point std::to_chars and std::from_chars, the C functions
// stand in; they round alike, and only the locale's decimal mark has to be swapped for the point.
#if !defined(__cpp_lib_to_chars)
namespace {

char LocaleMark()
{
    const char* mark = std::localeconv()->decimal_point;
    return mark && *mark ? *mark : '.';
}

} // namespace
#endif

std::string PointFixed(double value, int decimals)
{
    char buffer[400]; // the largest double has 309 digits before the point
#if defined(__cpp_lib_to_chars)
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
#else
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (length < 0 || std::size_t(length) >= sizeof buffer)
        return {};
    std::string text(buffer, std::size_t(length));
    if (const std::size_t mark = text.find(LocaleMark()); mark != std::string::npos)
        text[mark] = '.';
    return text;
#endif
}

std::from_chars_result ReadPointFixed(const char* first, const char* last, double& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, std::chars_format::fixed);
#else
    // Only the fixed form, as from_chars takes it: strtod would also take an exponent, "inf" or hex.
    const char* fixedEnd = first;
    if (fixedEnd != last && *fixedEnd == '-')
        ++fixedEnd;
    while (fixedEnd != last && ((*fixedEnd >= '0' && *fixedEnd <= '9') || *fixedEnd == '.'))
        ++fixedEnd;
    std::string text(first, fixedEnd);
    std::replace(text.begin(), text.end(), '.', LocaleMark());
    errno = 0;
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
#endif
}
