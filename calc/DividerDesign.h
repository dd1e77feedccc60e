#pragma once

// The input divider from parts one can buy: input -> R1 (n equal parts in series) -> node -> R2
// -> trimmer R3 wired as a variable resistor -> ground. The node feeds the ADC, whose full scale
// is the 5 V supply; with the preset's A and B the display shows the maximum voltage V when the
// node stands at the supply, so R2 plus R3's setting must come to R1 * 5 / (V - 5).

#include "RefusalOr.h"
#include "ResistorSeries.h"

#include <string>
#include <variant>
#include <vector>

struct TDividerOptions
{
    TESeries Series = esE24;            // for R1 and R2
    TResistorSize Size = rsQuarterWatt; // of R1's parts
};

struct TDividerParts
{
    int R1Count = 1;
    double R1Ohms = 0; // each of R1's equal parts
    double R2Ohms = 0;
    double R3Ohms = 0; // the trimmer's whole track
};

// The parts and what they give at V, with nominal values and a 5 V supply.
struct TDivider
{
    int Voltage = 0;
    TDividerOptions Options;
    TDividerParts Parts;
    double FullScaleMin = 0;     // volts, the trimmer at its whole track
    double FullScaleMax = 0;     // volts, the trimmer at zero
    double Setting = 0;          // the trimmer's share of its track at V
    double CurrentMilliamps = 0; // through the divider at V
    double R1WattsEach = 0;
    double R1VoltsEach = 0;
    double SourceOhms = 0; // what the ADC input sees: R1 in parallel with the lower arm
    std::vector<std::string> Warnings;
};

// Either the reason a voltage cannot be served or the divider; never both.
using TDividerResult = TRefusalOr<TDivider>;

constexpr double DividerSupply = 5;              // volts, the ADC's full scale
constexpr double DividerSupplyTolerance = 0.05;  // of the supply
constexpr double DividerLargestSource = 10e3;    // ohms the PIC16F676/688 ADC accepts at most
constexpr double DividerTouchSafeVolts = 60;     // above this the input is dangerous to touch
constexpr double DividerTrimmerEndMargin = 0.05; // share of the track left unused at each end
constexpr int DividerLargestVoltage = 1000;

// Refuses voltages up to 5 V (no divider needed; says what to use instead) and above 1000 V.
TDividerResult DesignDivider(int voltage, const TDividerOptions& options = {});

// What the parts give at voltage (above 5 V), with a warning for every rule they break.
TDivider EvaluateDivider(int voltage, const TDividerOptions& options, const TDividerParts& parts);

// Whether the trimmer, its ends unused, reaches the setting for voltage with every part and the
// supply anywhere within their tolerances.
bool TrimmerReaches(int voltage, const TDividerOptions& options, const TDividerParts& parts);

// The report, one fact a line, lines ended by LF; the warnings are not in it.
std::string DividerReport(const TDivider& divider);
// R1 as it is bought: "3 × 100 кОм", or "100 кОм" for one part.
std::string R1Value(const TDividerParts& parts);
