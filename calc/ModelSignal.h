#pragma once

// The inputs of the display model: a signal of X, each kind showing one option best, with
// optional noise; or readings from a text.

#include "DisplayModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int DefaultModelUpdates = 80;
constexpr int StepAfter = 5;    // updates at the start before the signal moves
constexpr int SmallStep = 20;   // counts of X, about 2 % of the input's range: the smoothing by K
constexpr int RampUpdates = 40; // updates over which the slow change goes from X0 to X1

enum class TSignalKind
{
    skLargeStep, // X0, then X1: the large-jump K and the settling
    skSmallStep, // SmallStep counts below X1 (above, near 0), then X1: K alone
    skRamp,      // from X0 to X1 evenly over RampUpdates updates: the lag and the step
    skNoise      // X1 all along: what the options make of the noise
};
using enum TSignalKind;

struct TModelSignal
{
    int X0 = 200;
    int X1 = 800;
    int Noise = 0; // +-counts added to every update
    std::uint32_t Seed = 1;
    int Updates = DefaultModelUpdates;
    TSignalKind Kind = skLargeStep;
};

// The X the signal stands at before it moves.
int SignalStart(const TModelSignal& signal);

// X of each update, the noise kept within 0..1023. The same seed gives the same noise on every
// platform, so a picture can be made again.
std::vector<int> SignalInputs(const TModelSignal& signal, bool withNoise = true);

// Settling from the moment the signal moves, without its noise, to where the display comes to
// rest at X1; what it shows from then on with its noise, the signal the picture shows. Beside it
// the same without rounding (firmware 5).
TModelSummaries SummarizeSignal(const TModelSettings& settings, const TModelSignal& signal);

// Readings as a whole run: settling from the first update to where the display comes to rest
// were the last reading to stay.
TModelSummaries SummarizeReadings(const TModelSettings& settings, const std::vector<int>& readings);

// One X in 0..1023 per line; blanks around it and blank lines are allowed, the lines as any
// editor leaves them (SplitLines). The refusal names the line ("Строка 3: ...") where there is one.
TRefusalOr<std::vector<int>> ParseReadings(std::string_view text);
