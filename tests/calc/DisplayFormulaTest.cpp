/*
 * Checks the formula and the decimal point that DisplayFormula picks for a voltage by comparing
 * them with a brute-force search of the full scales that A up to 31 can give. The voltage is
 * scaled to three digits, 7 V to 700 and 50 V to 500, and the formula has to reach that number at
 * X = 1023. DesignDisplayDivider then designs the divider for the full scale the formula really
 * gives, so the tests follow that value into the divider, the refusals and the report.
 */
#include "DisplayFormula.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every full scale some A <= 31 and B >= 1 can show within three digits, found the long way.
std::set<int> EveryFullScale()
{
    // Beyond B = 1023 * A the quotient is 0, so the inner loop can stop there; results of four
    // digits are dropped. The largest left is 991, from 31713 / 32.
    std::set<int> scales;
    for (int a = 1; a <= 31; ++a)
        for (int b = 1; b <= 1023 * a; ++b)
            if (const int counts = 1023 * a / b; counts <= 999)
                scales.insert(counts);
    return scales;
}

int Power(int decimals)
{
    return decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
}

TEST(DisplayFormula, EveryWholeVoltageFrom6To1000)
{
    const std::set<int> scales = EveryFullScale();
    for (int v = 6; v <= 1000; ++v) {
        SCOPED_TRACE(v);
        const TDisplayFormula f = DisplayFormula(v);
        const int expectedDecimals = v < 10 ? 2 : v < 100 ? 1 : 0;
        EXPECT_EQ(f.Decimals, expectedDecimals);
        EXPECT_GE(f.Formula.Multiplier, 1);
        EXPECT_LE(f.Formula.Multiplier, 31);
        EXPECT_GE(f.Formula.Divisor, 1);
        EXPECT_EQ(f.Formula.Offset, 0);
        EXPECT_EQ(f.FullScale, 1023 * f.Formula.Multiplier / f.Formula.Divisor);
        EXPECT_LE(f.FullScale, 999);
        EXPECT_DOUBLE_EQ(f.FullScaleVolts(), double(f.FullScale) / Power(f.Decimals));
        // The voltage in units of the last digit shown: 7 V with two decimals is 700, and the
        // formula then gives 24552 / 35 = 701.
        const int target = v * Power(f.Decimals);
        if (v <= 991) {
            EXPECT_TRUE(f.ReachesVoltage);
            // The least that reaches the voltage, and close to it.
            EXPECT_EQ(f.FullScale, *scales.lower_bound(target));
            EXPECT_LE(f.FullScale, target * 1.014);
            EXPECT_EQ(DisplayLimitText(f), "");
        } else {
            // From 992 V up no pair of A and B gives a large enough number within three digits, so
            // the formula falls back to the highest full scale there is.
            EXPECT_FALSE(f.ReachesVoltage);
            EXPECT_EQ(f.FullScale, *scales.rbegin());
            EXPECT_EQ(f.FullScale, 991);
            EXPECT_NE(DisplayLimitText(f), "");
        }
    }
}

// Of the formulas with the same full scale, the one with the least slope, so that readings
// below full scale are not shown higher than they need be.
TEST(DisplayFormula, LeastSlopeAmongEqualFullScales)
{
    for (int v : {7, 50, 99, 300, 991}) {
        SCOPED_TRACE(v);
        const TDisplayFormula f = DisplayFormula(v);
        for (int a = 1; a <= 31; ++a) {
            // The largest B that still reaches the voltage, so the least slope for this A.
            const int b = 1023 * a / (v * Power(f.Decimals));
            if (b >= 1) {
                // Compares A / B <= a / b without dividing. For 50 V the choice is 22 / 45;
                // against 1 / 2 that is 22 * 2 = 44 <= 1 * 45.
                EXPECT_LE(std::int64_t(f.Formula.Multiplier) * b, std::int64_t(a) * f.Formula.Divisor) << a;
            }
        }
    }
}

TEST(DisplayFormula, TheDividerIsDesignedForTheFullScaleTheFormulaNeeds)
{
    for (const TESeries series : {esE12, esE24, esE96})
        for (const TResistorSize size : {rsQuarterWatt, rsHalfWatt, rsOneWatt})
            for (int v = 6; v <= 1000; ++v) {
                SCOPED_TRACE(testing::Message()
                             << v << " V, " << SeriesName(series) << ", " << SizeName(size));
                const TRefusalOr<TDisplayDivider> result = DesignDisplayDivider(v, {series, size});
                ASSERT_TRUE(result.IsAccepted());
                const TDisplayDivider& design = result.Value();
                const TDivider& d = design.Divider;
                // For 7 V the divider is designed for 7.01 V, and from 992 V up for 991 V.
                EXPECT_DOUBLE_EQ(d.Voltage, design.Display.FullScaleVolts());
                // The trimmer reaches the design full scale, so the display can be set to read V.
                EXPECT_LT(d.FullScaleMin, d.Voltage);
                EXPECT_GT(d.FullScaleMax, d.Voltage);
                EXPECT_TRUE(TrimmerReaches(d.Voltage, d.Options, d.Parts));
            }
}

TEST(DisplayFormula, RefusesWhatTheDesignerRefuses)
{
    for (int v : {-5, 0, 5, 1001}) {
        SCOPED_TRACE(v);
        const TRefusalOr<TDisplayDivider> result = DesignDisplayDivider(v);
        ASSERT_FALSE(result.IsAccepted());
        // The refusal must match, word for word, what DesignDivider says about the same voltage.
        EXPECT_EQ(result.Refusal(), DesignDivider(v).Refusal());
    }
}

TEST(DisplayFormula, TheReportLine)
{
    struct Case
    {
        int volts;
        std::string line;
    };
    const Case cases[] = {
        {7,
         "Формула индикатора: A = 24, B = 35, C = 0; при X = 1023 — 701 (7,01 В), точка после первой цифры"},
        {50,
         "Формула индикатора: A = 22, B = 45, C = 0; при X = 1023 — 500 (50,0 В), точка после второй цифры"},
        {300, "Формула индикатора: A = 22, B = 75, C = 0; при X = 1023 — 300 (300 В), точка не нужна"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayFormulaLine(DisplayFormula(c.volts)), c.line) << c.volts;
    EXPECT_EQ(DisplayLimitText(DisplayFormula(1000)),
              "Три цифры при A не больше 31 показывают не больше 991: выше индикатор не покажет");
    // The design voltage with its decimals, where the report used to say only whole volts.
    const std::string report = DividerReport(DesignDisplayDivider(7).Value().Divider);
    // Just the beginning is compared, so the rest of the report may change without breaking this
    // test.
    EXPECT_TRUE(report.starts_with("Делитель на 7,01 В: ряд E24")) << report;
}

TEST_F(InEnglish, TheDisplayFormulaLine)
{
    EXPECT_EQ(
        DisplayFormulaLine(DisplayFormula(7)),
        "Display formula: A = 24, B = 35, C = 0; at X = 1023 it shows 701 (7.01 V), decimal point after "
        "the first digit");
}

} // namespace
