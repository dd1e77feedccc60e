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
