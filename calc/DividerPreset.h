#pragma once

#include "CalcTypes.h"
#include "Formula.h"
#include "RefusalOr.h"

#include <string_view>

// Formula values and approximate divider resistors for a maximum input voltage in volts.
// Throws TDivisionByZero for 0.
TDividerPreset DividerPreset(int maxVoltage);

// A whole number of volts typed as text, as the command line and a web page take it, or what it
// needs, in the current language.
TRefusalOr<int> ReadVolts(std::string_view text);

// The same preset with 0 V refused in a user's words, where the window reports the division by
// zero as it is.
TRefusalOr<TDividerPreset> PresetForVoltage(int maxVoltage);

// A, B and C as "=" leaves them in the formula's fields, which bring a negative B to 0.
TFormula HeldFormula(const TDividerPreset& preset);
