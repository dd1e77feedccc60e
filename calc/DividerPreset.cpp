#include "DividerPreset.h"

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
