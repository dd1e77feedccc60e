#pragma once

// What a formula does over the whole input range, for a line that follows the A, B, C fields.

#include "CalcTypes.h"
#include "Formula.h"

#include <cstdint>
#include <string>
#include <vector>

struct TFormulaScale
{
    bool Defined = false;              // false when B = 0: the firmware would divide by zero
    std::int64_t AtZero = 0;           // Y at X = 0
    std::int64_t AtFull = 0;           // Y at X = 1023
    double Step = 0;                   // A/B, the change of Y per step of X before truncation
    std::vector<std::string> Warnings; // empty when the formula is fit for the firmware
};

// The warnings are worded in the language current at the call.
TFormulaScale DescribeScale(const TFormula& formula);

// What keeps the firmware from running the formula as meant: B = 0, on which it divides by zero,
// and a full scale above 999, which its three digits cannot show. Empty when there is nothing;
// worded as the warnings are.
std::vector<std::string> FirmwareFaults(const TFormula& formula);

// A blink range whose low bound lies above its high bound: every value is below the one or above
// the other, so the display blinks at all of them. Empty for a sound range; worded as the warnings.
std::string BlinkRangeFault(int low, int high);

// What keeps the firmware from running the block as meant: its formula's faults, then the blink
// range's.
std::vector<std::string> BlockFaults(const TParamBlock& block);

// The values and then the warnings, in one line, in the current language.
std::string ScaleText(const TFormulaScale& scale);
