/*
 * Checks the standard resistor series: their decades, the values between two bounds, the nearest
 * value to a resistance, and the texts for resistances and body sizes. The decades come first
 * because the other results are picked from them. The texts are checked in both languages, the
 * English ones on a fixture that restores Russian afterwards.
 */
#include "ResistorSeries.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(ResistorSeries, DecadesAreTheStandardOnes)
{
    // The sizes are checked before the loops below, which index the decades by these counts.
    EXPECT_EQ(SeriesDecade(esE12).size(), 12u);
    EXPECT_EQ(SeriesDecade(esE24).size(), 24u);
    EXPECT_EQ(SeriesDecade(esE96).size(), 96u);
    // E96 is 10^(i/96) to three digits throughout; a mistyped value breaks that.
    for (std::size_t i = 0; i < 96; ++i)
        EXPECT_EQ(SeriesDecade(esE96)[i], int(std::lround(100 * std::pow(10.0, i / 96.0)))) << i;
    // E12 is every other value of E24.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(SeriesDecade(esE12)[i], SeriesDecade(esE24)[2 * i]) << i;
    for (const TESeries s : {esE12, esE24, esE96})
        EXPECT_TRUE(std::is_sorted(SeriesDecade(s).begin(), SeriesDecade(s).end())) << SeriesName(s);
}

TEST(ResistorSeries, ValuesBetweenBoundsAreExact)
{
    // Both bounds are included. The values are compared exactly, so 1.2 has to come out as the
    // very double the literal gives. The range stops at 10 MΩ even when the upper bound is 1e9,
    // and 1 k to 10 k has 25 values: the decade's 24 and the 10 k that opens the next.
    EXPECT_EQ(SeriesValues(esE24, 4.7e3, 5.1e3), (std::vector<double>{4700, 5100}));
    EXPECT_EQ(SeriesValues(esE12, 0, 1.5), (std::vector<double>{1, 1.2, 1.5}));
    EXPECT_EQ(SeriesValues(esE96, 9.7e6, 1e9), (std::vector<double>{9.76e6, 10e6}));
    EXPECT_EQ(SeriesValues(esE24, 1e3, 10e3).size(), 25u);
}

TEST(ResistorSeries, NearestIsByRatio)
{
    struct Case
    {
        TESeries series;
        double ohms;
        double nearest;
    };
    // 995 k goes up into the next decade, to 1 M. Outside the range the nearest value is its end:
    // 1 Ω for 0.5 and 10 MΩ for 50 MΩ.
    const Case cases[] = {
        {esE24, 295e3, 300e3},
        {esE12, 45e3, 47e3},
        {esE96, 124.375e3, 124e3},
        // The geometric middle of 1 k and 1,2 k is 1095: 1100 is nearer 1,2 k by ratio.
        {esE12, 1090, 1e3},
        {esE12, 1100, 1.2e3},
        {esE24, 995e3, 1e6},
        {esE24, 0.5, 1},
        {esE24, 50e6, 10e6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestInSeries(c.series, c.ohms), c.nearest) << SeriesName(c.series) << " " << c.ohms;
}

TEST(ResistorSeries, Texts)
{
    // Values are rounded to three digits before the unit is settled: 999.6 becomes 1000 and so
    // reads 1 kΩ, and 99.96 reads 100 Ω.
    const std::pair<double, const char*> ohms[] = {
        {4.99, "4,99 Ом"},    {10, "10 Ом"},        {470, "470 Ом"},      {1e3, "1 кОм"},
        {4.7e3, "4,7 кОм"},   {4.75e3, "4,75 кОм"}, {47.5e3, "47,5 кОм"}, {100e3, "100 кОм"},
        {1.08e6, "1,08 МОм"}, {4154.3, "4,15 кОм"}, {999.6, "1 кОм"},     {99.96, "100 Ом"},
    };
    for (const auto& [value, text] : ohms)
        EXPECT_EQ(FormatOhms(value), text) << value;
    EXPECT_EQ(SizeName(rsQuarterWatt), "0,25 Вт / 250 В");
    EXPECT_EQ(SizeName(rsHalfWatt), "0,5 Вт / 350 В");
    EXPECT_EQ(SizeName(rsOneWatt), "1 Вт / 500 В");
}

using ResistorSeriesInEnglish = InEnglish;

TEST_F(ResistorSeriesInEnglish, Texts)
{
    const std::pair<double, const char*> ohms[] = {
        {4.99, "4.99 Ω"},    {470, "470 Ω"},    {999.6, "1 kΩ"},   {4.7e3, "4.7 kΩ"},
        {47.5e3, "47.5 kΩ"}, {100e3, "100 kΩ"}, {1.5e6, "1.5 MΩ"}, {1.08e6, "1.08 MΩ"},
    };
    for (const auto& [value, text] : ohms)
        EXPECT_EQ(FormatOhms(value), text) << value;
    EXPECT_EQ(SizeName(rsQuarterWatt), "0.25 W / 250 V");
    EXPECT_EQ(SizeName(rsHalfWatt), "0.5 W / 350 V");
    EXPECT_EQ(SizeName(rsOneWatt), "1 W / 500 V");
}

} // namespace
