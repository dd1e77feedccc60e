#include "DividerPreset.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(DividerPreset, GivesFormulaAndResistors)
{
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

// What the caption leaves unsaid: where its values mean nothing, the danger above 60 V, and an R1
// that one 0,25 W part cannot carry by the designer's rules (at 130 V its power passes half the
// rating; from 205 V its voltage passes 80 % of 250 V as well).
TEST(DividerPreset, NotesSayWhatTheCaptionDoesNot)
{
    const std::string none;
    const std::string danger = "Выше 60 В опасно для жизни: изолируйте вход и всю схему от касания!";
    const std::string split = "R1 разделите на части: «Подобрать резисторы…»";
    const std::string noDivider =
        "До 5 В делитель не нужен: подайте вход на АЦП через резистор 1 кОм (вместо R1), без R2 и R3";
    const std::string negative =
        "Отрицательное напряжение вход не примет: номиналы R1, R2, R3 ничего не значат";
    struct Case
    {
        int volts;
        std::string meaningless, danger, split;
    };
    const Case cases[] = {
        {0, none, none, none},       {-50, negative, none, none}, {INT_MIN, negative, none, none},
        {1, noDivider, none, none},  {3, noDivider, none, none},  {5, noDivider, none, none},
        {6, none, none, none},       {60, none, none, none},      {61, none, danger, none},
        {120, none, danger, none},   {130, none, danger, split},  {300, none, danger, split},
        {1000, none, danger, split}, {2000, none, danger, split}, {INT_MAX, none, danger, split},
    };
    for (const Case& c : cases) {
        const TPresetNotes notes = PresetNotes(c.volts, prWindow);
        EXPECT_EQ(notes.Meaningless, c.meaningless) << c.volts;
        EXPECT_EQ(notes.TouchDanger, c.danger) << c.volts;
        EXPECT_EQ(notes.SplitR1, c.split) << c.volts;
    }
    // The tool points to its own command, with the voltage typed.
    EXPECT_EQ(PresetNotes(300, prTool).SplitR1,
              "Один R1 перегружен: разделите его на части, см. marvesto-cli divider --voltage 300");
    EXPECT_EQ(PresetNotes(300, prTool).TouchDanger, danger);
}

// A voltage typed as text, as the command line and a web page take it; 0 V refused in words.
TEST(DividerPreset, FromTypedVolts)
{
    EXPECT_EQ(ReadVolts(" 300").Value(), 300);
    EXPECT_EQ(ReadVolts("-7").Value(), -7);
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
    EXPECT_EQ(PresetNotes(300, prWindow).SplitR1, "Split R1 into parts: \"Choose resistors…\"");
    EXPECT_EQ(PresetNotes(-1, prTool).Meaningless,
              "The input cannot take a negative voltage: the values of R1, R2, R3 mean nothing");
}

} // namespace
