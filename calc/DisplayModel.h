#pragma once

// What firmware 5 puts on the display, update by update, for a sequence of inputs X: the
// formula's value New, the averaged value, the shown value after the stepped rounding, and
// whether the display blinks. It takes the values that CheckInput accepted; a switched-off
// option carries its neutral value and so changes nothing.

#include "CalcTypes.h"
#include "Formula.h"
#include "RefusalOr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Averaged is held in millionths, so that a difference equal to the threshold or the step is
// decided as in decimal and not by a binary rounding error.
constexpr std::int64_t ModelUnit = 1000000;

struct TModelSettings
{
    TFormula Formula;        // B is not 0
    int SmoothK = 1000;      // thousandths, 1..1000
    int JumpK = 1000;        // thousandths, 1..1000
    int JumpThreshold = 999; // display units
    int StepTenths = 0;      // tenths of a display unit
    int BlinkLow = 0;
    int BlinkHigh = 999;
};

struct TModelUpdate
{
    int X = 0;
    std::int64_t New = 0;
    std::int64_t AveragedMicro = 0; // Averaged in millionths
    std::int64_t Shown = 0;
    bool Blinking = false;

    double Averaged() const { return double(AveragedMicro) / ModelUnit; }
};

// Either a refusal in words or the settings of a model; never both.
using TModelCheck = TRefusalOr<TModelSettings>;

// CheckInput's refusal, or B = 0, which the firmware would divide by. Conversion errors throw
// TConvertError, as CheckInput's do.
TModelCheck CheckModelInput(const TCalcInput& input);

// One row per X, each X in 0..1023.
std::vector<TModelUpdate> RunDisplayModel(const TModelSettings& settings, const std::vector<int>& inputs);

// Shown of the update after rounding half away from zero, the rule of every rounding here.
std::int64_t RoundMicro(std::int64_t micro);

// The update, counted from `from` as 1, from which Shown stays within +-1 of target to the end;
// none when the last update is off.
std::optional<int> SettleUpdates(const std::vector<TModelUpdate>& run, std::size_t from, std::int64_t target);

// The two summaries of a run.
struct TModelSummary
{
    std::int64_t Target = 0;          // the level the display should reach
    std::optional<int> SettleUpdates; // see SettleUpdates(); none: not within the run
    std::int64_t Lowest = 0;          // Shown from the settling on, meaningful only once settled
    std::int64_t Highest = 0;
};

// settle: the run that gives the settling (the signal without noise); spread: the run whose
// Shown is measured from the settling on (the same signal with its noise).
TModelSummary SummarizeRuns(const std::vector<TModelUpdate>& settle, const std::vector<TModelUpdate>& spread,
                            std::size_t from, std::int64_t target);

// "Установление: 18 обновлений (3600 циклов) до 400 ± 1."; cycles only when updateCycles > 0.
std::string SettleText(const TModelSummary& summary, int updateCycles, std::size_t updates);
// "Разброс после установления: 2 (от 398 до 400)."
std::string SpreadText(const TModelSummary& summary);
