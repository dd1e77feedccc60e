#pragma once

#include "CalcTypes.h"
#include "Language.h"

// The values the window shows after "=" for 50 V with every other field at its initial value, the
// decimal texts with the mark of the language in use.
inline TCalcInput WorkedExample(TNumberBase base)
{
    const std::string mark(1, DecimalMark());
    TCalcInput in;
    in.Multiplier = 10;
    in.Divisor = 20;
    in.UpdateCycles = 200;
    in.BlinkHigh = 999;
    in.SmoothText = "0" + mark + "100";
    in.JumpSmoothText = "0" + mark + "750";
    in.JumpThreshold = 5;
    in.StepText = "00" + mark + "5";
    in.Base = base;
    return in;
}
