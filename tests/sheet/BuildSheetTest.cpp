// The build sheet as composed and laid out: one page for every voltage, series and size in both
// languages, the builder's trap of a block whose formula is not the display's, and refusals.

#include "BuildSheet.h"
#include "CheckInput.h"
#include "Cyrillic.h"
#include "Language.h"
#include "SheetEnglish.h"

#include <gtest/gtest.h>

namespace {

class BuildSheetTest : public ::testing::Test
{
protected:
    void SetUp() override { AddSheetEnglish(); }
    void TearDown() override { SetLanguage(TLanguage::Russian); }
};

// The window's initial values with the display's formula for the voltage.
TCalcInput Values(int voltage)
{
    TCalcInput input;
    const TFormula formula = DisplayFormula(voltage).Formula;
    input.Multiplier = formula.Multiplier;
    input.Divisor = formula.Divisor;
    input.UpdateCycles = 200;
    input.BlinkHigh = 999;
    const std::string mark(1, DecimalMark());
    input.SmoothText = "0" + mark + "100";
    input.JumpSmoothText = "0" + mark + "750";
    input.JumpThreshold = 5;
    input.StepText = "00" + mark + "5";
    return input;
}

std::vector<std::string> Warnings(const TBuildSheet& sheet)
{
    std::vector<std::string> found;
    for (const auto* sections : {&sheet.BesideSchematic, &sheet.Sections})
        for (const TSheetSection& section : *sections)
            for (const TSheetLine& line : section.Lines)
                if (line.Kind == slWarning)
                    found.push_back(line.Text);
    return found;
}

// The longest texts come with the most parts, the most warnings, a block with another formula
// and the English words.
TEST_F(BuildSheetTest, EveryDesignFitsOnePage)
{
    for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
        SetLanguage(language);
        for (const int voltage : {6, 9, 10, 99, 100, 151, 300, 991, 1000})
            for (const TESeries series : {esE12, esE24, esE96})
                for (const TResistorSize size : {rsQuarterWatt, rsHalfWatt, rsOneWatt})
                    for (const bool foreign : {false, true}) {
                        TCalcInput input = Values(voltage);
                        if (foreign) {
                            input.Multiplier = 10; // the "=" preset's, and a blink range
                            input.Divisor = std::max(1, 1024 / voltage);
                            input.BlinkLow = 100;
                            input.BlinkHigh = 900;
                        }
                        const TRefusalOr<TBuildSheet> sheet =
                            ComposeBuildSheet(input, voltage, {series, size}, "31.12.2026");
                        ASSERT_TRUE(sheet.IsAccepted()) << voltage << " V: " << sheet.Refusal();
                        const std::string pdf = BuildSheetPdf(sheet.Value());
                        EXPECT_NE(pdf.find("/Count 1 "), std::string::npos)
                            << voltage << " V, " << SeriesName(series) << ", " << SizeName(size) << ", "
                            << LanguageCode(language) << (foreign ? ", another formula" : "")
                            << ": more than one page";
                        if (language == TLanguage::English) {
                            EXPECT_FALSE(HasCyrillic(sheet.Value().Title + sheet.Value().Subtitle));
                        }
                    }
    }
}

// A block that does not hold the display's formula is written, and the sheet says so: the
// display would not read volts and R3 could not be set by it.
TEST_F(BuildSheetTest, ABlockWithAnotherFormulaIsNoted)
{
    const TRefusalOr<TBuildSheet> own = ComposeBuildSheet(Values(300), 300, {}, "");
    TCalcInput preset = Values(300);
    preset.Multiplier = 10; // what "=" gives, which overflows three digits at 300 V
    preset.Divisor = 3;
    const TRefusalOr<TBuildSheet> other = ComposeBuildSheet(preset, 300, {}, "");
    ASSERT_TRUE(own.IsAccepted() && other.IsAccepted());
    const std::vector<std::string> ownWarnings = Warnings(own.Value());
    const std::vector<std::string> otherWarnings = Warnings(other.Value());
    ASSERT_EQ(otherWarnings.size(), ownWarnings.size() + 1);
    EXPECT_NE(otherWarnings.front().find("A = 10, B = 3, C = 0"), std::string::npos) << otherWarnings.front();
    for (const std::string& warning : ownWarnings)
        EXPECT_EQ(warning.find("A = 10"), std::string::npos);
}

std::string AllText(const TBuildSheet& sheet)
{
    std::string text;
    for (const auto* sections : {&sheet.BesideSchematic, &sheet.Sections})
        for (const TSheetSection& section : *sections) {
            text += section.Heading + "\n";
            for (const TSheetLine& line : section.Lines)
                text += line.Text + "\n";
        }
    return text;
}

// Above 60 V the sheet tells what keeps the builder safe, the clearances with where they come from.
TEST_F(BuildSheetTest, ASafetySectionAbove60V)
{
    const struct
    {
        int voltage;
        bool safety;
        int fuseVolts;          // the input's, or the full scale's where that is more
        const char* clearances; // from the input, then between R1's parts, creepage
    } cases[] = {
        {30, false, 0, ""},
        {60, false, 0, ""},
        {61, true, 62,
         "не меньше 1,25 мм (IPC-2221, табл. 6-1, B2: плата без покрытия); путь утечки по "
         "поверхности не меньше 1,25 мм"},
        {300, true, 300,
         "не меньше 1,25 мм, между частями R1 (в линию вдоль входа) не меньше 1,25 мм (IPC-2221, "
         "табл. 6-1, B2: плата без покрытия); путь утечки по поверхности не меньше 3,2 мм"},
        {1000, true, 1000,
         "не меньше 5 мм, между частями R1 (в линию вдоль входа) не меньше 1,25 мм (IPC-2221, "
         "табл. 6-1, B2: плата без покрытия); путь утечки по поверхности не меньше 10 мм"},
    };
    for (const auto& c : cases) {
        const TRefusalOr<TBuildSheet> sheet = ComposeBuildSheet(Values(c.voltage), c.voltage, {}, "");
        ASSERT_TRUE(sheet.IsAccepted()) << c.voltage;
        const std::string text = AllText(sheet.Value());
        for (const char* fact :
             {"Только постоянное напряжение", "развязанное от сети", "изолированной отвёрткой",
              "Предохранитель перед R1", "IEC 60664-1: основная изоляция"})
            EXPECT_EQ(text.find(fact) != std::string::npos, c.safety) << c.voltage << " V: " << fact;
        if (c.safety) {
            EXPECT_NE(text.find(Fill("не ниже %1 В", {std::to_string(c.fuseVolts)})), std::string::npos);
            EXPECT_NE(text.find(c.clearances), std::string::npos) << c.voltage << " V:\n" << text;
            // R3 is set at a voltage safe to touch, not at full scale.
            EXPECT_NE(text.find("не выше 60 В (например, 50 В), а не полную шкалу"), std::string::npos);
        } else {
            EXPECT_NE(text.find("близкое к полной шкале"), std::string::npos) << c.voltage;
        }
    }
}

// The chip the block is for: firmware 5 alone rounds.
TEST_F(BuildSheetTest, NamesTheChipAndFirmware)
{
    TCalcInput off = Values(30);
    const std::string mark(1, DecimalMark());
    off.SmoothText = "1" + mark + "000";
    off.JumpSmoothText = "1" + mark + "000";
    off.JumpThreshold = 999;
    off.StepText = "00" + mark + "0";
    const std::pair<TCalcInput, const char*> cases[] = {
        {Values(30), "PIC16F688, прошивка 5: округление есть только у неё"},
        {off, "PIC16F688 (прошивка 5) или PIC16F676 (прошивка 4)"},
    };
    for (const auto& [input, line] : cases) {
        const TRefusalOr<TBuildSheet> sheet = ComposeBuildSheet(input, 30, {}, "");
        ASSERT_TRUE(sheet.IsAccepted());
        EXPECT_EQ(sheet.Value().BesideSchematic[1].Lines.front().Text, line);
    }
}

// A formula calibrated from readings stays within R3's reach of the display's, and is said to be
// one; a formula beyond it is still the trap.
TEST_F(BuildSheetTest, ACalibratedFormulaIsRecognised)
{
    TCalcInput calibrated = Values(30);
    calibrated.Multiplier = 8;
    calibrated.Divisor = 27;
    TCalcInput beyond = Values(30);
    beyond.Multiplier = 4; // the comma dropped in a reading: a tenth of the scale
    beyond.Divisor = 135;
    const TRefusalOr<TBuildSheet> own = ComposeBuildSheet(Values(30), 30, {}, "");
    const TRefusalOr<TBuildSheet> near = ComposeBuildSheet(calibrated, 30, {}, "");
    const TRefusalOr<TBuildSheet> far = ComposeBuildSheet(beyond, 30, {}, "");
    ASSERT_TRUE(own.IsAccepted() && near.IsAccepted() && far.IsAccepted());
    EXPECT_EQ(Warnings(near.Value()), Warnings(own.Value()));
    const std::string text = AllText(near.Value());
    EXPECT_NE(
        text.find("В блоке формула индикатора, откалиброванная по показаниям (A = 8, B = 27, C = 0): её "
                  "полная шкала 30,3 В лежит в ходе R3"),
        std::string::npos)
        << text;
    ASSERT_EQ(Warnings(far.Value()).size(), Warnings(own.Value()).size() + 1);
    EXPECT_NE(Warnings(far.Value()).front().find("A = 4, B = 135, C = 0"), std::string::npos);
}

// The block's cells in the monospaced face, embedded as the others are.
TEST_F(BuildSheetTest, TheBlockIsSetInTheMonospacedFont)
{
    const TRefusalOr<TBuildSheet> sheet = ComposeBuildSheet(Values(300), 300, {}, "");
    ASSERT_TRUE(sheet.IsAccepted());
    const std::string pdf = BuildSheetPdf(sheet.Value());
    EXPECT_NE(pdf.find("/BaseFont /"), std::string::npos);
    EXPECT_NE(pdf.find("+LiberationMono /"), std::string::npos);
    // Its descriptor says it is fixed-pitch (flag 1) as well as non-symbolic (32); the others not.
    EXPECT_NE(pdf.find("+LiberationMono /Flags 33 "), std::string::npos);
    EXPECT_NE(pdf.find("+LiberationSans /Flags 32 "), std::string::npos);
}

TEST_F(BuildSheetTest, RefusedAsTheDividerAndTheCheckRefuse)
{
    const TRefusalOr<TBuildSheet> low = ComposeBuildSheet(Values(300), 5, {}, "");
    ASSERT_FALSE(low.IsAccepted());
    EXPECT_EQ(low.Refusal(), DesignDivider(5).Refusal());
    const TRefusalOr<TBuildSheet> high = ComposeBuildSheet(Values(300), 1001, {}, "");
    ASSERT_FALSE(high.IsAccepted());
    EXPECT_EQ(high.Refusal(), DesignDivider(1001).Refusal());

    TCalcInput input = Values(300);
    input.Multiplier = 32;
    const TRefusalOr<TBuildSheet> refused = ComposeBuildSheet(input, 300, {}, "");
    ASSERT_FALSE(refused.IsAccepted());
    EXPECT_EQ(refused.Refusal(), CheckInput(input).Refusal());
}

TEST_F(BuildSheetTest, DatesAsTheLanguageWritesThem)
{
    using namespace std::chrono;
    struct Case
    {
        sys_days Day;
        const char* Russian;
        const char* English;
    };
    const Case cases[] = {
        {2026y / 12 / 17, "17.12.2026", "2026-12-17"},
        {2027y / 1 / 5, "05.01.2027", "2027-01-05"},
        {2000y / 2 / 29, "29.02.2000", "2000-02-29"},
    };
    for (const Case& c : cases) {
        SetLanguage(TLanguage::Russian);
        EXPECT_EQ(SheetDate(c.Day), c.Russian);
        SetLanguage(TLanguage::English);
        EXPECT_EQ(SheetDate(c.Day), c.English);
    }
}

} // namespace
