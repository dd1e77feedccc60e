/*
 * Defines the options for the block's values and turns the typed strings into a TCalcInput and
 * then a TParamBlock. AddValuesOptions builds the options from FieldTable, with validators that
 * refuse bad text during parsing. InputFromOptions reads the same strings again and takes the
 * field readers' results unchecked, so it may run only after a successful parse. CalculateBlock
 * then checks the values together and warns or refuses according to the block's use.
 * FormatValuesOptions goes the opposite way, from an input to a line of options.
 */
#include "ValuesOptions.h"

#include "CheckInput.h"
#include "DividerPreset.h"
#include "Formula.h"
#include "FormulaScale.h"
#include "Language.h"
#include "ParamBlock.h"
#include "ParseNumbers.h"
#include "Refusal.h"
#include "UsageText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// need: what the message asks for instead of the range, when the range says nothing to a user.
CLI::Validator WholeIn(int low, int high, std::string need = {})
{
    if (need.empty())
        need = Fill(Tr("нужно целое число от %1 до %2"), {std::to_string(low), std::to_string(high)});
    return CLI::Validator(
        [low, high, need](std::string& text) -> std::string {
            const auto value = ReadWholeNumber(text);
            // Both bounds are allowed values. Text that is no number and a number out of range get
            // the same message.
            if (value && *value >= low && *value <= high)
                return {};
            return Quoted(text) + ": " + need;
        },
        "");
}

// The core's refusal of a typed value, as the message of a usage error.
template <typename Read> CLI::Validator Refusing(Read read)
{
    return CLI::Validator(
        [read](std::string& text) -> std::string {
            // Only acceptance matters here: the value read is dropped, and the typed string is
            // read again when the command runs.
            const auto result = read(text);
            return result.IsAccepted() ? std::string() : Quoted(text) + ": " + result.Refusal();
        },
        "");
}

// The second field of a pair shares the first one's option.
const TFieldFacts* PairedWith(const TFieldFacts& field)
{
    // Rows are paired by the text of their Option, compared as strings and not as pointers. The
    // search works from either row of a pair and gives null for a field with an option of its own.
    for (const TFieldFacts& other : FieldTable)
        if (&other != &field && std::string_view(other.Option) == field.Option)
            return &other;
    return nullptr;
}

bool SecondOfPair(const TFieldFacts& field)
{
    const TFieldFacts* first = PairedWith(field);
    // The row with the lower Key is the first: it carries the option and the typed string for
    // both.
    return first && first->Key < field.Key;
}

} // namespace

CLI::Validator WholeNumberIn(int low, int high)
{
    return WholeIn(low, high);
}

CLI::Validator WholeNumberFrom(int low)
{
    return WholeIn(low, std::numeric_limits<int>::max(),
                   Fill(Tr("нужно целое число не меньше %1"), {std::to_string(low)}));
}

CLI::Validator WholeVolts()
{
    return Refusing(ReadVolts);
}

int CheckedWholeNumber(const std::string& text)
{
    // The optional is dereferenced without a test, so text that ReadWholeNumber cannot read must
    // have been stopped by a validator before.
    return int(*ReadWholeNumber(text));
}

std::optional<std::pair<int, int>> SplitPair(const std::string& text, int low, int high)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const auto first = ReadWholeNumber(std::string_view(text).substr(0, colon));
    const auto second = ReadWholeNumber(std::string_view(text).substr(colon + 1));
    // The bounds are tested before the casts to int below. Each number is held against the range
    // alone, not against the other: with 0 to 99, "16:23" gives 16 and 23, and "23:16" passes too.
    if (!first || !second || *first < low || *first > high || *second < low || *second > high)
        return std::nullopt;
    return std::pair{int(*first), int(*second)};
}

CLI::Validator PairIn(int low, int high, const std::string& need)
{
    return CLI::Validator(
        [low, high, need](std::string& text) -> std::string {
            if (SplitPair(text, low, high))
                return {};
            return Quoted(text) + ": " + need;
        },
        "");
}

void AddValuesOptions(CLI::App& command, TValuesOptions& values, TVoltageOption voltage)
{
    // Collects the options for A, B and C, which the preset's --voltage must exclude; that option
    // does not exist until the loop is done.
    std::vector<CLI::Option*> formula;
    for (const TFieldFacts& field : FieldTable) {
        if (SecondOfPair(field))
            continue;
        std::string names = std::string("--") + field.Option;
        // A short option a with the long name multiplier gives "-a,--multiplier", the form in
        // which CLI11 takes both names.
        if (field.ShortOption)
            names = std::string("-") + field.ShortOption + "," + names;
        // CLI11 writes through this reference during parsing, so values must stay alive and in
        // place until then; the commands hold it in a shared pointer.
        std::string& typed = values.Typed[static_cast<std::size_t>(field.Key)];
        CLI::Option* option = command.add_option(names, typed, FieldHelp(field))->group(Tr("Значения"));
        // field refers to a row of FieldTable, so the captured reference stays bound to that row
        // after the loop has moved on.
        if (const TFieldFacts* second = PairedWith(field))
            option->option_text("LOW:HIGH")->check(Refusing([&field, second](const std::string& text) {
                return ReadFieldPair(field, *second, text);
            }));
        else
            option->option_text(FieldValueName(field))->check(Refusing([&field](const std::string& text) {
                return ReadFieldValue(field, text);
            }));
        if (field.Key == fkMultiplier || field.Key == fkDivisor || field.Key == fkOffset)
            formula.push_back(option);
    }
    const auto add = [&](const char* text) {
        return command.add_option("--voltage", values.Voltage, Tr(text))
            ->option_text("V")
            ->group(Tr("Значения"))
            ->check(WholeVolts());
    };
    // Returns before the exclusions below, which is what lets the formula options stand beside a
    // design voltage.
    if (voltage == voDesign) {
        add("напряжение, на которое рассчитан делитель, целое число вольт (обязательно); A, B, C блока - "
            "из -a, -b, -c, если заданы, иначе из формулы индикатора для него, а не как по кнопке \"=\"")
            ->required();
        return;
    }
    CLI::Option* preset =
        add("максимальное входное напряжение: A, B, C как по кнопке \"=\" (не вместе с -a, -b, -c); "
            "у text номиналы резисторов - в stderr");
    for (CLI::Option* option : formula)
        preset->excludes(option);
}

TCalcInput InputFromOptions(const TValuesOptions& values, TNumberBase base)
{
    // Starts from the defaults, so an option that was not typed leaves its field at the initial
    // value.
    TFieldValues read = DefaultFieldValues();
    for (const TFieldFacts& field : FieldTable) {
        const std::string& typed = values.Typed[static_cast<std::size_t>(field.Key)];
        // This also passes over the second field of a pair: no option is bound to its string, and
        // its value is set along with the first one's.
        if (typed.empty())
            continue;
        if (const TFieldFacts* second = PairedWith(field))
            std::tie(read[static_cast<std::size_t>(field.Key)], read[static_cast<std::size_t>(second->Key)]) =
                ReadFieldPair(field, *second, typed).Value();
        else
            read[static_cast<std::size_t>(field.Key)] = ReadFieldValue(field, typed).Value();
    }
    TCalcInput input = InputOfValues(read, base);

    // Applied after the typed fields, so the preset's formula replaces the A, B and C set above;
    // the other fields keep what was typed.
    if (!values.Voltage.empty()) {
        const TRefusalOr<TDividerPreset> preset = PresetForVoltage(ReadVolts(values.Voltage).Value());
        if (!preset.IsAccepted())
            throw TRefusal(preset.Refusal());
        const TFormula formula = HeldFormula(preset.Value());
        input.Multiplier = formula.Multiplier;
        input.Divisor = formula.Divisor;
        input.Offset = formula.Offset;
    }
    return input;
}

void AddForceOption(CLI::App& command, bool& force)
{
    command.add_flag("--force", force,
                     Tr("записать и блок, с которым прошивка не сможет работать (B = 0 или полная шкала "
                        "больше 999)"));
}

void ShowResistorCaption(const TValuesOptions& values)
{
    // No voltage means no preset, and so no resistors to name.
    if (values.Voltage.empty())
        return;
    const TRefusalOr<TDividerPreset> preset = PresetForVoltage(ReadVolts(values.Voltage).Value());
    if (!preset.IsAccepted())
        return; // refused already
    std::cerr << PlainLines(preset.Value().ResistorCaption) << '\n'
              << Tr("Даны приблизительные номиналы!") << '\n';
}

void RefuseValues(std::string refusal, const TCalcInput& input)
{
    // The window's words speak of a voltage; on the command line it was the option.
    if (input.Multiplier > LargestMultiplier)
        refusal += "\n" + Fill(Tr("(-a/--multiplier: от 0 до %1)"), {std::to_string(LargestMultiplier)});
    throw TRefusal(refusal);
}

TParamBlock CalculateBlock(const TCalcInput& input, TBlockUse use)
{
    const TRefusalOr<TCheckedValues> checked = CheckInput(input);
    // RefuseValues does not return, so checked.Value() at the end is reached only for accepted
    // values.
    if (!checked.IsAccepted())
        RefuseValues(checked.Refusal(), input);
    const TFormula formula{input.Multiplier, input.Divisor, input.Offset};
    // A chip's block without faults goes on to the warnings below, as a shown one does.
    if (use == buWrittenForChip) {
        const std::vector<std::string> faults = FirmwareFaults(formula);
        if (!faults.empty()) {
            std::string refusal;
            // Every fault gets a line of its own, so the user sees them all at once, with the hint
            // about --force last.
            for (const std::string& fault : faults)
                refusal += fault + "\n";
            throw TRefusal(refusal + Tr("Блок не записан: прошивка не сможет с ним работать. "
                                        "Записать всё равно: --force"));
        }
    }
    // Otherwise the block goes out all the same: the firmware takes any formula, even B = 0.
    for (const std::string& warning : DescribeScale(formula).Warnings)
        std::cerr << warning << '\n';
    return BuildParamBlock(input, checked.Value());
}

std::string FormatValuesOptions(const TCalcInput& input)
{
    std::string line;
    for (const TFieldFacts& field : FieldTable) {
        // A field points either to a number or to a text member of the input; a null Number
        // selects the text.
        const std::string value = field.Number ? std::to_string(input.*field.Number) : input.*field.Text;
        // The value is joined to the end of the line so far, so the second row of a pair has to
        // follow its first directly in FieldTable: 16 and then 23 become "16:23" after one option
        // name.
        if (SecondOfPair(field))
            line += ":" + value;
        else
            line += (line.empty() ? "--" : " --") + std::string(field.Option) + " " + value;
    }
    return line;
}
