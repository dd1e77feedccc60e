/*
 * Feeds CheckInput the window's values, with the coefficients and the step as text, and checks the
 * three integers it returns, the refusals and the conversion errors. The tests start from
 * WorkedExample, which passes with the comma as decimal mark, and replace a few fields, so the
 * outcome can be traced to them. An out-of-range value comes back as a refusal with a message,
 * while a text that is no number raises TConvertError. The fixture switches the decimal mark and
 * the words to English; the limits stay the same.
 */
#include "CheckInput.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

namespace {

// The line breaks are LF followed by CR, and the comparison is exact, so the messages must keep
// that order.
const std::string SmoothLarge = "Задан слишком большой пропорциональный\n\rкоэфициент скругления.\n\r"
                                "Коэфициент должен быть в пределах 0,001 - 1,000";
const std::string SmoothSmall = "Задан слишком маленький пропорциональный\n\rкоэфициент скругления.\n\r"
                                "Коэфициент должен быть в пределах 0,001 - 1,000";
const std::string JumpLarge = "Задан слишком большой пропорциональный\n\rкоэфициент скругления для больших "
                              "перепадов.\n\rКоэфициент должен быть в пределах 0,001 - 1,000";
const std::string JumpSmall = "Задан слишком маленький пропорциональный\n\rкоэфициент скругления для больших "
                              "перепадов.\n\rКоэфициент должен быть в пределах 0,001 - 1,000";
const std::string Voltage = "Слишком большое значение\n\rнапряжения";

// The window's values after its preset for 50 V.
TCalcInput WorkedExample()
{
    TCalcInput in;
    in.Multiplier = 10;
    in.Divisor = 20;
    in.Offset = 0;
    in.UpdateCycles = 200;
    in.BlinkLow = 0;
    in.BlinkHigh = 999;
    // The texts carry commas, so an English test has to replace the three of them before the check
    // can pass.
    in.SmoothText = "0,100";
    in.JumpSmoothText = "0,750";
    in.JumpThreshold = 5;
    in.StepText = "00,5";
    return in;
}

struct AcceptCase
{
    const char* name;
    int multiplier;
    const char* smooth;
    const char* jump;
    const char* step;
    TCheckedValues expected;
};

// Coefficients come back in thousandths and the step in tenths: 0,75 gives 750 and 12,3 gives 123.
// Spaces before or after the number are ignored.
const AcceptCase Accepted[] = {
    {"worked example", 10, "0,100", "0,750", "00,5", {100, 750, 5}},
    {"A 31 is the largest accepted", 31, "0,100", "0,750", "00,5", {100, 750, 5}},
    {"smallest coefficients", 0, "0,001", "0,001", "00,0", {1, 1, 0}},
    {"largest coefficients and step", 0, "1,000", "1,000", "99,9", {1000, 1000, 999}},
    {"optional digits left empty", 0, "0,1  ", "0,75 ", " 0,5", {100, 750, 5}},
    {"step with two digits", 0, "0,5  ", "0,5  ", "12,3", {500, 500, 123}},
};

TEST(CheckInput, AcceptsValuesInsideTheLimits)
{
    for (const auto& c : Accepted) {
        TCalcInput in = WorkedExample();
        in.Multiplier = c.multiplier;
        in.SmoothText = c.smooth;
        in.JumpSmoothText = c.jump;
        in.StepText = c.step;
        const TRefusalOr<TCheckedValues> r = CheckInput(in);
        EXPECT_TRUE(r.IsAccepted()) << c.name << ": " << r.Refusal();
        // Value() needs an accepted result; continue lets the remaining cases run after one
        // failure.
        if (!r.IsAccepted())
            continue;
        EXPECT_EQ(r.Value().SmoothK, c.expected.SmoothK) << c.name;
        EXPECT_EQ(r.Value().JumpK, c.expected.JumpK) << c.name;
        EXPECT_EQ(r.Value().StepTenths, c.expected.StepTenths) << c.name;
    }
}

struct RefuseCase
{
    const char* name;
    int multiplier;
    int updateCycles;
    const char* smooth;
    const char* jump;
    // Points to one of the constants above, which live as long as the program, so the table holds
    // no copies.
    const std::string* message;
};

// The limits apply to the scaled and rounded value: 0,0004 becomes 0.4 and then 0, which is too
// small. 65,537 becomes 65537, which would turn into an acceptable 1 if it were cut to 16 bits, so
// it must be refused before any narrowing.
const RefuseCase Refused[] = {
    {"A 32", 32, 200, "0,100", "0,750", &Voltage},
    {"A 65535", 65535, 200, "0,100", "0,750", &Voltage},
    {"K 0,000", 10, 200, "0,000", "0,750", &SmoothSmall},
    {"K 1,001", 10, 200, "1,001", "0,750", &SmoothLarge},
    {"K 9,999", 10, 200, "9,999", "0,750", &SmoothLarge},
    {"K rounds to 0", 10, 200, "0,0004", "0,750", &SmoothSmall},
    {"K negative", 10, 200, "-0,5", "0,750", &SmoothSmall},
    {"K far above wraps no more", 10, 200, "65,537", "0,750", &SmoothLarge},
    {"jump K 0,000", 10, 200, "0,100", "0,000", &JumpSmall},
    {"jump K 1,001", 10, 200, "0,100", "1,001", &JumpLarge},
    {"jump K 9,999", 10, 200, "0,100", "9,999", &JumpLarge},
    {"the first refusal wins", 10, 200, "1,001", "0,000", &SmoothLarge},
};

TEST(CheckInput, RefusesWithTheFirstMessageFound)
{
    for (const auto& c : Refused) {
        TCalcInput in = WorkedExample();
        in.Multiplier = c.multiplier;
        in.UpdateCycles = c.updateCycles;
        in.SmoothText = c.smooth;
        in.JumpSmoothText = c.jump;
        const TRefusalOr<TCheckedValues> r = CheckInput(in);
        EXPECT_FALSE(r.IsAccepted()) << c.name;
        if (!r.IsAccepted()) {
            EXPECT_EQ(r.Refusal(), *c.message) << c.name;
        }
    }
}

TEST(CheckInput, UpdatePeriodAboveAWordIsRefused)
{
    TCalcInput in = WorkedExample();
    // 65535 is the largest value that fits in 16 bits; the two checks pin the limit from both
    // sides.
    in.UpdateCycles = 65536;
    EXPECT_EQ(CheckInput(in).Refusal(), "Слишком большое значение\n\rобновления");
    in.UpdateCycles = 65535;
    EXPECT_TRUE(CheckInput(in).IsAccepted());
}

// A refusal stops the check before any text is converted, so a bad text there raises nothing.
TEST(CheckInput, LaterTextsAreNotConvertedAfterARefusal)
{
    TCalcInput in = WorkedExample();
    // The 40 is refused first, so neither the zero coefficient nor the garbage after it is
    // reached.
    in.Multiplier = 40;
    in.SmoothText = "0,000";
    in.JumpSmoothText = "garbage";
    in.StepText = "";
    EXPECT_EQ(CheckInput(in).Refusal(), Voltage);

    // With the multiplier valid the check gets as far as the first coefficient, and 2000
    // thousandths end it before the jump text is converted.
    in.Multiplier = 10;
    in.SmoothText = "2,000";
    EXPECT_EQ(CheckInput(in).Refusal(), SmoothLarge);
}

TEST(CheckInput, ConversionErrorsNameTheTextThatFailed)
{
    // 308 nines are just under 1e308, which a double still holds, but ten or a thousand times that
    // is infinite. The string must outlive the table, which keeps a pointer into it.
    const std::string Huge(308, '9');
    const std::pair<std::string TCalcInput::*, const char*> fields[] = {
        {&TCalcInput::SmoothText, "0,1 5"},
        {&TCalcInput::JumpSmoothText, "0, 75"},
        {&TCalcInput::StepText, " , "},
        // Found by fuzzing: a number near the top of the doubles overflowed when scaled.
        {&TCalcInput::StepText, Huge.c_str()},
        {&TCalcInput::SmoothText, Huge.c_str()},
    };
    for (const auto& [field, bad] : fields) {
        TCalcInput in = WorkedExample();
        // The other fields keep valid texts, so the message can name this one alone.
        in.*field = bad;
        try {
            CheckInput(in);
            // Reached when CheckInput returns without throwing, since both a value and a refusal
            // are wrong here.
            ADD_FAILURE() << '"' << bad << "\" was accepted";
        } catch (const TConvertError& e) {
            // The text is quoted whole, with its inner spaces, not just the part that failed to
            // convert.
            EXPECT_EQ(e.what(), "'" + std::string(bad) + "' is not a valid floating point value");
        }
    }
}

using CheckInputInEnglish = InEnglish;

// The same checks with the English mark, each refusal in English words and the English point.
TEST_F(CheckInputInEnglish, ReadsPointsAndRefusesInEnglish)
{
    const std::string range = "The coefficient must be within 0.001 - 1.000";
    struct Case
    {
        const char* name;
        int multiplier;
        int updateCycles;
        const char* smooth;
        const char* jump;
        std::string message;
    };
    const Case cases[] = {
        {"A 32", 32, 200, "0.100", "0.750", "Too large a value\n\rfor the voltage"},
        {"update above a word", 10, 65536, "0.100", "0.750", "Too large a value\n\rfor the update period"},
        {"K 1.001", 10, 200, "1.001", "0.750",
         "The proportional smoothing\n\rcoefficient is too large.\n\r" + range},
        {"K 0.000", 10, 200, "0.000", "0.750",
         "The proportional smoothing\n\rcoefficient is too small.\n\r" + range},
        {"jump K 1.001", 10, 200, "0.100", "1.001",
         "The proportional smoothing\n\rcoefficient for large jumps is too large.\n\r" + range},
        {"jump K 0.000", 10, 200, "0.100", "0.000",
         "The proportional smoothing\n\rcoefficient for large jumps is too small.\n\r" + range},
    };
    for (const auto& c : cases) {
        TCalcInput in = WorkedExample();
        in.Multiplier = c.multiplier;
        in.UpdateCycles = c.updateCycles;
        in.SmoothText = c.smooth;
        in.JumpSmoothText = c.jump;
        in.StepText = "00.5";
        const TRefusalOr<TCheckedValues> r = CheckInput(in);
        EXPECT_FALSE(r.IsAccepted()) << c.name;
        if (!r.IsAccepted()) {
            EXPECT_EQ(r.Refusal(), c.message) << c.name;
        }
    }

    // With points in place of commas the same scaling gives 100, 750 and 123, and the trailing
    // space is still ignored.
    TCalcInput in = WorkedExample();
    in.SmoothText = "0.100";
    in.JumpSmoothText = "0.750 ";
    in.StepText = "12.3";
    const TRefusalOr<TCheckedValues> r = CheckInput(in);
    ASSERT_TRUE(r.IsAccepted()) << r.Refusal();
    EXPECT_EQ(r.Value().SmoothK, 100);
    EXPECT_EQ(r.Value().JumpK, 750);
    EXPECT_EQ(r.Value().StepTenths, 123);
}

// The Russian texts with their commas are no numbers in English, the message the same.
TEST_F(CheckInputInEnglish, RefusesTheComma)
{
    const std::pair<std::string TCalcInput::*, const char*> fields[] = {
        {&TCalcInput::SmoothText, "0,100"},
        {&TCalcInput::JumpSmoothText, "0,750"},
        {&TCalcInput::StepText, "00,5"},
    };
    for (const auto& [field, bad] : fields) {
        TCalcInput in = WorkedExample();
        in.SmoothText = "0.100";
        in.JumpSmoothText = "0.750";
        in.StepText = "00.5";
        // This goes last because it must overwrite the valid text set above for the same field.
        in.*field = bad;
        try {
            CheckInput(in);
            ADD_FAILURE() << '"' << bad << "\" was accepted";
        } catch (const TConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' is not a valid floating point value");
        }
    }
}

} // namespace
