#pragma once

#include "CalcTypes.h"
#include "Formula.h"

#include <string>
#include <vector>

// Formula values and approximate divider resistors for a maximum input voltage in volts.
// Throws TDivisionByZero for 0.
TDividerPreset DividerPreset(int maxVoltage);

// A, B and C as "=" leaves them in the formula's fields, which bring a negative B to 0.
TFormula HeldFormula(const TDividerPreset& preset);

// Who reads the preset's notes: the window points to its divider dialog, the tool to its command.
enum TPresetReader
{
    prWindow,
    prTool
};

// What the approximate caption does not say, one note each, in the current language: that its
// values mean nothing (5 V and below, where no divider is needed; a negative voltage, which the
// input cannot take), the divider dialog's danger line above 60 V, and that one 0,25 W R1 would
// break the divider designer's rules and must be split. None for 0 V, which the preset refuses.
std::vector<std::string> PresetNotes(int maxVoltage, TPresetReader reader);
