/*
 * Checks the calibration from three sides: fixed cases with worked results, random formulas tried
 * against what the firmware would show, and the texts typed into the fields together with the
 * messages they lead to. A formula A/B+C and one or two pairs of shown and true values go in; a
 * new formula with its largest difference, or a refusal, comes out. The random tests use fixed
 * seeds, so a failure repeats on the next run. Messages are compared in Russian in the plain tests
 * and in English in those on the InEnglish fixture, so a change of wording has to be made in both
 * places.
 */
#include "Calibrate.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A whole number in low..high from the generator. std::mt19937's numbers are the same in every
// standard library, std::uniform_int_distribution's are not: this keeps the cases the same everywhere.
int Draw(std::mt19937& random, int low, int high)
{
    // The remainder runs from 0 to high - low, so Draw(random, 1, 31) takes it modulo 31 and gives
    // 1..31. low must not be above high: with high = low - 1 the divisor would be 0.
    return low + int(random() % std::uint32_t(high - low + 1));
}

// Formulas are compared through this text, so that a failed check prints both of them whole. The
// sign of C follows the plus, as in "1/2+-2".
std::string Describe(const TFormula& f)
{
    return std::to_string(f.Multiplier) + "/" + std::to_string(f.Divisor) + "+" + std::to_string(f.Offset);
}

// One worked calibration; without a second reading the current C is kept and only the slope is
// found.
struct AcceptCase
{
    const char* name;
    // In the order A, B, C.
    TFormula current;
    // What the meter shows, then what it should show.
    TReading first;
    std::optional<TReading> second;
    TFormula expected;
    double maxDifference; // to two places
};

// With one point, 10/20+0 showing 493 means X = 493 * 20 / 10 = 986, so 500 needs a slope of
// 500/986 = 250/493, which becomes 31/61. With two points C is free as well: 1/2+0 showing 100 and
// 400 means X = 200 and 800, the true 110 and 410 give the slope 300/600 = 1/2, and C = 110 - 100
// = 10. The cases called largest and smallest sit right on a limit and have partners just past it
// among the refused ones.
const AcceptCase Accepted[] = {
    // Shown right already: the same line in lowest terms; floor(X/2) lags X/2 by up to a half.
    {"one point, shown = true", {10, 20, 0}, {493, 493}, std::nullopt, {1, 2, 0}, 0.5},
    // 250/493 lies between 1/2 and 31/61, nearer the latter; at X = 976 the firmware shows
    // 496 where the line gives 494.93.
    {"one point, 493 for 500", {10, 20, 0}, {493, 500}, std::nullopt, {31, 61, 0}, 1.07},
    {"one point keeps C", {1, 1, -100}, {100, 300}, std::nullopt, {2, 1, -100}, 0},
    {"one point below C", {1, 1, 100}, {50, 0}, std::nullopt, {2, 1, 100}, 0},
    {"largest slope", {1, 1, 0}, {10, 310}, std::nullopt, {31, 1, 0}, 0},
    {"smallest slope", {1, 1, 0}, {65535, 1}, std::nullopt, {1, 65535, 0}, 1023.0 / 65535},
    {"two points move C only", {1, 2, 0}, {100, 110}, TReading{400, 410}, {1, 2, 10}, 0.5},
    {"two points double the slope", {1, 2, 0}, {100, 200}, TReading{300, 600}, {1, 1, 0}, 0},
    {"two points in either order", {1, 2, 0}, {300, 600}, TReading{100, 200}, {1, 1, 0}, 0},
    {"two points, negative C", {1, 1, 0}, {100, 50}, TReading{500, 450}, {1, 1, -50}, 0},
    {"C of a half rounds up", {1, 1, 0}, {1, 2}, TReading{3, 5}, {3, 2, 1}, 0.5},
    // The half given away by rounding C adds to the half that truncation lags at odd X.
    {"C of minus a half rounds down", {1, 1, 0}, {1, -1}, TReading{3, 0}, {1, 2, -2}, 1},
    {"largest C", {1, 1, 0}, {0, 32767}, TReading{1, 32768}, {1, 1, 32767}, 0},
    {"smallest C", {1, 1, 0}, {0, -32768}, TReading{1, -32767}, {1, 1, -32768}, 0},
    {"current A above 31", {40, 80, 0}, {200, 200}, std::nullopt, {1, 2, 0}, 0.5},
};

TEST(Calibrate, GivesNearestFormulaAndItsLargestDifference)
{
    for (const auto& c : Accepted) {
        const TRefusalOr<TCalibration> r = Calibrate(c.current, c.first, c.second);
        EXPECT_TRUE(r.IsAccepted()) << c.name << ": " << r.Refusal();
        // EXPECT lets the test go on after a failure, so a refused case has to be left here,
        // before its value is read.
        if (!r.IsAccepted())
            continue;
        const TFormula& f = r.Value().Formula;
        EXPECT_EQ(Describe(f), Describe(c.expected)) << c.name;
        // The table gives two decimal places, hence half a unit of the second as tolerance: 496 -
        // 494.929 = 1.071 passes as 1.07.
        EXPECT_NEAR(r.Value().MaxDifference, c.maxDifference, 0.005) << c.name;
    }
}

// One calibration that must be refused. The cause is a piece of the message, not the whole of it;
// the exact wording is checked by the tests of the typed texts.
struct RefuseCase
{
    const char* name;
    TFormula current;
    TReading first;
    std::optional<TReading> second;
    const char* cause; // what the message must name
};

// Several cases lie one step past a limit that the accepted ones touch: 310/10 = 31 is accepted
// and 311/10 refused, and C = 32767 is accepted and 32768 refused. For the rounded C the readings
// 1 and 3 with true values -32768 and -32767 give the slope 1/2 and C = -32768.5, which rounds
// away from zero to -32769. A slope of 99/100 of 1/65535 is just too small for the largest B.
const RefuseCase Refused[] = {
    {"A of 0", {0, 20, 0}, {493, 500}, std::nullopt, "A = 0"},
    {"B of 0", {10, 0, 0}, {493, 500}, std::nullopt, "B = 0"},
    {"A of 0 with two points", {0, 20, 0}, {100, 110}, TReading{400, 410}, "A = 0"},
    {"reading equal to C", {10, 20, 5}, {5, 500}, std::nullopt, "равно C"},
    {"same reading twice", {10, 20, 0}, {300, 310}, TReading{300, 320}, "одинаковые"},
    {"slope turned negative", {1, 1, 0}, {10, -10}, std::nullopt, "не больше нуля"},
    {"true value equal to C", {1, 1, 0}, {10, 0}, std::nullopt, "не больше нуля"},
    {"two equal true values", {1, 1, 0}, {10, 50}, TReading{20, 50}, "не больше нуля"},
    {"slope above 31", {1, 1, 0}, {10, 311}, std::nullopt, "больше 31"},
    {"slope below 1/65535", {1, 65535, 0}, {100, 99}, std::nullopt, "меньше 1/65535"},
    {"C above 32767", {1, 1, 0}, {0, 32768}, TReading{1, 32769}, "C = 32768"},
    {"C rounds below -32768", {1, 1, 0}, {1, -32768}, TReading{3, -32767}, "C = -32769"},
    {"C far out", {1, 1, 0}, {0, 2000000000}, TReading{1000, 2000001000}, "-32768..32767"},
};

TEST(Calibrate, RefusesNamingTheCause)
{
    for (const auto& c : Refused) {
        const TRefusalOr<TCalibration> r = Calibrate(c.current, c.first, c.second);
        // The streamed text is evaluated only when the check fails, so the value is read only
        // where there is one.
        EXPECT_FALSE(r.IsAccepted()) << c.name << ": " << Describe(r.Value().Formula);
        if (r.IsAccepted())
            continue;
        // rfind with position 0 can match only at the very start, so this tests the prefix without
        // searching the rest of the message.
        EXPECT_EQ(r.Refusal().rfind("Калибровка невозможна: ", 0), 0u) << c.name << ": " << r.Refusal();
        EXPECT_NE(r.Refusal().find(c.cause), std::string::npos) << c.name << ": " << r.Refusal();
    }
}

// Readings that are already right give back a formula that shows the same at every X.
TEST(Calibrate, RightReadingsKeepEveryDisplayedValue)
{
    std::mt19937 random(12);
    for (int trial = 0; trial < 300; ++trial) {
        // Inside braces the draws are made from left to right, which the language guarantees; as
        // arguments of a function call they could come in another order and give other cases with
        // another compiler.
        const TFormula f{Draw(random, 1, 31), Draw(random, 1, 65535), Draw(random, -2000, 2000)};
        const int s = Draw(random, -3000, 3000), s2 = Draw(random, -3000, 3000);
        // A reading equal to C puts X at 0, which tells nothing of the slope, and two equal
        // readings are one point. Calibrate refuses both, as the cases above show, so they are
        // passed over here.
        if (s == f.Offset || s == s2)
            continue;
        // The same formula is tried with one point and with two, the true value being equal to the
        // shown one each time.
        for (const auto& second : {std::optional<TReading>{}, std::optional<TReading>{TReading{s2, s2}}}) {
            const TRefusalOr<TCalibration> r = Calibrate(f, {s, s}, second);
            ASSERT_TRUE(r.IsAccepted()) << Describe(f) << ": " << r.Refusal();
            // Compares what is shown and not the formulas, since the result may be in lower terms:
            // 10/20 comes back as 1/2. ASSERT ends the test at the first difference instead of
            // reporting the same fault at many inputs.
            for (int x = 0; x <= LargestInput; ++x)
                ASSERT_EQ(FirmwareY(r.Value().Formula, x), FirmwareY(f, x))
                    << Describe(f) << " -> " << Describe(r.Value().Formula) << " at X=" << x;
        }
    }
}

// The meter shows what one formula gives and the trusted meter what another gives, at the same
// inputs. The new formula must show the trusted values there within the reported difference,
// allowing for the inputs that the old reading cannot tell apart: (S - C)*B/A lies up to B/A
// steps below the true X, which moves the line up by at most ratio*B/A there.
TEST(Calibrate, ReproducesReadingsOfAnotherFormula)
{
    std::mt19937 random(7);
    int checked = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const int a = Draw(random, 1, 31);
        // B is at most 4 * A, so the meter's slope is at least 1/4; the trusted one's below is at
        // least 1/8.
        const TFormula meter{a, Draw(random, 1, 4 * a), Draw(random, -500, 500)};
        const int ta = Draw(random, 1, 31);
        const TFormula truth{ta, Draw(random, 1, 8 * ta), Draw(random, -500, 500)};
        const int x1 = Draw(random, 0, LargestInput), x2 = Draw(random, 0, LargestInput);
        // With inputs 100 apart and these slopes the meter's two readings differ by at least 25
        // and the true ones by at least 12, so neither equal readings nor a slope of zero can
        // arise.
        if (std::abs(x1 - x2) < 100)
            continue;
        // Both meters see the same input; the pair holds what each of them would show for it.
        const TReading p{int(FirmwareY(meter, x1)), int(FirmwareY(truth, x1))};
        const TReading q{int(FirmwareY(meter, x2)), int(FirmwareY(truth, x2))};
        const TRefusalOr<TCalibration> r = Calibrate(meter, p, q);
        ASSERT_TRUE(r.IsAccepted()) << Describe(meter) << " vs " << Describe(truth) << ": " << r.Refusal();
        const TCalibration& c = r.Value();
        // In numbers: a meter of 1/2 shows 100 at X = 200 and at 201, and X is taken as 200. If
        // the new ratio is 1/2 too, the slack is 0.5 * 2 / 1 = 1.
        const double slack = c.Ratio * meter.Divisor / meter.Multiplier;
        for (const auto& [x, reading] : {std::pair{x1, p}, std::pair{x2, q}}) {
            // Signed on purpose, as the two bounds differ: the X worked out from a reading is
            // never above the real one, so the slack is allowed upwards only. The 1e-9 absorbs
            // floating-point rounding.
            const double off = double(FirmwareY(c.Formula, x)) - reading.True;
            EXPECT_GE(off, -c.MaxDifference - 1e-9)
                << Describe(meter) << " vs " << Describe(truth) << " X=" << x;
            EXPECT_LE(off, c.MaxDifference + slack + 1e-9)
                << Describe(meter) << " vs " << Describe(truth) << " X=" << x;
        }
        ++checked;
    }
    // Keeps the test from passing without substance if the skip above came to drop most trials.
    EXPECT_GT(checked, 1000);
}

// On a tie the smaller A wins (1/2, not 2/4; 30/1, not 31/1); the square root of 2 and e lie nearest to a
// fraction below them, pi and 250/493 to one above.
TEST(Calibrate, NearestFractionFromEitherSide)
{
    // Ratios outside 1/65535..31 end at the nearest limit: 40 gives 31/1 and 1e-9 gives 1/65535.
    // For 30.5 the exact 61/2 would need an A above 31, so 30/1 and 31/1 are equally near.
    const std::tuple<double, int, int> cases[] = {
        {0.5, 1, 2},         {2.0 / 3, 2, 3},         {31, 31, 1},
        {40, 31, 1},         {1.0 / 65535, 1, 65535}, {1e-9, 1, 65535},
        {3.14159265, 22, 7}, {250.0 / 493, 31, 61},   {1.41421356, 24, 17},
        {2.71828183, 19, 7}, {30.5, 30, 1},
    };
    for (const auto& [ratio, a, b] : cases)
        EXPECT_EQ(NearestFraction(ratio), std::make_pair(a, b)) << ratio;
}

// One set of typed fields and the outcome expected of it.
struct TextCase
{
    const char* name;
    // The first point's shown and true value, then the second point's; two empty or blank texts at
    // the end mean there is no second point.
    const char* texts[4];
    const char* message; // empty: the same as Calibrate({10, 20, 0}, 493 -> 500)
};

// The pair around 2147483647 shows where the reading of numbers ends: that value is still read,
// and the refusal then comes from its slope, far above 31, while one more is refused as a text.
// Blanks and a plus sign before a number are accepted, but a message quotes the text as typed,
// blanks included.
const TextCase Texts[] = {
    {"one point", {"493", "500", "", ""}, ""},
    {"blanks around numbers and in the empty pair", {" 493 ", "+500", "  ", " "}, ""},
    {"empty field", {"", "500", "", ""}, "Не заполнено поле «Показывает»."},
    {"decimal reading",
     {"493", "49,3", "", ""},
     "В поле «Должно быть» не целое число: «49,3».\nПоказания вводятся без точки, как на индикаторе: "
     "49,3 — это 493."},
    {"letters in the second pair",
     {"493", "500", "1x", "20"},
     "В поле «Показывает» второй точки не целое число: «1x».\nПоказания вводятся без точки, как на "
     "индикаторе: 49,3 — это 493."},
    {"too large for a number",
     {"493", "500", "100", "99999999999"},
     "В поле «Должно быть» второй точки слишком большое число: «99999999999»."},
    {"too large below zero, with a sign and blanks",
     {" -99999999999 ", "500", "", ""},
     "В поле «Показывает» слишком большое по модулю число: « -99999999999 »."},
    {"largest reading an int holds is read",
     {"493", "2147483647", "", ""},
     "Калибровка невозможна: нужный наклон A/B больше 31,\nего не выразить при A не больше 31."},
    {"one past it",
     {"493", "+2147483648", "", ""},
     "В поле «Должно быть» слишком большое число: «+2147483648»."},
    {"two signs are no number",
     {"+-5", "500", "", ""},
     "В поле «Показывает» не целое число: «+-5».\nПоказания вводятся без точки, как на индикаторе: "
     "49,3 — это 493."},
    {"half a second pair",
     {"493", "500", "", "100"},
     "Вторая точка заполнена не полностью:\nзаполните оба её поля или оставьте оба пустыми."},
};

TEST(Calibrate, ReadsTheFieldsTexts)
{
    const TFormula current{10, 20, 0};
    // Made from numbers directly, so the accepted cases below prove that typed text leads to the
    // same result. The last check of this test ties it to a literal.
    const std::string worked = CalibrationSummary(Calibrate(current, {493, 500}).Value());
    for (const auto& c : Texts) {
        const TRefusalOr<TCalibration> r =
            CalibrateTexts(current, c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        // Looks at the first character, because comparing the pointer with "" would not compare
        // the texts.
        if (*c.message == '\0') {
            EXPECT_TRUE(r.IsAccepted()) << c.name << ": " << r.Refusal();
            if (r.IsAccepted()) {
                EXPECT_EQ(CalibrationSummary(r.Value()), worked) << c.name;
            }
        } else {
            EXPECT_FALSE(r.IsAccepted()) << c.name;
            if (!r.IsAccepted()) {
                // The whole message must match, with its line breaks and the name of the field, so
                // any change of wording shows up here.
                EXPECT_EQ(r.Refusal(), c.message) << c.name;
            }
        }
    }
    // Two full points, to show that all four texts reach their own places: a swapped pair would
    // not give C = 10.
    const TRefusalOr<TCalibration> two = CalibrateTexts({1, 2, 0}, "100", "110", "400", "410");
    ASSERT_TRUE(two.IsAccepted());
    // The Russian summary has a decimal comma and drops a final zero: 0,5 and not 0,50, but 1,07
    // in full.
    EXPECT_EQ(CalibrationSummary(two.Value()), "A=1, B=2, C=10; отклонение до 0,5 ед. мл. разряда");
    EXPECT_EQ(worked, "A=31, B=61, C=0; отклонение до 1,07 ед. мл. разряда");
}

using CalibrateInEnglish = InEnglish;

// Every kind of refusal, of the readings and of the fields' texts, worded in English.
TEST_F(CalibrateInEnglish, RefusesInEnglish)
{
    // Put before the refusals of the calibration itself; messages about a field's text do not have
    // it.
    const std::string impossible = "Calibration is impossible: ";
    // Follows a text that is no whole number, but not one that is merely too large.
    const std::string typed = "\nReadings are typed without the point, as on the display: 49.3 is 493.";
    // Unlike the tables above, it carries a formula for each case, since some refusals depend on
    // the current A, B or C, and its message is a std::string because the expected texts are
    // joined from pieces.
    struct Case
    {
        const char* name;
        TFormula current;
        const char* texts[4];
        std::string message;
    };
    // The readings repeat those of the Russian cases, so the same paths are taken and only the
    // wording differs. A decimal point is refused here just as the comma is there.
    const Case cases[] = {
        {"A of 0",
         {0, 20, 0},
         {"493", "500", "", ""},
         impossible + "A = 0 in the current formula,\nthe input X cannot be found from the readings."},
        {"B of 0",
         {10, 0, 0},
         {"493", "500", "", ""},
         impossible + "B = 0 in the current formula,\nthe firmware would divide by zero."},
        {"reading equal to C",
         {10, 20, 5},
         {"5", "500", "", ""},
         impossible + "the reading “Shows” equals C,\nno slope can be found from such a point."},
        {"same reading twice",
         {10, 20, 0},
         {"300", "310", "300", "320"},
         impossible + "both points have the same reading “Shows”."},
        {"slope turned negative",
         {1, 1, 0},
         {"10", "-10", "", ""},
         impossible + "the slope A/B comes out at zero or below.\nCheck the readings."},
        {"slope above 31",
         {1, 1, 0},
         {"10", "311", "", ""},
         impossible + "the slope A/B needed is above 31,\nwhich no A of at most 31 can give."},
        {"slope below 1/65535",
         {1, 65535, 0},
         {"100", "99", "", ""},
         impossible + "the slope A/B needed is below 1/65535,\nwhich no B of at most 65535 can give."},
        {"C rounds below -32768",
         {1, 1, 0},
         {"1", "-32768", "3", "-32767"},
         impossible + "the new C = -32769 is outside -32768..32767."},
        {"empty field", {10, 20, 0}, {"", "500", "", ""}, "The field “Shows” is empty."},
        {"decimal reading",
         {10, 20, 0},
         {"493", "49.3", "", ""},
         "The field “Should be” does not hold a whole number: “49.3”." + typed},
        {"letters in the second pair",
         {10, 20, 0},
         {"493", "500", "1x", "20"},
         "The field “Shows” of the second point does not hold a whole number: “1x”." + typed},
        {"too large for a number",
         {10, 20, 0},
         {"493", "500", "100", "99999999999"},
         "The number in the field “Should be” of the second point is too large: “99999999999”."},
        {"too large below zero",
         {10, 20, 0},
         {" -99999999999 ", "500", "", ""},
         "The number in the field “Shows” is too large in magnitude: “ -99999999999 ”."},
        {"half a second pair",
         {10, 20, 0},
         {"493", "500", "", "100"},
         "The second point is not complete:\nfill in both of its fields or leave both empty."},
    };
    for (const auto& c : cases) {
        const TRefusalOr<TCalibration> r =
            CalibrateTexts(c.current, c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
        EXPECT_FALSE(r.IsAccepted()) << c.name;
        if (!r.IsAccepted()) {
            EXPECT_EQ(r.Refusal(), c.message) << c.name;
        }
    }
}

// The same two calibrations as in the Russian test, so A, B and C must agree with it, while the
// deviation is written with a point: 1.07 and 0.5.
TEST_F(CalibrateInEnglish, SummaryWithThePoint)
{
    const TRefusalOr<TCalibration> one = CalibrateTexts({10, 20, 0}, "493", "500", "", "");
    ASSERT_TRUE(one.IsAccepted()) << one.Refusal();
    EXPECT_EQ(CalibrationSummary(one.Value()), "A=31, B=61, C=0; deviation up to 1.07 counts");
    const TRefusalOr<TCalibration> two = CalibrateTexts({1, 2, 0}, "100", "110", "400", "410");
    ASSERT_TRUE(two.IsAccepted()) << two.Refusal();
    EXPECT_EQ(CalibrationSummary(two.Value()), "A=1, B=2, C=10; deviation up to 0.5 counts");
}

} // namespace
