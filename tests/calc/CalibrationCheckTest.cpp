/*
 * Runs a table of formulas and readings through Calibrate, then measures how far the new formula's
 * slope lies from the old one and checks the warning that follows. CorrectionFactor and
 * CalibrationSlip both take the current formula and the calibrated one, so a case must first be
 * accepted by Calibrate. An empty slip means that the trimmer can account for the change.
 */
#include "CalibrationCheck.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

namespace {

// Starts with a line feed because it follows the sentence with the factor as a second line.
const std::string Limit = "\nПодстройка R3 объясняет расхождение не больше чем на 22 %.";

// The tolerances of 5 % parts and a 5 % supply move full scale by a factor of (1,05/0,95)^2.
TEST(CalibrationCheck, TheLimitComesFromTheTolerances)
{
    EXPECT_NEAR(LargestTrimmerCorrection(), 1.2216, 1e-4);
}

// The factor is the slope's change either way; the readings that ask are those beyond the limit.
TEST(CalibrationCheck, ASlipIsAFactorBeyondTheTrimmer)
{
    struct Case
    {
        const char* name;
        TFormula current;
        TReading first;
        std::optional<TReading> second;
        double factor;
        std::string slip;
    };
    // The factor is the larger slope over the smaller, so 297 for 30 and 30 for 297 both give 9.9.
    // With C = 100 the readings count from C: (100 - 50) / (100 - 75) = 2. With two points the
    // slope is taken between them: (200 - 100) / (300 - 100) is a half, hence 2.
    const Case cases[] = {
        {"a comma dropped in «Показывает» on the 30 V preset",
         {10, 34, 0},
         {297, 30},
         std::nullopt,
         9.9,
         "Показания различаются в 9,9 раза: проверьте запятую" + Limit},
        {"the same in «Должно быть»",
         {10, 34, 0},
         {30, 297},
         std::nullopt,
         9.9,
         "Показания различаются в 9,9 раза: проверьте запятую" + Limit},
        {"493 for 500: a trimmer's correction", {10, 20, 0}, {493, 500}, std::nullopt, 500.0 / 493, ""},
        {"at the limit", {1, 1, 0}, {1000, 1221}, std::nullopt, 1.221, ""},
        {"just past it",
         {1, 1, 0},
         {1000, 1223},
         std::nullopt,
         1.223,
         "Показания различаются в 1,2 раза: проверьте запятую" + Limit},
        {"readings below C: the slope from C",
         {1, 2, 100},
         {50, 75},
         std::nullopt,
         2,
         "Показания различаются в 2 раза: проверьте запятую" + Limit},
        {"ten times, the word's plural",
         {1, 1, 0},
         {1000, 100},
         std::nullopt,
         10,
         "Показания различаются в 10 раз: проверьте запятую" + Limit},
        {"twenty-one times",
         {21, 1, 0},
         {21, 1},
         std::nullopt,
         21,
         "Показания различаются в 21 раз: проверьте запятую" + Limit},
        {"two points that move C alone", {1, 2, 0}, {100, 110}, TReading{400, 410}, 1, ""},
        {"two points with a slope off by half",
         {1, 2, 0},
         {100, 100},
         TReading{300, 200},
         2,
         "Показания различаются в 2 раза: проверьте запятую" + Limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Calibrate(c.current, c.first, c.second);
        // Value() is read only after acceptance, so a refusal ends the test here with its text.
        ASSERT_TRUE(result.IsAccepted()) << result.Refusal();
        EXPECT_NEAR(CorrectionFactor(c.current, result.Value()), c.factor, 1e-9);
        EXPECT_EQ(CalibrationSlip(c.current, result.Value()), c.slip);
    }
}

TEST_F(InEnglish, ASlipInEnglish)
{
    const auto result = Calibrate({10, 34, 0}, {297, 30});
    EXPECT_EQ(CalibrationSlip({10, 34, 0}, result.Value()),
              "The readings differ by a factor of 9.9: check the decimal point\n"
              "Trimming R3 accounts for a difference of 22 % at most.");
}

} // namespace
