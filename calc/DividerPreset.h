#pragma once

#include "CalcTypes.h"

// Formula values and approximate divider resistors for a maximum input voltage in volts.
// Throws TDivisionByZero for 0.
TDividerPreset DividerPreset(int maxVoltage);
