/*
 * Turns a maximum input voltage into starting formula values, a resistor caption and the notes
 * that qualify it. PresetForVoltage screens out 0 V and then relies on DividerPreset, whose result
 * HeldFormula brings within the limits of the formula's fields. PresetNotes works from the voltage
 * alone: it rebuilds the caption's parts and has the divider designer judge them. No state is kept
 * between calls.
 */
#include "DividerPreset.h"

#include "DividerDesign.h"
#include "Fields.h"
#include "Language.h"
#include "ParseNumbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

TDividerPreset DividerPreset(int maxVoltage)
{
    // Must come before the integer division below, which is undefined for a zero divisor.
    if (maxVoltage == 0)
        throw TDivisionByZero();
    TDividerPreset preset;
    preset.Multiplier = 10;
    // 30 V gives 34, the remainder dropped.
    preset.Divisor = 1024 / maxVoltage; // truncates toward zero
    preset.Offset = 0;
    // Wide, so that the smallest int cannot overflow; the sign is printed as it comes.
    const std::int64_t r1 = static_cast<std::int64_t>(maxVoltage) - 5;
    // With R1 at V - 5 kilohms the lower arm must come to 5 kilohms whatever V is, within the 3,3
    // to 8 that R2 and R3 span.
    preset.ResistorCaption = Fill(Tr("R1=%1к\r\nR2=3,3к\r\nR3=4,7к"), {std::to_string(r1)});
    return preset;
}

TRefusalOr<int> ReadVolts(std::string_view text)
{
    const auto volts = ReadWholeNumber(text);
    // The range is checked before the cast, so narrowing cannot change the number.
    if (!volts || *volts < std::numeric_limits<int>::min() || *volts > std::numeric_limits<int>::max())
        return TRefusalOr<int>::Refused(Tr("нужно целое число вольт"));
    return TRefusalOr<int>::Accepted(int(*volts));
}

TRefusalOr<TDividerPreset> PresetForVoltage(int maxVoltage)
{
    if (maxVoltage == 0)
        return TRefusalOr<TDividerPreset>::Refused(
            Tr("Деление на ноль: максимальное напряжение не может быть 0."));
    return TRefusalOr<TDividerPreset>::Accepted(DividerPreset(maxVoltage));
}

TFormula HeldFormula(const TDividerPreset& preset)
{
    // Each value is held to its own field's limits: -100 V gives a divisor of -10, which the lower
    // limit raises.
    const auto held = [](int value, TFieldKey key) {
        return std::clamp(value, Field(key).Min, Field(key).Max);
    };
    return {held(preset.Multiplier, fkMultiplier), held(preset.Divisor, fkDivisor),
            held(preset.Offset, fkOffset)};
}

TPresetNotes PresetNotes(int maxVoltage, TPresetReader reader)
{
    TPresetNotes notes;
    if (maxVoltage == 0)
        return notes;
    if (maxVoltage < 0) {
        notes.Meaningless =
            Tr("Отрицательное напряжение вход не примет: номиналы R1, R2, R3 ничего не значат");
        return notes;
    }
    // From here on the voltage is above the supply, as EvaluateDivider requires, and R1 is
    // positive.
    if (maxVoltage <= DividerSupply) {
        notes.Meaningless = DividerVoltageRefusal(maxVoltage); // and no R1 below zero either
        return notes;
    }
    // The caption's parts, one R1 of 0,25 W, as the divider designer would judge them.
    const TDividerParts parts{1, (double(maxVoltage) - 5) * 1e3, 3.3e3, 4.7e3};
    const TDivider d = EvaluateDivider(maxVoltage, {}, parts);
    const auto breaks = [&](TDividerWarning warning) {
        return std::find(d.Warnings.begin(), d.Warnings.end(), warning) != d.Warnings.end();
    };
    if (breaks(dwTouchDanger))
        notes.TouchDanger = DividerWarningText(d, dwTouchDanger);
    // Above 1000 V too: the designer then says why it serves none.
    if (breaks(dwR1Volts) || breaks(dwR1Watts))
        notes.SplitR1 = reader == prWindow
                            ? Tr("R1 разделите на части: «Подобрать резисторы…»")
                            : Fill(Tr("Один R1 перегружен: разделите его на части, см. marvesto-cli divider "
                                      "--voltage %1"),
                                   {std::to_string(maxVoltage)});
    return notes;
}
