#pragma once

#include "CalcTypes.h"
#include "Formula.h"

// Formula values and approximate divider resistors for a maximum input voltage in volts.
// Throws TDivisionByZero for 0.
TDividerPreset DividerPreset(int maxVoltage);

// A, B and C as "=" leaves them in the formula's fields, which bring a negative B to 0.
TFormula HeldFormula(const TDividerPreset& preset);
