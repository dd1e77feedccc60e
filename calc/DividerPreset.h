#pragma once

#include "CalcTypes.h"
#include "Formula.h"
#include "RefusalOr.h"

#include <string_view>

#include <string>
#include <vector>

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

// Who reads the preset's notes: the window points to its divider dialog, the tool to its command.
enum TPresetReader
{
    prWindow,
    prTool
};

// What the approximate caption does not say, in the current language; each empty where it does
// not apply, and all of them for 0 V, which the preset refuses.
struct TPresetNotes
{
    // That the caption's values mean nothing: 5 V and below, where no divider is needed, or a
    // negative voltage, which the input cannot take.
    std::string Meaningless;
    // The divider dialog's danger line, above 60 V.
    std::string TouchDanger;
    // That one 0,25 W R1 would break the divider designer's rules and must be split.
    std::string SplitR1;
};
TPresetNotes PresetNotes(int maxVoltage, TPresetReader reader);
