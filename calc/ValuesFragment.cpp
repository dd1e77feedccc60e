/*
 * Writes the window's values as the text after "#" in a link and reads such a text back. Both
 * directions go through FieldTable, where two fields that share an option name form a pair written
 * as one value with a colon. Writing escapes each value before joining the parts with "&"; reading
 * splits at "&" and "=" first and unescapes afterwards, so an escaped separator inside a value
 * does not split it. Reading starts from the initial values and gives up at the first refusal.
 */
#include "ValuesFragment.h"

#include "Language.h"
#include "TextScan.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Letters, digits and the few marks a value holds stay; the rest is %XX, byte by byte.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // "&", "=", "%" and "#" are not in this list, so a typed one cannot be taken for a
        // separator; "50,5" becomes "50%2C5". The colon stays bare for the pairs.
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == ':')
            out += c;
        else
            out += "%" + HexDigits(u, 2);
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: in "5%2" the mark is at 1 and the size is 3, so the text is
        // refused. A plus stays a plus, not a blank.
        if (i + 2 >= text.size() || HexDigitValue(text[i + 1]) < 0 || HexDigitValue(text[i + 2]) < 0)
            return std::nullopt;
        out += char(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
        i += 2;
    }
    return out;
}

// A masked field's value with a point, whatever the language.
std::string PointText(const TFieldFacts& field, int value)
{
    // FieldText writes the decimal mark of the current language, so 0,100 has to become 0.100
    // here.
    std::string text = FieldText(field, value);
    std::replace(text.begin(), text.end(), DecimalMark(), '.');
    return text;
}

// The other field named by the same option (the blink bounds), or none.
const TFieldFacts* Partner(const TFieldFacts& field)
{
    for (const TFieldFacts& other : FieldTable)
        if (other.Key != field.Key && std::string_view(other.Option) == field.Option)
            return &other;
    return nullptr;
}

std::string ValueText(const TFieldFacts& field, const TCalcInput& input)
{
    // A field keeps its value either as a number or as masked text; Number being null tells the
    // second kind.
    if (field.Number)
        return std::to_string(input.*field.Number);
    const TRefusalOr<int> value = ReadFieldValue(field, input.*field.Text);
    return value.IsAccepted() ? PointText(field, value.Value()) : input.*field.Text;
}

} // namespace

std::string FormatValuesFragment(const TCalcInput& input, std::string_view voltageText)
{
    std::vector<std::string> parts;
    for (const TFieldFacts& field : FieldTable) {
        const TFieldFacts* partner = Partner(field);
        // The member with the lower Key writes the pair. The parser takes the first of the pair in
        // FieldTable as the first bound, so the table must list the lower Key first or the bounds
        // would change places.
        if (partner && partner->Key < field.Key)
            continue; // written with the first of the pair
        std::string value = Escaped(ValueText(field, input));
        if (partner)
            value += ":" + Escaped(ValueText(*partner, input));
        parts.push_back(std::string(field.Option) + "=" + value);
    }
    parts.push_back(std::string("base=") + (input.Base == nbInt ? "int" : "hex"));
    parts.push_back("voltage=" + Escaped(voltageText));
    std::string fragment;
    for (const std::string& part : parts)
        fragment += (fragment.empty() ? "" : "&") + part;
    return fragment;
}

TRefusalOr<TFragmentValues> ParseValuesFragment(std::string_view fragment)
{
    using TResult = TRefusalOr<TFragmentValues>;
    if (!fragment.empty() && fragment.front() == '#')
        fragment.remove_prefix(1);
    TFragmentValues read;
    while (!fragment.empty()) {
        // Without a further "&" find gives npos, and min turns it into the end of the text; the
        // same is done for "=" below.
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view part = fragment.substr(0, end);
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        if (part.empty())
            continue;
        // A part without "=" is a name with an empty value. Only the first "=" divides, so later
        // ones belong to the value.
        const std::size_t equals = std::min(part.find('='), part.size());
        const std::string name(part.substr(0, equals));
        const std::string_view typed = part.substr(std::min(equals + 1, part.size()));
        const auto value = Unescaped(typed);
        // Shows the value decoded, or as it stood in the link if it could not be decoded.
        const auto refused = [&](const std::string& need) {
            return TResult::Refused(
                Fill(Tr("В адресе страницы %1=%2: %3"), {name, value ? *value : std::string(typed), need}));
        };
        if (!value)
            return refused(Tr("в значении неверная последовательность %XX"));
        if (name == "base") {
            if (*value != "int" && *value != "hex")
                return refused(Tr("нужно int или hex"));
            read.Base = *value == "int" ? nbInt : nbHex;
            continue;
        }
        if (name == "voltage") {
            // Kept as text without a check, as the voltage is not one of the table's fields.
            read.VoltageText = *value;
            continue;
        }
        const auto field = std::find_if(FieldTable.begin(), FieldTable.end(),
                                        [&](const TFieldFacts& f) { return name == f.Option; });
        if (field == FieldTable.end())
            return TResult::Refused(Fill(Tr("В адресе страницы нет значения с именем %1"), {name}));
        if (const TFieldFacts* partner = Partner(*field)) {
            const auto pair = ReadFieldPair(*field, *partner, *value);
            if (!pair.IsAccepted())
                return refused(pair.Refusal());
            // Values is indexed by Key, not by the position in the table. A name given twice keeps
            // its last value.
            read.Values[static_cast<std::size_t>(field->Key)] = pair.Value().first;
            read.Values[static_cast<std::size_t>(partner->Key)] = pair.Value().second;
        } else {
            const auto one = ReadFieldValue(*field, *value);
            if (!one.IsAccepted())
                return refused(one.Refusal());
            read.Values[static_cast<std::size_t>(field->Key)] = one.Value();
        }
    }
    return TResult::Accepted(std::move(read));
}
