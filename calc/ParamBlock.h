#pragma once

#include "CalcTypes.h"
#include "Formula.h"

#include <string>

// Lays the input and the checked words out as the firmware's block, high byte first.
TParamBlock BuildParamBlock(const TCalcInput& input, const TCheckedValues& values);

// A, B and C as the block holds them, C read back as a signed word.
TFormula FormulaOfBlock(const TParamBlock& block);

// What the window's fields and option boxes hold for a block.
struct TBlockFields
{
    // A, B, C, update, blink bounds, threshold as numbers; K, jump K and step as the masked
    // fields' full-length texts ("0,100", "00,5"). Base is left at its default.
    TCalcInput Input;
    bool BlinkOn = false;        // unticked only for blink 0 and 999
    bool SmoothOn = true;        // unticked only for K 1,000
    bool JumpOn = true;          // unticked only for jump K 1,000 with threshold 999
    bool StepOn = true;          // unticked only for step 00,0
    bool RoundingErased = false; // cells 16..23 were all 0xFF: rounding left at neutral values
};

// The other way: a block read back. Calculating the fields again gives the same cells 0..11, and
// 16..23 unless those were erased (then the rounding options' neutral values).
// Throws TReadError naming the field and the value a field cannot hold, or with the
// calculation's own refusal of the values (an A above 31); nothing is returned then, so the
// window changes no field.
TBlockFields FieldsFromBlock(const TParamBlock& block);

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
