#pragma once

#include "CalcTypes.h"

// The values the window shows after "=" for 50 V with every other field at its initial value.
inline TCalcInput WorkedExample(TNumberBase base)
{
    TCalcInput in;
    in.Multiplier = 10;
    in.Divisor = 20;
    in.UpdateCycles = 200;
    in.BlinkHigh = 999;
    in.SmoothText = "0,100";
    in.JumpSmoothText = "0,750";
    in.JumpThreshold = 5;
    in.StepText = "00,5";
    in.Base = base;
    return in;
}
