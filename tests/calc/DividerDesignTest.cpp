#include "DividerDesign.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const char* const Danger = "Выше 60 В опасно для жизни: изолируйте вход и всю схему от касания!";

bool InSeries(TESeries series, double ohms)
{
    const double digits = ohms / std::pow(10.0, std::floor(std::log10(ohms)) - 2);
    const auto decade = SeriesDecade(series);
    return std::any_of(decade.begin(), decade.end(), [&](int d) { return std::abs(d - digits) < 1e-6; });
}

bool IsTrimmer(double ohms)
{
    return std::find(TrimmerValues().begin(), TrimmerValues().end(), ohms) != TrimmerValues().end();
}

// Full scale with the trimmer at share of its track, nominal values.
double FullScale(const TDividerParts& p, double share)
{
    return 5 * (1 + p.R1Count * p.R1Ohms / (p.R2Ohms + share * p.R3Ohms));
}

struct TStress
{
    double volts = 0;
    double watts = 0;
};

// The most any part of R1 sees at V, corner by corner: this part high or low, how many of the
// others high, R2 high or low, and the node at either supply limit (the trimmer set) or where the
// wiper at zero leaves it.
TStress WorstPartByCorners(int volts, double t, const TDividerParts& p)
{
    TStress worst;
    const int n = p.R1Count;
    for (const double self : {1 + t, 1 - t})
        for (int highOthers = 0; highOthers < n; ++highOthers) {
            const double part = p.R1Ohms * self;
            const double r1 = part + p.R1Ohms * (highOthers * (1 + t) + (n - 1 - highOthers) * (1 - t));
            for (const double r2 : {p.R2Ohms * (1 - t), p.R2Ohms * (1 + t)})
                for (const double node : {volts * r2 / (r1 + r2), 4.75, 5.25}) {
                    const double across = (volts - node) * part / r1;
                    worst.volts = std::max(worst.volts, across);
                    worst.watts = std::max(worst.watts, across * across / part);
                }
        }
    return worst;
}

struct TMistake
{
    double r1Milliamps = 0;
    double clampMilliamps = 0;
};

// Twice V at the input, the node held 0,6 V above the supply by the clamp diode VD1: the most
// through R1 and the most of it the diodes take, over the corners and the wiper at either end.
TMistake DoubleVoltageByCorners(int volts, double t, const TDividerParts& p)
{
    TMistake worst;
    for (const double supply : {4.75, 5.25})
        for (const double r1 : {p.R1Count * p.R1Ohms * (1 - t), p.R1Count * p.R1Ohms * (1 + t)}) {
            const double clamped = supply + 0.6;
            const double through = (2.0 * volts - clamped) / r1 * 1e3;
            worst.r1Milliamps = std::max(worst.r1Milliamps, through);
            for (const double r2 : {p.R2Ohms * (1 - t), p.R2Ohms * (1 + t)})
                for (const double r3 : {p.R3Ohms * 0.8, p.R3Ohms * 1.2})
                    for (const double wiper : {0.0, 1.0})
                        worst.clampMilliamps =
                            std::max(worst.clampMilliamps, through - clamped / (r2 + wiper * r3) * 1e3);
        }
    return worst;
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
        const TRefusalOr<TDivider> result = DesignDivider(v, {series, size});
        ASSERT_TRUE(result.IsAccepted()) << result.Refusal();
        const TDivider& d = result.Value();
        const TDividerParts& p = d.Parts;
        const double r1 = p.R1Count * p.R1Ohms;
        const double arm = r1 * 5 / (v - 5);

        // Parts one can buy.
        EXPECT_TRUE(InSeries(series, p.R1Ohms)) << p.R1Ohms;
        EXPECT_TRUE(InSeries(series, p.R2Ohms)) << p.R2Ohms;
        EXPECT_TRUE(IsTrimmer(p.R3Ohms)) << p.R3Ohms;

        // About 1 mA at V: never more than 1,25 mA; less only where the ADC's source impedance
        // stays under 10 kOhm (checked below).
        EXPECT_NEAR(d.CurrentMilliamps, v / (r1 + arm) * 1e3, 1e-9);
        EXPECT_LE(d.CurrentMilliamps, 1.25 + 1e-12);

        // Each part of R1 at its worst within 80 % of its working voltage and half its power.
        const double each = (v - 5.0) / p.R1Count;
        EXPECT_DOUBLE_EQ(d.R1VoltsEach, each);
        EXPECT_DOUBLE_EQ(d.R1WattsEach, each * each / p.R1Ohms);
        const TStress worst = WorstPartByCorners(v, t, p);
        EXPECT_NEAR(d.R1WorstVoltsEach, worst.volts, 1e-9 * v);
        EXPECT_NEAR(d.R1WorstWattsEach, worst.watts, 1e-12);
        EXPECT_GT(worst.volts, each);
        EXPECT_LE(worst.volts, 0.8 * rating.Volts);
        EXPECT_LE(worst.watts, 0.5 * rating.Watts);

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
        EXPECT_NEAR(d.Setting, ShareNeeded(v, r1, p.R2Ohms, p.R3Ohms, 5), 1e-12);

        // ... and covers no more than that needs: a narrow span sets the meter finely.
        EXPECT_DOUBLE_EQ(d.FullScaleMin, 5 * (1 + r1 / (p.R2Ohms + p.R3Ohms)));
        EXPECT_DOUBLE_EQ(d.FullScaleMax, 5 * (1 + r1 / p.R2Ohms));
        EXPECT_LT(d.FullScaleMin, v);
        EXPECT_GT(d.FullScaleMax, v);
        EXPECT_LE(d.FullScaleMax / d.FullScaleMin, series == esE96 ? 1.3 : 1.75);
        const double tenth = FullScale(p, d.Setting - 0.05) - FullScale(p, d.Setting + 0.05);
        EXPECT_NEAR(d.VoltsPerTenth, tenth, 1e-9 * v);
        EXPECT_EQ(MultiTurnAdvised(d), tenth > 0.02 * v);

        // Twice the voltage by mistake: a few mA at most through R1, and the diodes take less.
        const TMistake mistake = DoubleVoltageByCorners(v, t, p);
        EXPECT_NEAR(d.MistakeMilliamps, mistake.r1Milliamps, 1e-9);
        EXPECT_NEAR(d.ClampMilliamps, mistake.clampMilliamps, 1e-9);
        if (v > 150) {
            EXPECT_LE(mistake.r1Milliamps, 5);
        }

        EXPECT_NEAR(d.SourceOhms, 1 / (1 / r1 + 1 / arm), 1e-6);
        EXPECT_LT(d.SourceOhms, 10e3);

        EXPECT_EQ(DividerWarningTexts(d),
                  v > 60 ? std::vector<std::string>{Danger} : std::vector<std::string>{});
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
        const TRefusalOr<TDivider> result = DesignDivider(volts);
        EXPECT_FALSE(result.IsAccepted()) << volts;
        if (!result.IsAccepted()) {
            EXPECT_EQ(result.Refusal(), reason) << volts;
        }
    }
}

// Whether some R1 of count parts, with some R2 and trimmer, keeps every rule at volts: no warning
// but the danger of touch, and the current within the designer's 1,25 mA.
bool AnyDividerOf(int count, int volts, TDividerOptions options)
{
    TDividerParts parts;
    parts.R1Count = count;
    for (const double each : SeriesValues(options.Series, (volts - 5) / 1.25e-3 / count, 1e9)) {
        parts.R1Ohms = each;
        const double arm = count * each * 5 / (volts - 5);
        if (count * each * 5 / volts > 10e3)
            break; // the ADC's source impedance, and every larger R1's
        for (const double trimmer : TrimmerValues()) {
            parts.R3Ohms = trimmer;
            for (const double r2 : SeriesValues(options.Series, 0, arm)) {
                parts.R2Ohms = r2;
                const std::vector<std::string> warnings =
                    DividerWarningTexts(EvaluateDivider(volts, options, parts));
                if (warnings.empty() || (warnings.size() == 1 && warnings[0] == Danger))
                    return true;
            }
        }
    }
    return false;
}

// As many parts as the worst case takes, and no more: one part fewer keeps no rule set, whatever
// its values. At 1000 V with 5 % parts, n - 1 parts low and one high give that one
// 1,05 / (1,05 + 0,95 (n - 1)) of the voltage: 216 V of 200 with five 0,25 W parts, 356 V of 280
// with three 0,5 W ones, 525 V of 400 with two 1 W ones.
TEST(DividerDesign, CountsR1sPartsByTheWorstCase)
{
    struct Case
    {
        const char* name;
        int volts;
        TDividerOptions options;
        int count;
        double worstVolts;
    };
    const Case cases[] = {
        // 6 x 300 k, R2 7,5 k: R2 low and the wiper at zero leave the node at 4,08 V; one part
        // high takes 315 / (315 + 5 * 285) of the 995,9 V across R1.
        {"1000 V, 0,25 W", 1000, {esE24, rsQuarterWatt}, 6, 180.3},
        {"1000 V, 0,5 W", 1000, {esE24, rsHalfWatt}, 4, 268.2},
        {"1000 V, 1 W", 1000, {esE24, rsOneWatt}, 3, 354.6},
        {"1000 V, 0,25 W, E96: 1 % parts share more evenly", 1000, {esE96, rsQuarterWatt}, 6, 168.7},
        {"203 V, 0,25 W: one part at less than 1 mA", 203, {esE24, rsQuarterWatt}, 1, 199.2},
        {"204 V, 0,25 W: one part would see more than 200 V", 204, {esE24, rsQuarterWatt}, 2, 105.1},
        {"404 V, 1 W: one part", 404, {esE24, rsOneWatt}, 2, 210.1},
        {"47 V in E12: no single value gives a narrow enough span", 47, {esE12, rsQuarterWatt}, 2, 22.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TDivider d = DesignDivider(c.volts, c.options).Value();
        EXPECT_EQ(d.Parts.R1Count, c.count);
        EXPECT_NEAR(d.R1WorstVoltsEach, c.worstVolts, 0.05);
        EXPECT_LE(d.R1WorstVoltsEach, 0.8 * SizeRating(c.options.Size).Volts);
        EXPECT_LE(d.R1WorstWattsEach, 0.5 * SizeRating(c.options.Size).Watts);
        EXPECT_TRUE(AnyDividerOf(c.count, c.volts, c.options));
        if (c.count > 1) {
            EXPECT_FALSE(AnyDividerOf(c.count - 1, c.volts, c.options));
        }
    }
}

// The trimmer's span from the tolerances alone is about 1,48 : 1 with 5 % parts and 1,22 : 1
// with 1 % ones at high voltages; the series' steps and the trimmers' few values add to it.
TEST(DividerDesign, SpansNoMoreThanTheTolerancesNeed)
{
    struct Case
    {
        int volts;
        TESeries series;
        double r2, r3;
        double least, most; // full scale, volts
    };
    const Case cases[] = {
        // Once 9,8..19,2 V and 35,5..83,3 V.
        {12, esE24, 3.6e3, 4.7e3, 9.1, 14.4},    {50, esE24, 3.9e3, 2.2e3, 40.2, 60.1},
        {50, esE12, 3.3e3, 2.2e3, 40.5, 64.1},   {6, esE96, 3.4e3, 5e3, 5.6, 6.5},
        {300, esE96, 6.65e3, 2e3, 253.6, 328.3}, {1000, esE12, 8.2e3, 4.7e3, 772.4, 1212.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volts << " V " << SeriesName(c.series));
        const TDivider d = DesignDivider(c.volts, {c.series, rsQuarterWatt}).Value();
        EXPECT_EQ(d.Parts.R2Ohms, c.r2);
        EXPECT_EQ(d.Parts.R3Ohms, c.r3);
        EXPECT_NEAR(d.FullScaleMin, c.least, 0.05);
        EXPECT_NEAR(d.FullScaleMax, c.most, 0.05);
        EXPECT_LE(d.FullScaleMax / d.FullScaleMin, c.series == esE96 ? 1.3 : 1.75);
    }
}

TEST(DividerDesign, BoardSpacing)
{
    const std::pair<double, double> cases[] = {{0, 1.25},  {151, 1.25}, {300, 1.25}, {301, 2.5},
                                               {500, 2.5}, {600, 3},    {1000, 5}};
    for (const auto& [volts, mm] : cases)
        EXPECT_DOUBLE_EQ(BoardSpacingMm(volts), mm) << volts;
}

// IEC 60664-1's row at or above the working voltage, never a smaller one.
TEST(DividerDesign, Creepage)
{
    const std::pair<double, double> cases[] = {{61, 1.25}, {63, 1.25}, {64, 1.4},  {150, 1.6}, {230, 2.5},
                                               {300, 3.2}, {320, 3.2}, {321, 4.0}, {500, 5.0}, {1000, 10.0}};
    for (const auto& [volts, mm] : cases)
        EXPECT_DOUBLE_EQ(CreepageMm(volts), mm) << volts;
}

// Parts that break a rule are told so, one warning per rule.
TEST(DividerDesign, WarnsAboutPartsThatBreakARule)
{
    const char* const overVolts =
        "Части R1 при худших допусках работают выше 80 % своего рабочего напряжения: нужно больше частей!";
    const char* const overPower =
        "Части R1 при худших допусках рассеивают больше половины своей мощности: нужно больше частей!";
    const char* const source = "Сопротивление источника для АЦП больше 10 кОм: показания будут неточны!";
    const char* const wide = "R3 охватывает шкалу шире 1,75 : 1: настраивать будет грубо!";
    const char* const mistake =
        "При ошибочном двойном напряжении через R1 потечёт больше 5 мА: возьмите R1 больше!";
    struct Case
    {
        const char* name;
        int volts;
        TDividerOptions options;
        TDividerParts parts;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"the preset's values at 50 V: 35,5..83,3 V", 50, {}, {1, 45e3, 3.3e3, 4.7e3}, {wide}},
        {"the preset's values at 1000 V",
         1000,
         {},
         {1, 995e3, 3.3e3, 4.7e3},
         {Danger, overVolts, overPower, wide}},
        {"half power exceeded at worst, voltage kept", 300, {}, {2, 110e3, 3e3, 2.2e3}, {Danger, overPower}},
        // 199 V each at nominal values, 79,6 % of 250 V; one part high and four low: 215,6 V.
        {"80 % kept at nominal values only", 1000, {}, {5, 360e3, 7.5e3, 4.7e3}, {Danger, overVolts}},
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
        {"a trimmer wider than 1,3 : 1 in E96",
         50,
         {esE96, rsQuarterWatt},
         {1, 45.3e3, 3.92e3, 2e3},
         {"R3 охватывает шкалу шире 1,3 : 1: настраивать будет грубо!"}},
        {"a megohm divider",
         50,
         {esE96, rsQuarterWatt},
         {1, 1e6, 95.3e3, 50e3},
         {"R3 охватывает шкалу шире 1,3 : 1: настраивать будет грубо!", source}},
        {"2,9 mA at 151 V, 6 mA at twice that",
         151,
         {esE24, rsOneWatt},
         {1, 51e3, 1.3e3, 1e3},
         {Danger, mistake}},
        {"the same at 150 V: no advice for the board",
         150,
         {esE24, rsOneWatt},
         {1, 51e3, 1.3e3, 1e3},
         {Danger}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DividerWarningTexts(EvaluateDivider(c.volts, c.options, c.parts)), c.warnings) << c.name;
}

TEST(DividerDesign, ReportsInTheWindowsWords)
{
    // 300 V in E24: 295 V over 2 parts of 240 kOhm, 147,5 V and 90,6 mW each; one part high, the
    // other low and the wiper at zero: 155,6 V and 96 mW. The arm needed is 8,14 kOhm, 6,2 kOhm
    // fixed and 1,94 kOhm of the 4,7 kOhm trimmer; the ADC sees R1 * 5 / V.
    const TDivider d = DesignDivider(300).Value();
    EXPECT_EQ(DividerReport(d),
              "Делитель на 300 В: ряд E24, части R1 0,25 Вт / 250 В\n"
              "R1 = 2 × 240 кОм = 480 кОм\n"
              "R2 = 6,2 кОм\n"
              "R3 = 4,7 кОм, подстроечный: движок около 41 % хода\n"
              "Полная шкала подстройкой R3: от 225 В до 392 В\n"
              "Десятая доля хода R3 сдвигает полную шкалу на 17,1 В (5,7 % от 300 В)\n"
              "Это больше 2 %: для точной установки возьмите многооборотный R3 того же номинала\n"
              "Ток при 300 В: 0,61 мА\n"
              "Каждая часть R1: 0,091 Вт (36 % от 0,25 Вт), 148 В (59 % от 250 В)\n"
              "Каждая часть R1 при худших допусках: 0,096 Вт (38 %, не больше 50 %), 156 В "
              "(62 %, не больше 80 %)\n"
              "Сопротивление источника для АЦП: 8 кОм (не больше 10 кОм)\n"
              "Части R1 ставьте в линию вдоль входа, от входного зажима к R2\n"
              "Зазор на плате без покрытия между соседними частями R1: не меньше 1,25 мм\n"
              "Зазор на плате без покрытия от входа и R1 до остальной схемы: не меньше 1,25 мм\n"
              "Если по ошибке подать 600 В: через R1 до 1,3 мА, из них через VD1 на питание до "
              "0,86 мА\n"
              "Допуски учтены: резисторы 5 %, подстроечный 20 %, питание 5 %\n");
    const TDivider low = DesignDivider(12, {esE96, rsOneWatt}).Value();
    EXPECT_EQ(R1Value(low.Parts), "6,98 кОм");
    EXPECT_EQ(R1Value(d.Parts), "2 × 240 кОм");
    const std::string lowReport = DividerReport(low);
    EXPECT_NE(lowReport.find("\nR1 = 6,98 кОм\n"), std::string::npos);
    EXPECT_NE(lowReport.find("\nПолная шкала подстройкой R3: от 10,5 В до 13,1 В\n"), std::string::npos);
    // Small figures keep two digits.
    EXPECT_NE(lowReport.find("\nДесятая доля хода R3 сдвигает полную шкалу на 0,28 В (2,3 % от 12 В)\n"),
              std::string::npos);
    // One part is not "each part".
    EXPECT_NE(lowReport.find("\nR1: 0,007 Вт (1 % от 1 Вт), 7 В (1 % от 500 В)\n"), std::string::npos);
    EXPECT_NE(lowReport.find(
                  "\nR1 при худших допусках: 0,008 Вт (1 %, не больше 50 %), 7,5 В (1 %, не больше 80 %)\n"),
              std::string::npos);
}

// Multi-turn where a tenth of the track moves full scale by more than 2 %; above 150 V the board's
// clearances, the parts' order and a mistaken double voltage.
TEST(DividerDesign, AdvisesWhereItMatters)
{
    const std::string multiTurn =
        "Это больше 2 %: для точной установки возьмите многооборотный R3 того же номинала";
    struct Case
    {
        int volts;
        TDividerOptions options;
        std::vector<std::string> lines; // "-" before a line that must not be there
    };
    const Case cases[] = {
        {6,
         {esE96, rsQuarterWatt},
         {"Десятая доля хода R3 сдвигает полную шкалу на 0,1 В (1,7 % от 6 В)", "-" + multiTurn}},
        {12,
         {esE24, rsQuarterWatt},
         {"Десятая доля хода R3 сдвигает полную шкалу на 0,68 В (5,7 % от 12 В)", multiTurn}},
        {150,
         {esE24, rsQuarterWatt},
         {"-R1 ставьте вдоль входа, от входного зажима к R2",
          "-Зазор на плате без покрытия от входа и R1 до остальной схемы: не меньше 1,25 мм"}},
        {151,
         {esE24, rsQuarterWatt},
         {"R1 ставьте вдоль входа, от входного зажима к R2",
          "Зазор на плате без покрытия между выводами R1: не меньше 1,25 мм",
          "Зазор на плате без покрытия от входа и R1 до остальной схемы: не меньше 1,25 мм",
          "Если по ошибке подать 302 В: через R1 до 1,3 мА, из них через VD1 на питание до 0,86 мА"}},
        {400,
         {esE24, rsOneWatt},
         {"R1 ставьте вдоль входа, от входного зажима к R2",
          "Зазор на плате без покрытия между выводами R1: не меньше 2,5 мм",
          "Зазор на плате без покрытия от входа и R1 до остальной схемы: не меньше 2,5 мм"}},
        {600,
         {esE24, rsQuarterWatt},
         {"Части R1 ставьте в линию вдоль входа, от входного зажима к R2",
          "Зазор на плате без покрытия между соседними частями R1: не меньше 1,25 мм",
          "Зазор на плате без покрытия от входа и R1 до остальной схемы: не меньше 3 мм"}},
        {1000,
         {esE24, rsQuarterWatt},
         {"Каждая часть R1 при худших допусках: 0,1 Вт (41 %, не больше 50 %), 180 В (72 %, не больше 80 %)",
          "Зазор на плате без покрытия между соседними частями R1: не меньше 1,25 мм",
          "Зазор на плате без покрытия от входа и R1 до остальной схемы: не меньше 5 мм",
          "Если по ошибке подать 2000 В: через R1 до 1,2 мА, из них через VD1 на питание до 0,77 мА"}},
        // 355 V across a part at worst: the clearance of up to 500 V.
        {1000,
         {esE24, rsOneWatt},
         {"Зазор на плате без покрытия между соседними частями R1: не меньше 2,5 мм",
          "Если по ошибке подать 2000 В: через R1 до 2,3 мА, из них через VD1 на питание до 1,5 мА"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volts << " V, " << SizeName(c.options.Size));
        const std::string report = "\n" + DividerReport(DesignDivider(c.volts, c.options).Value());
        for (const std::string& line : c.lines) {
            if (line.starts_with('-'))
                EXPECT_EQ(report.find("\n" + line.substr(1) + "\n"), std::string::npos) << line;
            else
                EXPECT_NE(report.find("\n" + line + "\n"), std::string::npos) << line;
        }
    }
}

using DividerDesignInEnglish = InEnglish;

// The whole report in English for the worked example and for a voltage with the board's rules,
// the same parts as in Russian.
TEST_F(DividerDesignInEnglish, Reports)
{
    const std::pair<int, const char*> cases[] = {
        {50, "Divider for 50 V: series E24, R1 parts 0.25 W / 250 V\n"
             "R1 = 43 kΩ\n"
             "R2 = 3.9 kΩ\n"
             "R3 = 2.2 kΩ, trimmer: wiper at about 40% of its track\n"
             "Full scale set by R3: from 40.2 V to 60.1 V\n"
             "A tenth of R3's track moves full scale by 2.1 V (4.1% of 50 V)\n"
             "That is more than 2%: for a fine setting take a multi-turn R3 of the same value\n"
             "Current at 50 V: 1 mA\n"
             "R1: 0.047 W (19% of 0.25 W), 45 V (18% of 250 V)\n"
             "R1 at the worst tolerances: 0.051 W (21%, at most 50%), 46.2 V (18%, at most 80%)\n"
             "Source impedance for the ADC: 4.3 kΩ (at most 10 kΩ)\n"
             "Tolerances allowed for: resistors 5%, trimmer 20%, supply 5%\n"},
        {300,
         "Divider for 300 V: series E24, R1 parts 0.25 W / 250 V\n"
         "R1 = 2 × 240 kΩ = 480 kΩ\n"
         "R2 = 6.2 kΩ\n"
         "R3 = 4.7 kΩ, trimmer: wiper at about 41% of its track\n"
         "Full scale set by R3: from 225 V to 392 V\n"
         "A tenth of R3's track moves full scale by 17.1 V (5.7% of 300 V)\n"
         "That is more than 2%: for a fine setting take a multi-turn R3 of the same value\n"
         "Current at 300 V: 0.61 mA\n"
         "Each part of R1: 0.091 W (36% of 0.25 W), 148 V (59% of 250 V)\n"
         "Each part of R1 at the worst tolerances: 0.096 W (38%, at most 50%), 156 V (62%, at most 80%)\n"
         "Source impedance for the ADC: 8 kΩ (at most 10 kΩ)\n"
         "Place R1's parts in a line along the input, from the input terminal to R2\n"
         "Clearance on an uncoated board between neighbouring parts of R1: at least 1.25 mm\n"
         "Clearance on an uncoated board from the input and R1 to the rest of the circuit: at least "
         "1.25 mm\n"
         "If 600 V is applied by mistake: up to 1.3 mA through R1, of which up to 0.86 mA through VD1 "
         "into the supply\n"
         "Tolerances allowed for: resistors 5%, trimmer 20%, supply 5%\n"},
    };
    for (const auto& [volts, report] : cases) {
        const TRefusalOr<TDivider> r = DesignDivider(volts);
        EXPECT_TRUE(r.IsAccepted()) << volts << ": " << r.Refusal();
        if (r.IsAccepted()) {
            EXPECT_EQ(DividerReport(r.Value()), report) << volts;
        }
    }
    EXPECT_EQ(
        DividerWarningTexts(DesignDivider(300).Value()),
        std::vector<std::string>{
            "Above 60 V the input is dangerous to life: insulate it and the whole circuit against touch!"});
    const TDivider one = DesignDivider(151).Value();
    EXPECT_EQ(R1Value(one.Parts), FormatOhms(one.Parts.R1Ohms));
    const std::string report = DividerReport(one);
    for (const char* line : {"\nPlace R1 along the input, from the input terminal to R2\n",
                             "\nClearance on an uncoated board between R1's leads: at least 1.25 mm\n"})
        EXPECT_NE(report.find(line), std::string::npos) << report;
}

// Each warning in English, on parts that break its rule.
TEST_F(DividerDesignInEnglish, WarnsInEnglish)
{
    const std::string danger =
        "Above 60 V the input is dangerous to life: insulate it and the whole circuit against touch!";
    const std::string overVolts =
        "At the worst tolerances R1's parts work above 80% of their working voltage: "
        "more parts are needed!";
    const std::string overPower =
        "At the worst tolerances R1's parts dissipate more than half their power: more parts are needed!";
    struct Case
    {
        const char* name;
        int volts;
        TDividerOptions options;
        TDividerParts parts;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"the preset's values at 1000 V",
         1000,
         {},
         {1, 995e3, 3.3e3, 4.7e3},
         {danger, overVolts, overPower, "R3 spans a scale wider than 1.75 : 1: setting it will be coarse!"}},
        {"a trimmer too small for the tolerances",
         50,
         {},
         {1, 47e3, 4.3e3, 1e3},
         {"At the worst tolerances R3 may not reach the full scale of 50 V!"}},
        {"a megohm divider",
         50,
         {esE96, rsQuarterWatt},
         {1, 1e6, 95.3e3, 50e3},
         {"R3 spans a scale wider than 1.3 : 1: setting it will be coarse!",
          "Source impedance for the ADC above 10 kΩ: the readings will be inaccurate!"}},
        {"6 mA at twice 151 V",
         151,
         {esE24, rsOneWatt},
         {1, 51e3, 1.3e3, 1e3},
         {danger, "With twice the voltage applied by mistake more than 5 mA will flow through R1: take a "
                  "larger R1!"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DividerWarningTexts(EvaluateDivider(c.volts, c.options, c.parts)), c.warnings) << c.name;
}

// No Russian word is left in any report or warning, whatever the voltage, series and size.
TEST_F(DividerDesignInEnglish, NothingLeftInRussian)
{
    for (const TESeries series : {esE12, esE24})
        for (const TResistorSize size : {rsQuarterWatt, rsHalfWatt, rsOneWatt})
            for (int volts = 6; volts <= 1000; volts += volts < 200 ? 7 : 47) {
                const TDividerOptions options{series, size};
                const TDivider d = DesignDivider(volts, options).Value();
                EXPECT_FALSE(HasCyrillic(DividerReport(d))) << DividerReport(d);
                // The preset's parts, which break most rules at one voltage or another.
                const TDividerParts preset{1, (volts - 5) * 1e3, 3.3e3, 4.7e3};
                for (const std::string& w : DividerWarningTexts(EvaluateDivider(volts, options, preset)))
                    EXPECT_FALSE(HasCyrillic(w)) << w;
            }
}

TEST_F(DividerDesignInEnglish, RefusesInEnglish)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Maximum input voltage must be above 0 V"},
        {5,
         "Up to 5 V no divider is needed: feed the input to the ADC through a 1 kΩ resistor (instead of R1), "
         "without R2 and R3"},
        {1001, "Above 1000 V no divider is chosen: that needs high-voltage resistors and other insulation"},
    };
    for (const auto& [volts, message] : cases)
        EXPECT_EQ(DesignDivider(volts).Refusal(), message) << volts;
}

} // namespace

namespace {

// The names the command line and a web page take for the divider's choices.
TEST(DividerChoices, ByName)
{
    EXPECT_EQ(SeriesNamed("E96"), esE96);
    EXPECT_EQ(SeriesNamed("e12"), esE12);
    EXPECT_EQ(ResistorSizeNamed("0,5"), rsHalfWatt);
    EXPECT_EQ(ResistorSizeNamed("0.25"), rsQuarterWatt);
    EXPECT_EQ(ResistorSizeNamed("1"), rsOneWatt);
    for (const char* wrong : {"E6", "E240", "", "F24", "24"})
        EXPECT_FALSE(SeriesNamed(wrong)) << wrong;
    for (const char* wrong : {"0.75", "1.0", "", "0,250"})
        EXPECT_FALSE(ResistorSizeNamed(wrong)) << wrong;
}

} // namespace
