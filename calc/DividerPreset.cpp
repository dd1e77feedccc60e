#include "DividerPreset.h"

#include "Fields.h"
#include "Language.h"
#include "ParseNumbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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

TRefusalOr<int> ReadVolts(std::string_view text)
{
    const auto volts = ReadWholeNumber(text);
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
    const auto held = [](int value, TFieldKey key) {
        return std::clamp(value, Field(key).Min, Field(key).Max);
    };
    return {held(preset.Multiplier, fkMultiplier), held(preset.Divisor, fkDivisor),
            held(preset.Offset, fkOffset)};
}
