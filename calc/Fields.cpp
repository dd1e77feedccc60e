/*
 * Converts field values to text and back, guided by the facts FieldTable holds for each field. A
 * value is an int throughout; for a masked field it counts units of the last fraction digit, so
 * the decimal mark exists only in text. Reading goes through Value, which picks the parser by the
 * kind of field, and FieldText is the way back. Sets of values are arrays indexed by field key,
 * which InputOfValues turns into the calculation's input.
 */
#include "Fields.h"

#include "Language.h"
#include "ParseNumbers.h"

#include <algorithm>
#include <optional>

namespace {

// Fills with zeros on the left: 5 in width 3 gives "005", and text already that long stays whole.
// The sizes are compared first because the unsigned subtraction would wrap round for longer text.
std::string Padded(int value, int width)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < std::size_t(width) ? width - text.size() : 0, '0') + text;
}

// True for empty text as well, so callers test for emptiness themselves.
bool AllDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits of a masked field before and after the mark (comma or point), or nothing when they
// do not fit its shape. The mark may be left out with everything after it.
std::optional<int> MaskedValue(const TFieldFacts& field, std::string_view text)
{
    // Without a mark this is npos, and the substr below then takes the whole text.
    const std::size_t mark = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, mark);
    const std::string_view frac = mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
    if (whole.empty() || whole.size() > std::size_t(field.Mask.Whole) || !AllDigits(whole))
        return std::nullopt;
    // A mark needs at least one digit after it: "2" is accepted, "2," is not.
    if (mark != std::string_view::npos &&
        (frac.empty() || frac.size() > std::size_t(field.Mask.Fraction) || !AllDigits(frac)))
        return std::nullopt;
    int value = 0;
    for (const char c : whole)
        value = value * 10 + (c - '0');
    // Runs over the mask's width, not the typed digits, so missing ones count as zeros: with three
    // fraction digits "2,5" grows through 2 and 25 to 250 and 2500.
    for (int i = 0; i < field.Mask.Fraction; ++i)
        value = value * 10 + (std::size_t(i) < frac.size() ? frac[i] - '0' : 0);
    return value;
}

std::optional<int> WholeValue(const TFieldFacts& field, std::string_view text)
{
    const auto value = ReadWholeNumber(text);
    // Limits are tested before the cast to int, so a number too large for int is refused rather
    // than cut.
    if (!value || *value < field.Min || *value > field.Max)
        return std::nullopt;
    return int(*value);
}

std::optional<int> Value(const TFieldFacts& field, std::string_view text)
{
    return field.IsMasked() ? MaskedValue(field, text) : WholeValue(field, text);
}

// The mask's shape written with one character: "D,DDD".
std::string ShapeOf(const TFieldFacts& field, char c)
{
    return std::string(field.Mask.Whole, c) + DecimalMark() + std::string(field.Mask.Fraction, c);
}

} // namespace

std::string FieldText(const TFieldFacts& field, int value)
{
    if (!field.IsMasked())
        return std::to_string(value);
    const int scale = field.Scale();
    // Quotient and remainder split the value at the mark: with a scale of 1000, 2050 gives 2 and
    // 50, and the padding restores the zero in "050".
    return Padded(value / scale, field.Mask.Whole) + DecimalMark() +
           Padded(value % scale, field.Mask.Fraction);
}

// Both mask widths must be at least 1, since one digit on each side is written out and the rest
// are counted as width - 1. One whole and three fraction digits give "!0\,099;1;_".
std::string FieldMask(const TFieldFacts& field)
{
    // A required digit last before the mark and first after it, the others optional.
    return "!" + std::string(field.Mask.Whole - 1, '9') + "0\\,0" +
           std::string(field.Mask.Fraction - 1, '9') + ";1;_";
}

std::string FieldValueName(const TFieldFacts& field)
{
    return field.IsMasked() ? ShapeOf(field, 'D') : "N";
}

std::string FieldHelp(const TFieldFacts& field)
{
    // Stays empty for a field that shares no option box with another; obNone is excluded so that
    // fields without a box do not count as partners.
    std::string partnerOff;
    for (const TFieldFacts& other : FieldTable)
        if (other.Box != obNone && other.Box == field.Box && other.Key != field.Key)
            partnerOff = FieldText(other, other.Off);
    // The order is fixed by the help texts' placeholders: %1 minimum, %2 maximum, %3 default, %4
    // the field's off value, %5 its partner's.
    return Fill(Tr(field.Help.Russian),
                {FieldText(field, field.Min), FieldText(field, field.Max), FieldText(field, field.Default),
                 FieldText(field, field.Off), partnerOff});
}

TRefusalOr<int> ReadFieldValue(const TFieldFacts& field, std::string_view text)
{
    if (const auto value = Value(field, text))
        return TRefusalOr<int>::Accepted(*value);
    if (!field.IsMasked())
        return TRefusalOr<int>::Refused(Fill(Tr("нужно целое число от %1 до %2"),
                                             {std::to_string(field.Min), std::to_string(field.Max)}));
    // The mask alone bounds the value, so the limits shown are its shape filled with zeros and
    // with nines.
    return TRefusalOr<int>::Refused(Fill(Tr("нужно число вида %1 (от %2 до %3), с запятой или точкой"),
                                         {ShapeOf(field, 'D'), ShapeOf(field, '0'), ShapeOf(field, '9')}));
}

TRefusalOr<std::pair<int, int>> ReadFieldPair(const TFieldFacts& first, const TFieldFacts& second,
                                              std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const auto low = Value(first, text.substr(0, colon));
        const auto high = Value(second, text.substr(colon + 1));
        if (low && high)
            return TRefusalOr<std::pair<int, int>>::Accepted({*low, *high});
    }
    // A missing colon and a bad half on either side end in this one refusal. It quotes the first
    // field's limits, which describe both halves only while the two fields share a range.
    return TRefusalOr<std::pair<int, int>>::Refused(
        Fill(Tr("нужны две границы НИЖНЯЯ:ВЕРХНЯЯ, целые от %1 до %2"),
             {FieldText(first, first.Min), FieldText(first, first.Max)}));
}

TFieldValues DefaultFieldValues()
{
    TFieldValues values{};
    // Placed by key, so the table's order does not matter.
    for (const TFieldFacts& field : FieldTable)
        values[static_cast<std::size_t>(field.Key)] = field.Default;
    return values;
}

TCalcInput InputOfValues(const TFieldValues& values, TNumberBase base)
{
    TCalcInput input;
    for (const TFieldFacts& field : FieldTable) {
        const int value = values[static_cast<std::size_t>(field.Key)];
        // Number and Text are pointers to members of TCalcInput. A field without Number must have
        // Text set, and its value is passed on formatted as the user would see it.
        if (field.Number)
            input.*field.Number = value;
        else
            input.*field.Text = FieldText(field, value);
    }
    input.Base = base;
    return input;
}

bool BoxOn(TOptionBox box, const TFieldValues& values)
{
    // One field away from its off value is enough to turn the box on; no separate flag is stored.
    for (const TFieldFacts& field : FieldTable)
        if (field.Box == box && values[static_cast<std::size_t>(field.Key)] != field.Off)
            return true;
    return false;
}
