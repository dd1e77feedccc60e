#pragma once

// The input divider from parts one can buy: input -> R1 (n equal parts in series) -> node -> R2
// -> trimmer R3 wired as a variable resistor -> ground. The node feeds the ADC, whose full scale
// is the 5 V supply; with the preset's A and B the display shows the maximum voltage V when the
// node stands at the supply, so R2 plus R3's setting must come to R1 * 5 / (V - 5).

#include "RefusalOr.h"
#include "ResistorSeries.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TDividerOptions
{
    TESeries Series = esE24;            // for R1 and R2
    TResistorSize Size = rsQuarterWatt; // of R1's parts
};

// The choices by the names the command line and a web page take: "E12", "E24", "E96" in either
// case; "0.25", "0.5" or "1" watts, with a point or a comma. Nothing for another name.
std::optional<TESeries> SeriesNamed(std::string_view name);
std::optional<TResistorSize> ResistorSizeNamed(std::string_view name);

struct TDividerParts
{
    int R1Count = 1;
    double R1Ohms = 0; // each of R1's equal parts
    double R2Ohms = 0;
    double R3Ohms = 0; // the trimmer's whole track
};

// The parts and what they give at V, with nominal values and a 5 V supply unless said otherwise.
// What the parts break, worded by DividerWarningText with the limits from the constants below.
enum class TDividerWarning
{
    dwTouchDanger,     // above DividerTouchSafeVolts
    dwR1Volts,         // a part of R1 beyond DividerVoltsShare of its working voltage
    dwR1Watts,         // a part of R1 beyond DividerWattsShare of its power
    dwTrimmerShort,    // R3 may not reach full scale with the tolerances at their worst
    dwCoarseTrimmer,   // R3 spans more than DividerLargestSpan
    dwSourceImpedance, // the ADC sees more than DividerLargestSource
    dwMistakeCurrent   // twice the voltage drives more than DividerLargestMistakeMilliamps
};
using enum TDividerWarning;

struct TDivider
{
    double Voltage = 0; // the full scale designed for
    TDividerOptions Options;
    TDividerParts Parts;
    double FullScaleMin = 0;     // volts, the trimmer at its whole track
    double FullScaleMax = 0;     // volts, the trimmer at zero
    double Setting = 0;          // the trimmer's share of its track at V
    double VoltsPerTenth = 0;    // of full scale, moved by a tenth of the track about the setting
    double CurrentMilliamps = 0; // through the divider at V
    double R1WattsEach = 0;
    double R1VoltsEach = 0;
    // The part of R1 under the most stress with every tolerance at its worst.
    double R1WorstWattsEach = 0;
    double R1WorstVoltsEach = 0;
    double SourceOhms = 0; // what the ADC input sees: R1 in parallel with the lower arm
    // Clearances on an uncoated board: between R1's parts, and from the input and R1 to the rest.
    double R1SpacingMm = 0;
    double InputSpacingMm = 0;
    // Twice V at the input by mistake, with the node held by the clamp diode VD1: the most
    // through R1, and the most of it the diode carries.
    double MistakeMilliamps = 0;
    double ClampMilliamps = 0;
    std::vector<TDividerWarning> Warnings;
};

constexpr double DividerSupply = 5;              // volts, the ADC's full scale
constexpr double DividerSupplyTolerance = 0.05;  // of the supply
constexpr double DividerLargestSource = 10e3;    // ohms the PIC16F676/688 ADC accepts at most
constexpr double DividerTouchSafeVolts = 60;     // above this the input is dangerous to touch
constexpr double DividerTrimmerEndMargin = 0.05; // share of the track left unused at each end
constexpr int DividerLargestVoltage = 1000;
constexpr double DividerVoltsShare = 0.8;            // of a part's working voltage, at worst
constexpr double DividerWattsShare = 0.5;            // of a part's rated power, at worst
constexpr double DividerMultiTurnShare = 0.02;       // of V per tenth of the track: set with many turns
constexpr double DividerHighVolts = 150;             // above this the board's layout is part of the design
constexpr double DividerClampDrop = 0.6;             // volts across a clamp diode that conducts
constexpr double DividerLargestMistakeMilliamps = 5; // through R1 with twice V at the input

// The widest full-scale range the trimmer may cover: what the tolerances need and a little more.
double DividerLargestSpan(TESeries series);
// The clearance an uncoated board needs between conductors this many volts apart, in mm: IPC-2221's
// table 6-1 for external uncoated conductors (B2), no less than 1,25 mm.
double BoardSpacingMm(double volts);
// The creepage distance along a board's surface basic insulation needs for this working voltage,
// in mm: IEC 60664-1's creepage table for pollution degree 2 and material group III, which holds
// for any board material, at the first row at or above the volts.
double CreepageMm(double volts);

// Why no divider is designed for the voltage, in the current language: up to 5 V none is needed
// (and it says what to use instead), above 1000 V it is not done here. Empty for the rest.
std::string DividerVoltageRefusal(double voltage);

// Refuses what DividerVoltageRefusal names.
TRefusalOr<TDivider> DesignDivider(double voltage, const TDividerOptions& options = {});

// What the parts give at voltage (above 5 V), with a warning for every rule they break.
TDivider EvaluateDivider(double voltage, const TDividerOptions& options, const TDividerParts& parts);

// Whether the trimmer, its ends unused, reaches the setting for voltage with every part and the
// supply anywhere within their tolerances.
bool TrimmerReaches(double voltage, const TDividerOptions& options, const TDividerParts& parts);

// Whether a tenth of the trimmer's track moves full scale by more than 2 % of V, too much to set
// by hand with a single turn.
bool MultiTurnAdvised(const TDivider& divider);

// The report, one fact a line, lines ended by LF, in the current language; the warnings are not
// in it.
std::string DividerReport(const TDivider& divider);
// A warning as the user reads it, in the current language.
std::string DividerWarningText(const TDivider& divider, TDividerWarning warning);
// Every warning of the divider, worded, in the order found.
std::vector<std::string> DividerWarningTexts(const TDivider& divider);
// R1 as it is bought: "3 × 100 кОм", or "100 кОм" for one part ("100 kΩ" in English).
std::string R1Value(const TDividerParts& parts);
