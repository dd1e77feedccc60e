#pragma once

#include "CalcTypes.h"
#include "Formula.h"

#include <string>

// Lays the input and the checked words out as the firmware's block, high byte first.
TParamBlock BuildParamBlock(const TCalcInput& input, const TCheckedValues& values);

// A, B and C as the block holds them, C read back as a signed word.
TFormula FormulaOfBlock(const TParamBlock& block);

// Decimal without leading zeros, or two upper-case hex digits.
std::string RenderCell(std::uint8_t cell, TNumberBase base);

// Two upper-case hex digits of the low 8 bits of value, bits 7..4 first.
std::string ByteToHex(int value);

// The text of cells 12..15, which carry no value: "0" or "00".
std::string FillCell(TNumberBase base);

// All 24 cell texts of a block, the fill text standing in cells 12..15.
TCellTexts RenderBlock(const TParamBlock& block, TNumberBase base);

// Line 1: cells 0..15, each followed by a blank, then CR LF. Line 2: cells 16..23 joined by
// blanks, with nothing after the last.
std::string BuildResultText(const TCellTexts& cells);
