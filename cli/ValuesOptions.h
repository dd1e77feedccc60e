#pragma once

// The VALUES options shared by text, eeprom and patch: one option per field of the window, each
// starting at the field's initial value. A value the field could not hold is a usage error here,
// where the window would clamp it.

#include "CalcTypes.h"
#include "Fields.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace CLI {
class App;
class Validator;
} // namespace CLI

// The options as typed, one a field (a pair's at its first field), empty where not given; the
// validators have checked them before anything reads them.
struct TValuesOptions
{
    std::array<std::string, FieldCount> Typed;
    std::string Voltage; // empty: no divider preset
};

// What --voltage means to a command.
enum TVoltageOption
{
    voPreset, // A, B and C as "=" gives them, instead of -a, -b, -c
    voDesign  // required: the voltage a divider and the display's formula are designed for;
              // -a, -b, -c may stand beside it
};

void AddValuesOptions(CLI::App& command, TValuesOptions& values, TVoltageOption voltage = voPreset);
// --force: a hex file is written even with a block the firmware cannot run.
void AddForceOption(CLI::App& command, bool& force);

// A whole number within low..high; the message names the range.
CLI::Validator WholeNumberIn(int low, int high);
// A whole number from low up; the message names no type's limit.
CLI::Validator WholeNumberFrom(int low);
// A whole number of volts, of any sign.
CLI::Validator WholeVolts();

// The value of a whole number that a validator has accepted.
int CheckedWholeNumber(const std::string& text);

// "FIRST:SECOND", two whole numbers within low..high each; nothing for any other text.
std::optional<std::pair<int, int>> SplitPair(const std::string& text, int low, int high);
// The same as a validator; need: what its message asks for.
CLI::Validator PairIn(int low, int high, const std::string& need);

// What the window's fields would hold, the divider preset applied as "=" applies it. Throws
// TRefusal for a voltage of 0.
TCalcInput InputFromOptions(const TValuesOptions& values, TNumberBase base);

// The preset's approximate resistor values on standard error, where --voltage gave the formula;
// they go with the block's text, as they go with the panels in the window. Its notes follow.
void ShowResistorCaption(const TValuesOptions& values);
// What the window says under the formula of the preset, on standard error: the danger above 60 V,
// an R1 to split, values that mean nothing. Every command that takes the preset's --voltage says it.
void ShowPresetNotes(const TValuesOptions& values);

// Throws the core's refusal of the values, naming the option where the window's words name none.
[[noreturn]] void RefuseValues(std::string refusal, const TCalcInput& input);

enum TBlockUse
{
    buShown,         // text and the like: the window's scale warnings on standard error
    buWrittenForChip // a hex file: a block the firmware cannot run (B = 0, a full scale above
                     // 999, a blink range upside down) is refused, unless forced
};

// The block as "Рассчитать" lays it out, the warnings of the window's scale line going to
// standard error. Throws TRefusal with the window's message, and for a chip's block with what
// the firmware could not run.
TParamBlock CalculateBlock(const TCalcInput& input, TBlockUse use = buShown);

// The VALUES options that give the same block again, on one line without its end.
std::string FormatValuesOptions(const TCalcInput& input);
