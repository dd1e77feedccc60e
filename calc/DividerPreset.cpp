#include "DividerPreset.h"

#include <cstdint>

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
    preset.ResistorCaption = "R1=" + std::to_string(r1) + "к\r\nR2=3,3к\r\nR3=4,7к";
    return preset;
}
