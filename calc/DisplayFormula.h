#pragma once

// The formula that makes the three digits show the input voltage itself, in the finest steps they
// can: hundredths of a volt below 10 V, tenths below 100 V, whole volts above. The divider is then
// designed for the full scale that formula needs, so that once R3 is set the display reads the
// voltage exactly.

#include "DividerDesign.h"
#include "Formula.h"

#include <string>
#include <vector>

constexpr int LargestDisplayDecimals = 2;

struct TDisplayFormula
{
    TFormula Formula;           // A and B; C is 0
    int Decimals = 0;           // digits after the display's decimal point
    int FullScale = 0;          // what the display shows at X = 1023
    bool ReachesVoltage = true; // false from 992 V up: the display stops at FullScale

    // What X = 1023 must mean at the input, in volts: the voltage the divider is designed for.
    double FullScaleVolts() const;
};

// What the display shows at X = 1023 with C = 0: floor(1023 * A / B). B must not be 0.
int FullScaleCounts(const TFormula& formula);

// For a voltage above 0: the formula whose full scale is the least at or above the voltage in the
// display's steps, no more than 999, with A at most 31; from 992 V up, the one that shows most.
TDisplayFormula DisplayFormula(int voltage);

// The divider designed for the display formula's full scale rather than the voltage itself.
struct TDisplayDivider
{
    TDisplayFormula Display;
    TDivider Divider;
};

// Refuses what DesignDivider refuses for the voltage as typed.
TRefusalOr<TDisplayDivider> DesignDisplayDivider(int voltage, const TDividerOptions& options = {});

// Where the display's decimal point goes, as the report and the build sheet say it: "после
// первой цифры", "нет".
std::string DecimalPointText(int decimals);

// The formula as one line of the report, in the current language:
// "Формула индикатора: A = 22, B = 45, C = 0; при X = 1023 — 500 (50,0 В), точка после второй цифры"
std::string DisplayFormulaLine(const TDisplayFormula& display);
// Why the formula shows less than the voltage, worded; empty while it reaches it.
std::string DisplayLimitText(const TDisplayFormula& display);

// The design as one JSON object, as the command line and a web page give it: the same keys and
// numbers in every language, the warnings, for a reader, in the current one.
std::string DisplayDividerJson(const TDisplayDivider& design);
// From 1 V to 5 V, where no divider is needed: the input's protection and the display's formula.
std::string NoDividerJson(int voltage);
