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

namespace {

// need: what the message asks for instead of the range, when the range says nothing to a user.
CLI::Validator WholeIn(int low, int high, std::string need = {})
{
    if (need.empty())
        need = Fill(Tr("нужно целое число от %1 до %2"), {std::to_string(low), std::to_string(high)});
    return CLI::Validator(
        [low, high, need](std::string& text) -> std::string {
            const auto value = ReadWholeNumber(text);
            if (value && *value >= low && *value <= high)
                return {};
            return Quoted(text) + ": " + need;
        },
        "");
}

// Digits of a masked field: intMax digits before the mark (comma or point), up to fracMax after
// it. The mark may be left out with everything after it.
std::optional<std::pair<std::string, std::string>> SplitDecimal(std::string_view text, std::size_t intMax,
                                                                std::size_t fracMax)
{
    const std::size_t mark = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, mark);
    const std::string_view frac = mark == std::string_view::npos ? std::string_view() : text.substr(mark + 1);
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > intMax || !digits(whole))
        return std::nullopt;
    if (mark != std::string_view::npos && (frac.empty() || frac.size() > fracMax || !digits(frac)))
        return std::nullopt;
    return std::pair{std::string(whole), std::string(frac)};
}

// The digit c repeated for each place of a masked field, with the language's mark.
std::string MaskOf(char c, std::size_t intLen, std::size_t fracLen)
{
    return std::string(intLen, c) + DecimalMark() + std::string(fracLen, c);
}

// The full-length text the masked field shows for the value: "0,1" -> "0,100", "5" -> "05,0". The
// calculation reads it with the language's mark, whichever mark was typed.
std::string MaskText(const std::string& text, std::size_t intLen, std::size_t fracLen)
{
    const auto parts = SplitDecimal(text, intLen, fracLen);
    std::string whole = parts->first;
    std::string frac = parts->second;
    whole.insert(0, intLen - whole.size(), '0');
    frac.append(fracLen - frac.size(), '0');
    return whole + DecimalMark() + frac;
}

CLI::Validator DecimalLike(std::size_t intLen, std::size_t fracLen)
{
    const std::string need =
        Fill(Tr("нужно число вида %1 (от %2 до %3), с запятой или точкой"),
             {MaskOf('D', intLen, fracLen), MaskOf('0', intLen, fracLen), MaskOf('9', intLen, fracLen)});
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            if (SplitDecimal(text, intLen, fracLen))
                return {};
            return Quoted(text) + ": " + need;
        },
        "");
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
    return WholeIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                   Tr("нужно целое число вольт"));
}

int CheckedWholeNumber(const std::string& text)
{
    return int(*ReadWholeNumber(text));
}

std::optional<std::pair<int, int>> SplitPair(const std::string& text, int low, int high)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const auto first = ReadWholeNumber(std::string_view(text).substr(0, colon));
    const auto second = ReadWholeNumber(std::string_view(text).substr(colon + 1));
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
    const auto add = [&](const char* names, std::string& into, const std::string& type, const char* text) {
        return command.add_option(names, into, Tr(text))->option_text(type)->group(Tr("Значения"));
    };
    auto* a = add("-a,--multiplier", values.Multiplier, "N", "A формулы Y = X*A/B + C, 0..65535 (0)")
                  ->check(WholeIn(0, 65535));
    auto* b = add("-b,--divisor", values.Divisor, "N", "B формулы, 0..65535 (0)")->check(WholeIn(0, 65535));
    auto* c =
        add("-c,--offset", values.Offset, "N", "C формулы, -32768..32767 (0)")->check(WholeIn(-32768, 32767));
    add("--update", values.Update, "N", "период обновления в циклах, 0..32767 (200)")
        ->check(WholeIn(0, 32767));
    add("--blink", values.Blink, "LOW:HIGH", "границы мигания, 0..999 каждая (0:999 - мигание выключено)")
        ->check(PairIn(0, 999, Tr("нужны две границы НИЖНЯЯ:ВЕРХНЯЯ, целые от 0 до 999")));
    add("--k", values.SmoothK, MaskOf('D', 1, 3),
        "пропорциональный коэффициент скругления (0,100; 1,000 - выключено)")
        ->check(DecimalLike(1, 3));
    add("--jump-k", values.JumpK, MaskOf('D', 1, 3),
        "коэффициент для больших перепадов (0,750; 1,000 с порогом 999 - выключено)")
        ->check(DecimalLike(1, 3));
    add("--jump-threshold", values.JumpThreshold, "N", "порог больших перепадов, 0..999 (5)")
        ->check(WholeIn(0, 999));
    add("--step", values.Step, MaskOf('D', 2, 1), "шаг ступенчатого скругления (00,5; 00,0 - выключено)")
        ->check(DecimalLike(2, 1));
    if (voltage == voDesign) {
        add("--voltage", values.Voltage, "V",
            "напряжение, на которое рассчитан делитель, целое число вольт (обязательно); A, B, C блока - "
            "из -a, -b, -c, если заданы, иначе из формулы индикатора для него, а не как по кнопке \"=\"")
            ->check(WholeVolts())
            ->required();
        return;
    }
    add("--voltage", values.Voltage, "V",
        "максимальное входное напряжение: A, B, C как по кнопке \"=\" (не вместе с -a, -b, -c); "
        "у text номиналы резисторов - в stderr")
        ->check(WholeVolts())
        ->excludes(a)
        ->excludes(b)
        ->excludes(c);
}

TCalcInput InputFromOptions(const TValuesOptions& values, TNumberBase base)
{
    TCalcInput input;
    input.Multiplier = CheckedWholeNumber(values.Multiplier);
    input.Divisor = CheckedWholeNumber(values.Divisor);
    input.Offset = CheckedWholeNumber(values.Offset);
    input.UpdateCycles = CheckedWholeNumber(values.Update);
    std::tie(input.BlinkLow, input.BlinkHigh) = *SplitPair(values.Blink, 0, 999);
    input.SmoothText = MaskText(values.SmoothK, 1, 3);
    input.JumpSmoothText = MaskText(values.JumpK, 1, 3);
    input.JumpThreshold = CheckedWholeNumber(values.JumpThreshold);
    input.StepText = MaskText(values.Step, 2, 1);
    input.Base = base;

    if (!values.Voltage.empty()) {
        TFormula formula;
        try {
            formula = HeldFormula(DividerPreset(CheckedWholeNumber(values.Voltage)));
        } catch (const TDivisionByZero&) {
            // The preset's own refusal of 0 V, which the window reports as it is, in a user's words.
            throw TRefusal(Tr("Деление на ноль: максимальное напряжение не может быть 0."));
        }
        input.Multiplier = formula.Multiplier;
        input.Divisor = formula.Divisor;
        input.Offset = formula.Offset;
    }
    return input;
}

void AddForceOption(CLI::App& command, bool& force)
{
    command.add_flag("--force", force,
                     Tr("записать и блок, с которым прошивка не сможет работать (B = 0, полная шкала "
                        "больше 999 или нижняя граница мигания выше верхней)"));
}

void ShowResistorCaption(const TValuesOptions& values)
{
    if (values.Voltage.empty())
        return;
    TDividerPreset preset;
    try {
        preset = DividerPreset(CheckedWholeNumber(values.Voltage));
    } catch (const TDivisionByZero&) {
        return; // refused already
    }
    std::cerr << PlainLines(preset.ResistorCaption) << '\n' << Tr("Даны приблизительные номиналы!") << '\n';
    ShowPresetNotes(values);
}

void ShowPresetNotes(const TValuesOptions& values)
{
    if (values.Voltage.empty())
        return;
    const TPresetNotes notes = PresetNotes(CheckedWholeNumber(values.Voltage), prTool);
    for (const std::string& note : {notes.Meaningless, notes.TouchDanger, notes.SplitR1})
        if (!note.empty())
            std::cerr << note << '\n';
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
    const TCheckResult checked = CheckInput(input);
    if (!checked.IsAccepted())
        RefuseValues(checked.Refusal(), input);
    const TFormula formula{input.Multiplier, input.Divisor, input.Offset};
    const std::string blink = BlinkRangeFault(input.BlinkLow, input.BlinkHigh);
    if (use == buWrittenForChip) {
        std::vector<std::string> faults = FirmwareFaults(formula);
        if (!blink.empty())
            faults.push_back(blink);
        if (!faults.empty()) {
            std::string refusal;
            for (const std::string& fault : faults)
                refusal += fault + "\n";
            throw TRefusal(refusal + Tr("Блок не записан: прошивка не сможет с ним работать. "
                                        "Записать всё равно: --force"));
        }
    }
    // Otherwise the block goes out all the same: the firmware takes any formula, even B = 0.
    for (const std::string& warning : DescribeScale(formula).Warnings)
        std::cerr << warning << '\n';
    if (!blink.empty())
        std::cerr << blink << '\n';
    return BuildParamBlock(input, checked.Values());
}

std::string FormatValuesOptions(const TCalcInput& input)
{
    const auto n = [](int value) { return std::to_string(value); };
    return "--multiplier " + n(input.Multiplier) + " --divisor " + n(input.Divisor) + " --offset " +
           n(input.Offset) + " --update " + n(input.UpdateCycles) + " --blink " + n(input.BlinkLow) + ":" +
           n(input.BlinkHigh) + " --k " + input.SmoothText + " --jump-k " + input.JumpSmoothText +
           " --jump-threshold " + n(input.JumpThreshold) + " --step " + input.StepText;
}
