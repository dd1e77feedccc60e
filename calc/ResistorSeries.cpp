/*
 * Holds the tables of resistor values and ratings and answers questions about them: which values
 * lie in a range, which is nearest, how a value is written. SeriesDecade picks a table of
 * three-digit values, SeriesValues scales it over the decades and cuts it to the range on sale,
 * and NearestInSeries searches that result. The tables are constant and live as long as the
 * program, so the spans handed out stay valid.
 */
#include "ResistorSeries.h"

#include "Formula.h"
#include "Language.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// IEC 60063. E12 and E24 keep their historical values, which no formula gives.
constexpr std::array<int, 12> E12 = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr std::array<int, 24> E24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                     330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
// These are 100 * 10^(i/96) rounded to a whole number: i = 1 gives 102, i = 48 gives 316.
// Ascending order matters, as SeriesValues keeps the order of the table.
constexpr std::array<int, 96> E96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

constexpr std::array<double, 15> Trimmers = {100,   200, 220,  470,  500,  1e3,  2e3, 2.2e3,
                                             4.7e3, 5e3, 10e3, 20e3, 22e3, 47e3, 50e3};

// Fixed resistors are sold from 1 ohm to 10 megohms.
constexpr double SmallestValue = 1;
constexpr double LargestValue = 10e6;

} // namespace

std::string SeriesName(TESeries series)
{
    switch (series) {
    case esE12:
        return "E12";
    case esE24:
        return "E24";
    case esE96:
        return "E96";
    }
    return {};
}

double SeriesTolerance(TESeries series)
{
    return series == esE96 ? 0.01 : 0.05;
}

std::span<const int> SeriesDecade(TESeries series)
{
    switch (series) {
    case esE12:
        return E12;
    case esE24:
        return E24;
    case esE96:
        return E96;
    }
    return {};
}

// Exponent -2 turns 100 into 1 ohm and 5 turns it into 10 megohms, the two ends of the range on
// sale. Wider bounds are cut to that range; low above high gives an empty list.
std::vector<double> SeriesValues(TESeries series, double low, double high)
{
    std::vector<double> values;
    // Rounded to hundredths, so that 4,7 kOhm is 4700 and not 4699,999...
    for (int exponent = -2; exponent <= 5; ++exponent)
        for (const int digits : SeriesDecade(series)) {
            // Hundredths are just enough for the smallest decade: 475 becomes 4.75.
            const double value = std::round(digits * std::pow(10.0, exponent) * 100) / 100;
            if (value >= std::max(low, SmallestValue) && value <= std::min(high, LargestValue))
                values.push_back(value);
        }
    return values;
}

// Comparing logarithms compares ratios: 189.9 ohms in E24 gives 200 (ratio 1.053), though 180
// (ratio 1.055) is closer in ohms. On a tie the lower value stays. Beyond the range the nearer end
// is returned, and for zero or less no comparison holds, which leaves 1 ohm.
double NearestInSeries(TESeries series, double ohms)
{
    double best = SmallestValue;
    for (const double value : SeriesValues(series, SmallestValue, LargestValue))
        if (std::abs(std::log(value / ohms)) < std::abs(std::log(best / ohms)))
            best = value;
    return best;
}

TResistorRating SizeRating(TResistorSize size)
{
    switch (size) {
    case rsQuarterWatt:
        return {0.25, 250};
    case rsHalfWatt:
        return {0.5, 350};
    case rsOneWatt:
        return {1, 500};
    }
    return {};
}

std::string SizeName(TResistorSize size)
{
    const TResistorRating rating = SizeRating(size);
    return Fill(Tr("%1 Вт / %2 В"), {FormatDecimal(rating.Watts, 2), FormatDecimal(rating.Volts, 0)});
}

std::span<const double> TrimmerValues()
{
    return Trimmers;
}

std::string FormatOhms(double ohms)
{
    // Rounded to three significant digits before the unit is chosen, so 999,6 is "1 кОм".
    if (ohms > 0) {
        // The unit is the place of the third digit: for 4726 it is 10, giving 4730 and then "4,73
        // кОм". Zero has no logarithm and skips this.
        const double unit = std::pow(10.0, std::floor(std::log10(ohms)) - 2);
        ohms = std::round(ohms / unit) * unit;
    }
    const auto digits = [](double value) {
        return FormatDecimal(value, value < 10 ? 2 : value < 100 ? 1 : 0);
    };
    if (ohms < 1e3)
        return Fill(Tr("%1 Ом"), {digits(ohms)});
    if (ohms < 1e6)
        return Fill(Tr("%1 кОм"), {digits(ohms / 1e3)});
    return Fill(Tr("%1 МОм"), {digits(ohms / 1e6)});
}
