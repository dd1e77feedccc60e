/*
 * Finds the A and B that make the three digits read the input voltage, then puts the result into a
 * divider design, report lines and JSON. DisplayFormula fixes the decimals first, since they set
 * the count to reach, and only then searches for A / B. DesignDisplayDivider hands the full scale
 * that comes out, not the voltage typed, to DesignDivider, so divider and display agree on what X
 * = 1023 means. The report lines follow the current language and its decimal mark, while numbers
 * in the JSON keep a plain point.
 */
#include "DisplayFormula.h"

#include "Language.h"
#include "PartsList.h"
#include "TextScan.h"

#include <algorithm>
#include <cstdio>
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
// The fallback pair 31 / 32 shows 991, and that too has to fit in the three digits.
static_assert(HighestFullScale <= LargestDisplayed);

// As the display shows it: every decimal, zeros too.
std::string Fixed(double value, int decimals)
{
    std::string text = PointFixed(value, decimals);
    std::replace(text.begin(), text.end(), '.', DecimalMark());
    return text;
}

// A JSON number with at most `decimals` places and a decimal point, trailing zeros dropped.
std::string JsonNumber(double value, int decimals)
{
    std::string text = PointFixed(value, decimals);
    // 2400.00 becomes 2400 and 0.50 becomes 0.5. With 0 places there is no point, and this test
    // keeps 100 from being stripped to 1. A small negative value may be left as -0 and is then
    // written as 0.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// One "key": value line of a JSON object, the last without its comma.
std::string JsonField(const char* key, const std::string& value, bool last = false)
{
    // The value goes in as it stands, so a text has to come through JsonString first.
    return std::string("  \"") + key + "\": " + value + (last ? "\n" : ",\n");
}

std::string JsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace

double TDisplayFormula::FullScaleVolts() const
{
    // Divided as double, since integer division would cut 505 at 1 decimal to 50 instead of 50.5.
    return double(FullScale) / PowerOfTen(Decimals);
}

int FullScaleCounts(const TFormula& formula)
{
    // C is taken as 0 whatever the formula carries: 1023 * 22 / 45 = 500.13 gives 500.
    return int(FirmwareY({formula.Multiplier, formula.Divisor, 0}, LargestInput));
}

TDisplayFormula DisplayFormula(int voltage)
{
    TDisplayFormula display;
    display.Decimals = LargestDisplayDecimals;
    // Keeps the most decimals that fit: 50 V is 5000 at 2 decimals, too many, and 500 at 1. The
    // loop ends at 0 even if the voltage is still above 999. The product is 64-bit because a large
    // int times 100 would overflow.
    while (display.Decimals > 0 && std::int64_t(voltage) * PowerOfTen(display.Decimals) > LargestDisplayed)
        --display.Decimals;
    const std::int64_t target = std::int64_t(voltage) * PowerOfTen(display.Decimals);
    // 992 to 999 would fit in the digits, but no A up to 31 lands there: 31 / 32 stops at 991 and
    // A = B already shows 1023.
    display.ReachesVoltage = target <= HighestFullScale;
    if (!display.ReachesVoltage) {
        display.Formula = {LargestMultiplier, LargestMultiplier + 1, 0};
        display.FullScale = FullScaleCounts(display.Formula);
        return display;
    }
    // For each A the largest B that still reaches the target; of those the least slope A / B,
    // which leaves every other X truncated nearest to the voltage, and the smallest A of equals.
    for (int a = 1; a <= LargestMultiplier; ++a) {
        // Rounding B down keeps 1023 * A / B at or above the target: for 500 and A = 22, 22506 /
        // 500 gives 45, which shows 500, while 46 would show 489. The max keeps the division
        // defined for 0 V and below.
        const std::int64_t b = std::int64_t(LargestInput) * a / std::max<std::int64_t>(target, 1);
        if (b < 1 || b > LargestDivisor)
            continue;
        const TFormula candidate{a, int(b), 0};
        const TFormula& best = display.Formula;
        // Slopes are compared by cross products, exact in integers; B = 0 means no candidate has
        // been taken yet. The strict comparison keeps the earlier A, so 2 / 4 does not replace 1 /
        // 2.
        if (best.Divisor == 0 || std::int64_t(a) * best.Divisor < std::int64_t(best.Multiplier) * b)
            display.Formula = candidate;
    }
    display.FullScale = FullScaleCounts(display.Formula);
    return display;
}

TRefusalOr<TDisplayDivider> DesignDisplayDivider(int voltage, const TDividerOptions& options)
{
    // Refused as for the voltage typed; the display formula is defined for any of the rest.
    if (std::string refusal = DividerVoltageRefusal(voltage); !refusal.empty())
        return TRefusalOr<TDisplayDivider>::Refused(std::move(refusal));
    TDisplayDivider result;
    // The typed voltage has to be checked before this step: 1001 V becomes a full scale of 991 V,
    // which DesignDivider would accept.
    result.Display = DisplayFormula(voltage);
    const TRefusalOr<TDivider> designed = DesignDivider(result.Display.FullScaleVolts(), options);
    // A voltage that passed the first check can still be refused here, when the search finds no
    // fitting parts.
    if (!designed.IsAccepted())
        return TRefusalOr<TDisplayDivider>::Refused(designed.Refusal());
    result.Divider = designed.Value();
    return TRefusalOr<TDisplayDivider>::Accepted(result);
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
    // The volts carry as many decimals as the display does, so the line says 50,0 and not 50.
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

std::string DisplayDividerJson(const TDisplayDivider& design)
{
    const TDivider& d = design.Divider;
    const TDisplayFormula& display = design.Display;
    const TDividerParts& p = d.Parts;
    std::string warnings;
    // The comma goes before each text but the first; with no warnings the array is written as [].
    for (const std::string& w : DividerWarningTexts(d))
        warnings += (warnings.empty() ? "" : ", ") + JsonString(w);
    // Only the final field passes true and drops its comma, so a new key belongs ahead of the
    // warnings. Small quantities get more places: 0.00123 W would come out as 0 with two.
    return "{\n" + JsonField("r1_ohms", JsonNumber(p.R1Ohms, 2)) +
           JsonField("r1_count", std::to_string(p.R1Count)) + JsonField("r2_ohms", JsonNumber(p.R2Ohms, 2)) +
           JsonField("r3_ohms", JsonNumber(p.R3Ohms, 2)) +
           JsonField("full_scale_min_volts", JsonNumber(d.FullScaleMin, 2)) +
           JsonField("full_scale_max_volts", JsonNumber(d.FullScaleMax, 2)) +
           JsonField("trimmer_volts_per_tenth", JsonNumber(d.VoltsPerTenth, 2)) +
           JsonField("multi_turn_trimmer", MultiTurnAdvised(d) ? "true" : "false") +
           JsonField("current_ma", JsonNumber(d.CurrentMilliamps, 4)) +
           JsonField("r1_watts_each", JsonNumber(d.R1WattsEach, 5)) +
           JsonField("r1_volts_each", JsonNumber(d.R1VoltsEach, 2)) +
           JsonField("r1_worst_watts_each", JsonNumber(d.R1WorstWattsEach, 5)) +
           JsonField("r1_worst_volts_each", JsonNumber(d.R1WorstVoltsEach, 2)) +
           JsonField("source_ohms", JsonNumber(d.SourceOhms, 0)) +
           JsonField("r1_spacing_mm", JsonNumber(d.R1SpacingMm, 2)) +
           JsonField("input_spacing_mm", JsonNumber(d.InputSpacingMm, 2)) +
           JsonField("double_voltage_r1_ma", JsonNumber(d.MistakeMilliamps, 4)) +
           JsonField("double_voltage_clamp_ma", JsonNumber(d.ClampMilliamps, 4)) +
           JsonField("display_multiplier", std::to_string(display.Formula.Multiplier)) +
           JsonField("display_divisor", std::to_string(display.Formula.Divisor)) +
           JsonField("display_decimals", std::to_string(display.Decimals)) +
           JsonField("display_full_scale", std::to_string(display.FullScale)) +
           JsonField("design_full_scale_volts", JsonNumber(display.FullScaleVolts(), 2)) +
           JsonField("warnings", "[" + warnings + "]", true) + "}\n";
}

std::string NoDividerJson(int voltage)
{
    // Meant for 1 V to 5 V, where the refusal text is the advice to do without a divider and
    // serves as the note; at 6 V it would be empty. At 5 V the formula is 22 / 45 with 2 decimals,
    // a full scale of 500 counts or 5 V.
    const TDisplayFormula display = DisplayFormula(voltage);
    return "{\n" + JsonField("divider_needed", "false") +
           JsonField("r1_ohms", JsonNumber(ProtectionOhms, 2)) +
           JsonField("display_multiplier", std::to_string(display.Formula.Multiplier)) +
           JsonField("display_divisor", std::to_string(display.Formula.Divisor)) +
           JsonField("display_decimals", std::to_string(display.Decimals)) +
           JsonField("display_full_scale", std::to_string(display.FullScale)) +
           JsonField("design_full_scale_volts", JsonNumber(display.FullScaleVolts(), 2)) +
           JsonField("note", JsonString(DividerVoltageRefusal(voltage)), true) + "}\n";
}
