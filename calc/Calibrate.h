#pragma once

// New A, B and C from what the meter shows against a trusted meter. Readings are displayed
// values without the decimal point (49,3 on the display is 493).
//
// The current formula's reading S is taken back to the input X = (S - C)*B/A, the exact inverse
// of the line the formula follows; the truncation of the firmware's division is not undone.
// This is the rule behind the one-point case, and it makes readings that are already right
// give back the formula they came from.

#include "Formula.h"
#include "RefusalOr.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The meter shows Shown where the trusted meter reads True.
struct TReading
{
    int Shown = 0;
    int True = 0;
};

struct TCalibration
{
    TFormula Formula;         // the new A, B and C
    double Ratio = 0;         // the slope asked for, in display units per step of X
    double IdealOffset = 0;   // C of the ideal line, before rounding
    double MaxDifference = 0; // largest |firmware's Y - ideal line| over X = 0..1023
};

// One point keeps C and scales the slope; two points give slope and C. Refusals name the cause.
TRefusalOr<TCalibration> Calibrate(const TFormula& current, const TReading& first,
                                   const std::optional<TReading>& second = std::nullopt);

// The same from the texts of the four fields; the second pair may be left blank.
TRefusalOr<TCalibration> CalibrateTexts(const TFormula& current, std::string_view shown,
                                        std::string_view wanted, std::string_view shown2,
                                        std::string_view wanted2);

// A in 1..31 and B in 1..65535 with A/B nearest to the ratio; on a tie the smaller A.
std::pair<int, int> NearestFraction(double ratio);

// Largest distance, over X = 0..1023, between what the firmware shows and ratio*X + offset.
double LargestDifference(const TFormula& formula, double ratio, double offset);

// "A=1, B=2, C=0; отклонение до 0,5 ед. мл. разряда", in the current language. Refusals come in it too.
std::string CalibrationSummary(const TCalibration& calibration);
