#pragma once

// The inputs of the display model: a step of X with optional noise, or readings from a text.

#include "DisplayModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

constexpr int DefaultModelUpdates = 80;
constexpr int StepAfter = 5; // updates at X0 before the first one at X1

struct TStepSignal
{
    int X0 = 200;
    int X1 = 800;
    int Noise = 0; // +-counts added to every update
    std::uint32_t Seed = 1;
    int Updates = DefaultModelUpdates;
};

// X of each update, the noise kept within 0..1023. The same seed gives the same noise on every
// platform, so a picture can be made again.
std::vector<int> StepInputs(const TStepSignal& signal, bool withNoise = true);

// Settling from the step without its noise, to the New of X1; the spread from the step with its
// noise, the signal the picture shows.
TModelSummary SummarizeStep(const TModelSettings& settings, const TStepSignal& signal);

// Readings as a whole run: settling from the first update to the New of the last reading.
TModelSummary SummarizeReadings(const std::vector<TModelUpdate>& run);

struct TReadingsError
{
    int Line = 0; // 1-based; 0 when the fault is the whole text
    std::string Message;
};

// One X in 0..1023 per line; blanks around it and blank lines are allowed, the lines as any
// editor leaves them (TTextLines).
std::variant<std::vector<int>, TReadingsError> ParseReadings(std::string_view text);
