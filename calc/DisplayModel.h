#pragma once

// What the firmware puts on the display, update by update, for a sequence of inputs X: the
// formula's value New, the averaged value, the shown value after the stepped rounding, and
// whether the display blinks. It takes the values that CheckInput accepted; a switched-off
// option carries its neutral value and so changes nothing. Firmware 4 has no rounding at all:
// it shows New on every update.

#include "CalcTypes.h"
#include "Fields.h"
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

enum class TFirmware
{
    fw4, // PIC16F676: the formula's value on every update, the blink range
    fw5  // PIC16F688: the three rounding options as well
};
using enum TFirmware;

struct TModelSettings
{
    TFormula Formula; // B is not 0
    // Each option at the value its unticked box writes.
    int SmoothK = Field(fkSmoothK).Off;             // thousandths, 1..1000
    int JumpK = Field(fkJumpK).Off;                 // thousandths, 1..1000
    int JumpThreshold = Field(fkJumpThreshold).Off; // display units
    int StepTenths = Field(fkStep).Off;             // tenths of a display unit
    int BlinkLow = Field(fkBlinkLow).Off;
    int BlinkHigh = Field(fkBlinkHigh).Off;
    TFirmware Firmware = fw5;
};

// The same settings with every rounding option at the value its unticked box writes.
TModelSettings WithoutRounding(TModelSettings settings);

struct TModelUpdate
{
    int X = 0;
    std::int64_t New = 0;
    std::int64_t AveragedMicro = 0; // Averaged in millionths
    std::int64_t Shown = 0;
    bool Blinking = false;
    bool Jump = false; // the change passed the threshold, so the large-jump K was used

    double Averaged() const { return double(AveragedMicro) / ModelUnit; }
};

// CheckInput's refusal, or B = 0, which the firmware would divide by. Conversion errors throw
// TConvertError, as CheckInput's do.
TRefusalOr<TModelSettings> CheckModelInput(const TCalcInput& input);

// One row per X, each X in 0..1023.
std::vector<TModelUpdate> RunDisplayModel(const TModelSettings& settings, const std::vector<int>& inputs);

// Shown of the update after rounding half away from zero, the rule of every rounding here.
std::int64_t RoundMicro(std::int64_t micro);

// Shown once the display has come to rest with X held at `x` after the run: the averaged value
// moves by ever smaller amounts until a move rounds to nothing. The run is not empty.
std::int64_t RestingShown(const TModelSettings& settings, const std::vector<TModelUpdate>& run, int x);

// What a run shows once it has settled. The settling is measured on the run without noise, the
// rest on the run with it, from the settling on.
struct TModelSummary
{
    std::int64_t Target = 0;          // the formula's value where the signal ends
    std::int64_t Final = 0;           // where the display comes to rest without noise
    std::optional<int> SettleUpdates; // counted from the move as 1: Shown is Final from then on;
                                      // none: not within the run
    int Measured = 0;                 // updates from the settling to the end
    int OnFinal = 0;                  // of those, the ones that show Final
    std::int64_t Lowest = 0;          // Shown over those updates
    std::int64_t Highest = 0;
};

// clean: the run without noise; noisy: the same with its noise (the clean one again when there is
// none); from: the first update after the signal moved.
TModelSummary SummarizeRuns(const std::vector<TModelUpdate>& clean, const std::vector<TModelUpdate>& noisy,
                            std::size_t from, std::int64_t target, std::int64_t final);

// A run's summary beside that of the same inputs without rounding, whose gap is what the
// options do.
struct TModelSummaries
{
    TModelSummary Rounded;
    std::optional<TModelSummary> Plain; // none for firmware 4, which does not round
    bool NoiseLeftOut = false;          // the settling is that of the signal without its noise
};

// "Установление без шума: 17 обновлений (3400 циклов) до 400; без скругления — 1 обновление
// (200 циклов)."; cycles only when updateCycles > 0. Both summaries are in the current language.
std::string SettleText(const TModelSummaries& summaries, int updateCycles, std::size_t updates);
// "После установления: 92 % обновлений на 400 (69 из 75), разброс 2 (от 399 до 401); без
// скругления — 35 % обновлений на 400 (26 из 75), разброс 3 (от 398 до 401)."
std::string SpreadText(const TModelSummaries& summaries);

// Of the Russian words for 1, 3 and 5 of a thing, the one that agrees with n: отсчёт, отсчёта,
// отсчётов. In English the table's translation of one (n is 1 or -1) or of many, so these two
// need their entries there.
std::string CountedWord(std::int64_t n, const char* one, const char* few, const char* many);
// n and its word: "3 отсчёта", "3 counts".
std::string Counted(std::int64_t n, const char* one, const char* few, const char* many);
