/*
 * Carries values between JavaScript and the C++ core through embind. Outcomes leave as objects
 * with an ok flag, and a negative one adds a message and a kind that tells a refusal from an
 * error. Calculator input is read and written under the same member names, so what InputToJs gives
 * InputFromJs can take back. Absent members fall back to a given value, whereas a parameter block
 * is checked cell by cell and turned down as a whole. The language is state held by the core and
 * outlasts a call.
 */
#include "BindingSupport.h"

#include <array>
#include <utility>

val Refused(const std::string& message)
{
    val result = val::object();
    result.set("ok", false);
    result.set("kind", std::string("refusal"));
    result.set("message", message);
    return result;
}

val Failed(const std::string& message)
{
    val result = val::object();
    result.set("ok", false);
    result.set("kind", std::string("error"));
    result.set("message", message);
    result.set("report", ErrorReportText(message));
    return result;
}

// Gives a new object with nothing but the flag, so a caller can add its own results to it.
val Accepted()
{
    val result = val::object();
    result.set("ok", true);
    return result;
}

val StringArray(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

val ByteArray(const std::string& bytes)
{
    // The cast makes the view unsigned, so a byte FF reaches JavaScript as 255 and not as -1. The
    // view points into bytes, which must stay alive until the copy below is made.
    const val view = val(
        emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    // A copy: the view would change with the module's memory.
    return val::global("Uint8Array").new_(view);
}

namespace {

// Null counts as absent, just like undefined, but 0 and an empty string count as present: a
// Divisor of 0 is taken as 0 and not replaced by the fallback. The object itself is tested first,
// because reading a member of null or undefined throws in JavaScript.
bool Has(const val& object, const char* name)
{
    return object.isUndefined() || object.isNull() ? false
                                                   : !object[name].isUndefined() && !object[name].isNull();
}

} // namespace

int IntMember(const val& object, const char* name, int fallback)
{
    return Has(object, name) ? object[name].as<int>() : fallback;
}

std::string StringMember(const val& object, const char* name, const std::string& fallback)
{
    return Has(object, name) ? object[name].as<std::string>() : fallback;
}

// A new field needs its name at the position of its key. Too few names would still compile and
// leave null pointers at the end of the array.
const char* MemberName(const TFieldFacts& field)
{
    // TCalcInput's own names, in the order of its members, which is the table's.
    static constexpr std::array<const char*, FieldCount> names = {
        "Multiplier", "Divisor",    "Offset",         "UpdateCycles",  "BlinkLow",
        "BlinkHigh",  "SmoothText", "JumpSmoothText", "JumpThreshold", "StepText"};
    return names[static_cast<std::size_t>(field.Key)];
}

TCalcInput InputFromJs(const val& object)
{
    // Starting from the defaults lets a caller pass only some members, since each fallback below
    // is the value already in place.
    TCalcInput in = InputOfValues(DefaultFieldValues(), nbHex);
    for (const TFieldFacts& field : FieldTable) {
        // A field is stored either as a number or as text, and a null Number pointer marks the
        // text ones.
        if (field.Number)
            in.*field.Number = IntMember(object, MemberName(field), in.*field.Number);
        else
            in.*field.Text = StringMember(object, MemberName(field), in.*field.Text);
    }
    // Only the exact text "int" selects the decimal base; any other text gives hex.
    in.Base = StringMember(object, "Base", "hex") == "int" ? nbInt : nbHex;
    return in;
}

val InputToJs(const TCalcInput& in)
{
    val object = val::object();
    for (const TFieldFacts& field : FieldTable) {
        if (field.Number)
            object.set(MemberName(field), in.*field.Number);
        else
            object.set(MemberName(field), in.*field.Text);
    }
    object.set("Base", std::string(in.Base == nbInt ? "int" : "hex"));
    return object;
}

// Unlike in InputFromJs, an absent member becomes 0 here and not the field's default, so a missing
// Divisor reaches the core as 0.
TFormula FormulaFromJs(const val& object)
{
    return {IntMember(object, "Multiplier", 0), IntMember(object, "Divisor", 0),
            IntMember(object, "Offset", 0)};
}

val FormulaToJs(const TFormula& formula)
{
    val object = val::object();
    object.set("Multiplier", formula.Multiplier);
    object.set("Divisor", formula.Divisor);
    object.set("Offset", formula.Offset);
    return object;
}

std::optional<TParamBlock> BlockFromJs(const val& array)
{
    if (array.isUndefined() || array.isNull() || array["length"].as<int>() != int(CellCount))
        return std::nullopt;
    TParamBlock block;
    for (std::size_t i = 0; i < CellCount; ++i) {
        const val cell = array[i];
        // The type is tested before the conversion, so the text "7" is turned down and not read as
        // a number.
        if (cell.typeOf().as<std::string>() != "number")
            return std::nullopt;
        const double value = cell.as<double>();
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        // The range is tested before the cast to int, which would be undefined for huge values.
        // 255 passes, 256 fails the range, and 12.5 fails because int gives 12.
        if (!(value >= 0 && value <= 255) || value != double(int(value)))
            return std::nullopt;
        block.Cells[i] = std::uint8_t(value);
    }
    return block;
}

val BlockToJs(const TParamBlock& block)
{
    val array = val::array();
    for (const std::uint8_t cell : block.Cells)
        array.call<void>("push", int(cell));
    return array;
}

namespace {

// DividerChoices offers these ids and OptionsFromJs looks them up again, so an entry added here is
// both shown and understood.
constexpr std::array<std::pair<const char*, TESeries>, 3> SeriesIds{
    {{"E12", esE12}, {"E24", esE24}, {"E96", esE96}}};
constexpr std::array<std::pair<const char*, TResistorSize>, 3> SizeIds{
    {{"0.25", rsQuarterWatt}, {"0.5", rsHalfWatt}, {"1", rsOneWatt}}};

} // namespace

val DividerChoices()
{
    val series = val::array();
    for (const auto& [id, s] : SeriesIds) {
        val one = val::object();
        one.set("id", std::string(id));
        one.set("name", SeriesName(s));
        series.call<void>("push", one);
    }
    val sizes = val::array();
    for (const auto& [id, size] : SizeIds) {
        val one = val::object();
        one.set("id", std::string(id));
        one.set("name", SizeName(size));
        sizes.call<void>("push", one);
    }
    val result = val::object();
    result.set("series", series);
    result.set("sizes", sizes);
    return result;
}

// A missing member means "E24" or "0.25". An id that is not in the table matches nothing and
// leaves the default of TDividerOptions. Sizes are compared as text, so "0.50" does not match
// "0.5".
TDividerOptions OptionsFromJs(const val& options)
{
    TDividerOptions chosen;
    const std::string series = StringMember(options, "series", "E24");
    for (const auto& [id, s] : SeriesIds)
        if (series == id)
            chosen.Series = s;
    const std::string size = StringMember(options, "size", "0.25");
    for (const auto& [id, s] : SizeIds)
        if (size == id)
            chosen.Size = s;
    return chosen;
}

// An unknown code changes nothing. The code in force is returned either way, so the caller can see
// whether its choice was taken.
std::string SetLanguageCode(const std::string& code)
{
    if (const auto language = LanguageFromCode(code))
        SetLanguage(*language);
    return LanguageCodeNow();
}

std::string LanguageCodeNow()
{
    return LanguageCode(CurrentLanguage());
}

std::string DecimalMarkText()
{
    return std::string(1, DecimalMark());
}
