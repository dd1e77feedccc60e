#include "DividerPreset.h"

#include "DividerDesign.h"
#include "Language.h"

#include <algorithm>
#include <cstdint>
#include <string>

TDividerPreset DividerPreset(int maxVoltage)
{
    if (maxVoltage == 0)
        throw TDivisionByZero();
    TDividerPreset preset;
    preset.Multiplier = 10;
    preset.Divisor = 1024 / maxVoltage; // truncates toward zero
    preset.Offset = 0;
    // Wide, so that the smallest int cannot overflow; the sign is printed as it comes.
    const std::int64_t r1 = static_cast<std::int64_t>(maxVoltage) - 5;
    preset.ResistorCaption = Fill(Tr("R1=%1к\r\nR2=3,3к\r\nR3=4,7к"), {std::to_string(r1)});
    return preset;
}

TFormula HeldFormula(const TDividerPreset& preset)
{
    const auto held = [](int value, int low, int high) { return std::clamp(value, low, high); };
    return {held(preset.Multiplier, 0, LargestDivisor), held(preset.Divisor, 0, LargestDivisor),
            held(preset.Offset, SmallestOffset, LargestOffset)};
}

std::vector<std::string> PresetNotes(int maxVoltage, TPresetReader reader)
{
    if (maxVoltage == 0)
        return {};
    if (maxVoltage < 0)
        return {Tr("Отрицательное напряжение вход не примет: номиналы R1, R2, R3 ничего не значат")};
    if (maxVoltage <= DividerSupply)
        return {DividerVoltageRefusal(maxVoltage)}; // no divider, so no R1 below zero either
    // The caption's parts, one R1 of 0,25 W, as the divider designer would judge them.
    const TDividerParts parts{1, (double(maxVoltage) - 5) * 1e3, 3.3e3, 4.7e3};
    const TDivider d = EvaluateDivider(maxVoltage, {}, parts);
    const auto breaks = [&](TDividerWarning warning) {
        return std::find(d.Warnings.begin(), d.Warnings.end(), warning) != d.Warnings.end();
    };
    std::vector<std::string> notes;
    if (breaks(dwTouchDanger))
        notes.push_back(DividerWarningText(d, dwTouchDanger));
    if (maxVoltage > DividerLargestVoltage)
        notes.push_back(DividerVoltageRefusal(maxVoltage));
    else if (breaks(dwR1Volts) || breaks(dwR1Watts))
        notes.push_back(reader == prWindow
                            ? Tr("Один R1 перегружен: его нужно разделить на части, см. «Подобрать резисторы…»")
                            : Fill(Tr("Один R1 перегружен: его нужно разделить на части, см. marvesto-cli "
                                      "divider --voltage %1"),
                                   {std::to_string(maxVoltage)}));
    return notes;
}
