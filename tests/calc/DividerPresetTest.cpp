/*
 * Checks that a maximum voltage becomes a formula plus a three-resistor caption, and that zero
 * volts fails in two ways: DividerPreset throws, while PresetForVoltage returns a refusal in
 * words. Text input is covered through ReadVolts, which yields either an int or a refusal. The
 * last test expects English captions under the InEnglish fixture; the tests before it expect
 * Russian ones.
 */
#include "DividerPreset.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(DividerPreset, GivesFormulaAndResistors)
{
    // The expected divisor is 1024 / volts truncated toward zero, and R1 is volts - 5: 50 gives 20
    // and 45, -7 gives -146 and -12. For INT_MIN, R1 falls below the range of a 32-bit int, so the
    // subtraction needs a wider type.
    const std::tuple<int, int, const char*> cases[] = {
        {50, 20, "R1=45к\r\nR2=3,3к\r\nR3=4,7к"},
        {3, 341, "R1=-2к\r\nR2=3,3к\r\nR3=4,7к"},
        {1, 1024, "R1=-4к\r\nR2=3,3к\r\nR3=4,7к"},
        {1024, 1, "R1=1019к\r\nR2=3,3к\r\nR3=4,7к"},
        {1025, 0, "R1=1020к\r\nR2=3,3к\r\nR3=4,7к"},
        {-7, -146, "R1=-12к\r\nR2=3,3к\r\nR3=4,7к"},
        {INT_MIN, 0, "R1=-2147483653к\r\nR2=3,3к\r\nR3=4,7к"},
    };
    for (const auto& [volts, divisor, caption] : cases) {
        const TDividerPreset p = DividerPreset(volts);
        EXPECT_EQ(p.Multiplier, 10) << volts;
        EXPECT_EQ(p.Divisor, divisor) << volts;
        EXPECT_EQ(p.Offset, 0) << volts;
        EXPECT_EQ(p.ResistorCaption, caption) << volts;
    }
}

TEST(DividerPreset, ZeroVoltsIsADivisionByZero)
{
    try {
        DividerPreset(0);
        FAIL() << "0 V was accepted";
    } catch (const TDivisionByZero& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
}

// A voltage typed as text, as the command line and a web page take it; 0 V refused in words.
TEST(DividerPreset, FromTypedVolts)
{
    EXPECT_EQ(ReadVolts(" 300").Value(), 300);
    EXPECT_EQ(ReadVolts("-7").Value(), -7);
    // The last text is one above the largest 32-bit int: overflow is refused in the same words as
    // empty or non-numeric text.
    for (const char* wrong : {"", "5.5", "x", "2147483648"})
        EXPECT_EQ(ReadVolts(wrong).Refusal(), "нужно целое число вольт") << wrong;
    EXPECT_EQ(PresetForVoltage(50).Value().Divisor, 20);
    EXPECT_EQ(PresetForVoltage(0).Refusal(), "Деление на ноль: максимальное напряжение не может быть 0.");
    // Held as the fields hold it: a negative B comes to 0.
    EXPECT_EQ(HeldFormula(PresetForVoltage(-7).Value()), (TFormula{10, 0, 0}));
}

using DividerPresetInEnglish = InEnglish;

TEST_F(DividerPresetInEnglish, CaptionInEnglish)
{
    EXPECT_EQ(DividerPreset(50).ResistorCaption, "R1=45k\r\nR2=3.3k\r\nR3=4.7k");
    EXPECT_EQ(DividerPreset(-7).ResistorCaption, "R1=-12k\r\nR2=3.3k\r\nR3=4.7k");
    EXPECT_EQ(DividerPreset(50).Divisor, 20);
}

} // namespace
