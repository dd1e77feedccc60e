#include "DividerDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const char* const Danger = "Выше 60 В опасно для жизни: изолируйте вход и всю схему от касания!";

bool InSeries(TESeries series, double ohms)
{
    const double decade = std::pow(10.0, std::floor(std::log10(ohms)) - 2);
    const double digits = ohms / decade;
    return std::ranges::any_of(SeriesDecade(series), [&](int d) { return std::abs(d - digits) < 1e-6; });
}

bool IsTrimmer(double ohms)
{
    return std::ranges::find(TrimmerValues(), ohms) != TrimmerValues().end();
}

// Whether n equal parts of one of the two series values around (V - 5) V / 1 mA / n keep within
// the rating.
bool PartsFit(int volts, TESeries series, TResistorRating rating, int n)
{
    const double each = (volts - 5.0) / n;
    const double ohms = (volts - 5.0) / 1e-3 / n;
    const std::vector<double> below = SeriesValues(series, 0, ohms);
    const std::vector<double> above = SeriesValues(series, ohms, 1e9);
    for (const double r : {below.back(), above.front()})
        if (each <= rating.Volts && each * each / r <= rating.Watts / 2)
            return true;
    return false;
}

// The wiper's share of the track that puts the node at the supply, for one set of actual values.
double ShareNeeded(int volts, double r1, double r2, double r3, double supply)
{
    return (r1 * supply / (volts - supply) - r2) / r3;
}

struct Options
{
    TESeries series;
    TResistorSize size;
};

void PrintTo(const Options& o, std::ostream* os)
{
    *os << SeriesName(o.series) << ", " << SizeName(o.size);
}

std::string OptionsName(const testing::TestParamInfo<Options>& info)
{
    const char* sizes[] = {"quarter_watt", "half_watt", "one_watt"};
    return SeriesName(info.param.series) + "_" + sizes[int(info.param.size)];
}

class DividerDesignEveryVoltage : public testing::TestWithParam<Options>
{
};

// The designer's promises, each checked from the parts alone for every voltage it serves.
TEST_P(DividerDesignEveryVoltage, KeepsItsRules)
{
    const auto [series, size] = GetParam();
    const TResistorRating rating = SizeRating(size);
    const double t = SeriesTolerance(series);
    for (int v = 6; v <= 1000; ++v) {
        SCOPED_TRACE(testing::Message() << v << " V");
        const TDividerResult result = DesignDivider(v, {series, size});
        ASSERT_TRUE(result.IsAccepted()) << result.Refusal();
        const TDivider& d = result.Value();
        const TDividerParts& p = d.Parts;
        const double r1 = p.R1Count * p.R1Ohms;
        const double arm = r1 * 5 / (v - 5);

        // Parts one can buy.
        EXPECT_TRUE(InSeries(series, p.R1Ohms)) << p.R1Ohms;
        EXPECT_TRUE(InSeries(series, p.R2Ohms)) << p.R2Ohms;
        EXPECT_TRUE(IsTrimmer(p.R3Ohms)) << p.R3Ohms;

        // About 1 mA at V and about 5 kOhm below the node: within a step of the series.
        EXPECT_NEAR(d.CurrentMilliamps, 1, 0.2);
        EXPECT_NEAR(d.CurrentMilliamps, v / (r1 + arm) * 1e3, 1e-9);
        EXPECT_NEAR(arm, 5e3, 1.2e3);

        // Each part of R1 within its rating, and no more parts than that needs.
        const double each = (v - 5.0) / p.R1Count;
        EXPECT_DOUBLE_EQ(d.R1VoltsEach, each);
        EXPECT_DOUBLE_EQ(d.R1WattsEach, each * each / p.R1Ohms);
        EXPECT_LE(each, rating.Volts);
        EXPECT_LE(d.R1WattsEach, rating.Watts / 2);
        EXPECT_TRUE(p.R1Count == 1 || !PartsFit(v, series, rating, p.R1Count - 1)) << p.R1Count;

        // The trimmer reaches the setting at every corner of the tolerances, its ends unused.
        for (int corner = 0; corner < 16; ++corner) {
            const auto side = [&](int bit, double tolerance) {
                return corner & bit ? 1 + tolerance : 1 - tolerance;
            };
            const double share = ShareNeeded(v, r1 * side(1, t), p.R2Ohms * side(2, t),
                                             p.R3Ohms * side(4, 0.2), 5 * side(8, 0.05));
            EXPECT_GE(share, 0.05) << "corner " << corner;
            EXPECT_LE(share, 0.95) << "corner " << corner;
        }
        EXPECT_TRUE(TrimmerReaches(v, d.Options, p));
        // At nominal values the wiper sits near the middle.
        EXPECT_NEAR(d.Setting, ShareNeeded(v, r1, p.R2Ohms, p.R3Ohms, 5), 1e-12);
        EXPECT_NEAR(d.Setting, 0.5, 0.2);

        EXPECT_DOUBLE_EQ(d.FullScaleMin, 5 * (1 + r1 / (p.R2Ohms + p.R3Ohms)));
        EXPECT_DOUBLE_EQ(d.FullScaleMax, 5 * (1 + r1 / p.R2Ohms));
        EXPECT_LT(d.FullScaleMin, v);
        EXPECT_GT(d.FullScaleMax, v);

        EXPECT_NEAR(d.SourceOhms, 1 / (1 / r1 + 1 / arm), 1e-6);
        EXPECT_LT(d.SourceOhms, 10e3);

        EXPECT_EQ(d.Warnings, v > 60 ? std::vector<std::string>{Danger} : std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(DividerDesign, DividerDesignEveryVoltage,
                         testing::Values(Options{esE12, rsQuarterWatt}, Options{esE12, rsHalfWatt},
                                         Options{esE12, rsOneWatt}, Options{esE24, rsQuarterWatt},
                                         Options{esE24, rsHalfWatt}, Options{esE24, rsOneWatt},
                                         Options{esE96, rsQuarterWatt}, Options{esE96, rsHalfWatt},
                                         Options{esE96, rsOneWatt}),
                         OptionsName);

TEST(DividerDesign, RefusesWhatItCannotServe)
{
    const char* const noDivider =
        "До 5 В делитель не нужен: подайте вход на АЦП через резистор 1 кОм (вместо R1), без R2 и R3";
    const char* const tooHigh =
        "Выше 1000 В делитель не подбирается: нужны высоковольтные резисторы и другая изоляция";
    const char* const notPositive = "Максимальное входное напряжение должно быть больше 0 В";
    const std::pair<int, const char*> cases[] = {
        {5, noDivider},         {1, noDivider},  {0, notPositive},   {-12, notPositive},
        {INT_MIN, notPositive}, {1001, tooHigh}, {INT_MAX, tooHigh},
    };
    for (const auto& [volts, reason] : cases) {
        const TDividerResult result = DesignDivider(volts);
        ASSERT_FALSE(result.IsAccepted()) << volts;
        EXPECT_EQ(result.Refusal(), reason) << volts;
    }
}

TEST(DividerDesign, CountsR1sPartsByPowerAndVoltage)
{
    struct Case
    {
        const char* name;
        int volts;
        TResistorSize size;
        int count;
        double each;
    };
    const Case cases[] = {
        // 995 mW over parts run at half their power.
        {"1000 V, 0,25 W: 8 x 130 k, as 8 x 120 k would run hot", 1000, rsQuarterWatt, 8, 130e3},
        {"1000 V, 0,5 W", 1000, rsHalfWatt, 4, 270e3},
        {"1000 V, 1 W", 1000, rsOneWatt, 2, 510e3},
        {"505 V, 1 W: one part at its full 500 V", 505, rsOneWatt, 1, 510e3},
        {"506 V, 1 W: 501 V is too much for one", 506, rsOneWatt, 2, 240e3},
        {"130 V, 0,25 W: 125 mW is just half", 130, rsQuarterWatt, 1, 130e3},
        {"136 V, 0,25 W: 150 k rather than a second part", 136, rsQuarterWatt, 1, 150e3},
        {"155 V, 0,25 W: 150 mW in one", 155, rsQuarterWatt, 2, 75e3},
    };
    for (const auto& c : cases) {
        const TDividerParts parts = DesignDivider(c.volts, {esE24, c.size}).Value().Parts;
        EXPECT_EQ(parts.R1Count, c.count) << c.name;
        EXPECT_EQ(parts.R1Ohms, c.each) << c.name;
    }
}

// Parts that break a rule are told so, one warning per rule.
TEST(DividerDesign, WarnsAboutPartsThatBreakARule)
{
    const char* const overVolts = "Части R1 работают выше своего рабочего напряжения: нужно больше частей!";
    const char* const overPower = "Части R1 рассеивают больше половины своей мощности: нужно больше частей!";
    const char* const source = "Сопротивление источника для АЦП больше 10 кОм: показания будут неточны!";
    struct Case
    {
        const char* name;
        int volts;
        TDividerOptions options;
        TDividerParts parts;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"the preset's values at 50 V", 50, {}, {1, 45e3, 3.3e3, 4.7e3}, {}},
        {"the preset's values at 1000 V", 1000, {}, {1, 995e3, 3.3e3, 4.7e3}, {Danger, overVolts, overPower}},
        {"half power exceeded, voltage kept", 300, {}, {2, 150e3, 3.3e3, 4.7e3}, {Danger, overPower}},
        {"R2 alone is more than the least arm needed",
         50,
         {},
         {1, 47e3, 4.7e3, 1e3},
         {"При худших допусках R3 может не достать до полной шкалы 50 В!"}},
        {"a trimmer too small for the tolerances",
         50,
         {},
         {1, 47e3, 4.3e3, 1e3},
         {"При худших допусках R3 может не достать до полной шкалы 50 В!"}},
        {"a megohm divider", 50, {esE96, rsQuarterWatt}, {1, 1e6, 95.3e3, 50e3}, {source}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateDivider(c.volts, c.options, c.parts).Warnings, c.warnings) << c.name;
}

TEST(DividerDesign, ReportsInTheWindowsWords)
{
    // 300 V in E24: 295 V over 3 parts of 100 kOhm, 98,3 V and 96,7 mW each; the arm needed is
    // 5,08 kOhm, 2,7 kOhm fixed and 2,38 kOhm of the 4,7 kOhm trimmer; the ADC sees R1 * 5 / V.
    const TDivider d = DesignDivider(300).Value();
    EXPECT_EQ(DividerReport(d), "Делитель на 300 В: ряд E24, части R1 0,25 Вт / 250 В\n"
                                "R1 = 3 × 100 кОм = 300 кОм\n"
                                "R2 = 2,7 кОм\n"
                                "R3 = 4,7 кОм, подстроечный: движок около 51 % хода\n"
                                "Полная шкала подстройкой R3: от 208 В до 561 В\n"
                                "Ток при 300 В: 0,98 мА\n"
                                "Каждая часть R1: 0,097 Вт (39 % от 0,25 Вт), 98,3 В (39 % от 250 В)\n"
                                "Сопротивление источника для АЦП: 5 кОм (не больше 10 кОм)\n"
                                "Допуски учтены: резисторы 5 %, подстроечный 20 %, питание 5 %\n");
    const TDivider low = DesignDivider(12, {esE96, rsOneWatt}).Value();
    EXPECT_EQ(R1Value(low.Parts), "6,98 кОм");
    EXPECT_EQ(R1Value(d.Parts), "3 × 100 кОм");
    EXPECT_NE(DividerReport(low).find("\nR1 = 6,98 кОм\n"), std::string::npos);
    EXPECT_NE(DividerReport(low).find("Полная шкала подстройкой R3: от 10,8 В до"), std::string::npos);
    // One part is not "each part".
    EXPECT_NE(DividerReport(low).find("\nR1: 0,007 Вт (1 % от 1 Вт), 7 В (1 % от 500 В)\n"),
              std::string::npos);
}

} // namespace
