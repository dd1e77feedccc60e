#include "DisplayFormula.h"

#include "Language.h"
#include "TextScan.h"

#include <algorithm>
#include <utility>

namespace {

int PowerOfTen(int decimals)
{
    int power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    return power;
}

// B = A + 1 shows the most below A / B = 1, which shows 1023: 1023 * 31 / 32.
constexpr int HighestFullScale = LargestInput * LargestMultiplier / (LargestMultiplier + 1);
static_assert(HighestFullScale <= LargestDisplayed);

// As the display shows it: every decimal, zeros too.
std::string Fixed(double value, int decimals)
{
    std::string text = PointFixed(value, decimals);
    std::replace(text.begin(), text.end(), '.', DecimalMark());
    return text;
}

} // namespace

double TDisplayFormula::FullScaleVolts() const
{
    return double(FullScale) / PowerOfTen(Decimals);
}

int FullScaleCounts(const TFormula& formula)
{
    return int(FirmwareY({formula.Multiplier, formula.Divisor, 0}, LargestInput));
}

TDisplayFormula DisplayFormula(int voltage)
{
    TDisplayFormula display;
    display.Decimals = LargestDisplayDecimals;
    while (display.Decimals > 0 && std::int64_t(voltage) * PowerOfTen(display.Decimals) > LargestDisplayed)
        --display.Decimals;
    const std::int64_t target = std::int64_t(voltage) * PowerOfTen(display.Decimals);
    display.ReachesVoltage = target <= HighestFullScale;
    if (!display.ReachesVoltage) {
        display.Formula = {LargestMultiplier, LargestMultiplier + 1, 0};
        display.FullScale = FullScaleCounts(display.Formula);
        return display;
    }
    // For each A the largest B that still reaches the target; of those the least slope A / B,
    // which leaves every other X truncated nearest to the voltage, and the smallest A of equals.
    for (int a = 1; a <= LargestMultiplier; ++a) {
        const std::int64_t b = std::int64_t(LargestInput) * a / std::max<std::int64_t>(target, 1);
        if (b < 1 || b > LargestDivisor)
            continue;
        const TFormula candidate{a, int(b), 0};
        const TFormula& best = display.Formula;
        if (best.Divisor == 0 || std::int64_t(a) * best.Divisor < std::int64_t(best.Multiplier) * b)
            display.Formula = candidate;
    }
    display.FullScale = FullScaleCounts(display.Formula);
    return display;
}

TDisplayDividerResult DesignDisplayDivider(int voltage, const TDividerOptions& options)
{
    // Refused as for the voltage typed; the display formula is defined for any of the rest.
    if (std::string refusal = DividerVoltageRefusal(voltage); !refusal.empty())
        return TDisplayDividerResult::Refused(std::move(refusal));
    TDisplayDivider result;
    result.Display = DisplayFormula(voltage);
    const TDividerResult designed = DesignDivider(result.Display.FullScaleVolts(), options);
    if (!designed.IsAccepted())
        return TDisplayDividerResult::Refused(designed.Refusal());
    result.Divider = designed.Value();
    return TDisplayDividerResult::Accepted(result);
}

std::string DecimalPointText(int decimals)
{
    // Three digits: the point stands after the first for hundredths, the second for tenths.
    switch (decimals) {
    case 2:
        return Tr("после первой цифры");
    case 1:
        return Tr("после второй цифры");
    default:
        return Tr("не нужна");
    }
}

std::string DisplayFormulaLine(const TDisplayFormula& display)
{
    const TFormula& f = display.Formula;
    return Fill(Tr("Формула индикатора: A = %1, B = %2, C = %3; при X = 1023 — %4 (%5 В), точка %6"),
                {std::to_string(f.Multiplier), std::to_string(f.Divisor), std::to_string(f.Offset),
                 std::to_string(display.FullScale), Fixed(display.FullScaleVolts(), display.Decimals),
                 DecimalPointText(display.Decimals)});
}

std::string DisplayLimitText(const TDisplayFormula& display)
{
    if (display.ReachesVoltage)
        return {};
    return Fill(Tr("Три цифры при A не больше %1 показывают не больше %2: выше индикатор не покажет"),
                {std::to_string(LargestMultiplier), std::to_string(display.FullScale)});
}
