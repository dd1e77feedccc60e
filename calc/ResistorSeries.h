#pragma once

// The resistors one can buy: the E-series of fixed resistors, the usual trimmer values and the
// sizes of leaded resistors with their power and working voltage.

#include <span>
#include <string>
#include <vector>

enum class TESeries
{
    esE12,
    esE24,
    esE96
};
using enum TESeries;

enum class TResistorSize
{
    rsQuarterWatt,
    rsHalfWatt,
    rsOneWatt
};
using enum TResistorSize;

struct TResistorRating
{
    double Watts = 0;
    double Volts = 0; // largest working voltage across the part
};

// "E24"
std::string SeriesName(TESeries series);
// The tolerance the series is sold with, as a share: 0,05 for E12 and E24, 0,01 for E96.
double SeriesTolerance(TESeries series);
// The series' values in one decade as three significant digits: 100, 110, 120 ... 910 for E24.
std::span<const int> SeriesDecade(TESeries series);
// Every value of the series from low to high ohms, both included, ascending.
std::vector<double> SeriesValues(TESeries series, double low, double high);
// The value of the series nearest to ohms by ratio, as a value's tolerance band is a ratio.
double NearestInSeries(TESeries series, double ohms);

TResistorRating SizeRating(TResistorSize size);
// "0,25 Вт / 250 В"; "0.25 W / 250 V" in English.
std::string SizeName(TResistorSize size);

// The usual single-turn trimmers, ascending.
std::span<const double> TrimmerValues();
constexpr double TrimmerTolerance = 0.2;

// "470 Ом", "4,7 кОм", "1,5 МОм": three significant digits at most, in the current language
// ("470 Ω", "4.7 kΩ", "1.5 MΩ" in English).
std::string FormatOhms(double ohms);
