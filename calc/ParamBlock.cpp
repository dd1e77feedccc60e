/*
 * Converts between the calculator's fields and the firmware's block of cells, and renders a block
 * as text. Both directions walk FieldTable, so a field's cells are set in one place for writing
 * and reading alike. Reading back checks each word against its field's range, rebuilds the input
 * texts from the values, and finally passes them through CheckInput, so a block is accepted only
 * if the calculation would take it too. Rendering puts fixed text in the fill cells whatever the
 * block holds there.
 */
#include "ParamBlock.h"

#include "CheckInput.h"
#include "Fields.h"
#include "Language.h"
#include "ReadError.h"
#include "TextScan.h"

namespace {

void PutWord(TParamBlock& block, std::size_t at, int value)
{
    // Bits 15..8 and 7..0 of the 16-bit two's complement form, which also covers a negative offset.
    const auto word = static_cast<std::uint16_t>(value);
    // An offset of -3 is 0xFFFD as a word and is stored as 255, then 253.
    block.Cells[at] = static_cast<std::uint8_t>(word >> 8);
    block.Cells[at + 1] = static_cast<std::uint8_t>(word & 0xFF);
}

unsigned Word(const TParamBlock& block, std::size_t at)
{
    return (static_cast<unsigned>(block.Cells[at]) << 8) | block.Cells[at + 1];
}

// A word the field cannot hold is refused with the field, the value and where it came from.
int Checked(const TParamBlock& block, const TFieldFacts& field)
{
    const unsigned word = Word(block, field.Cell);
    // Only a field whose range goes below zero is read as signed: 0xFFFD is -3 for C but 65533 for
    // A.
    const int value = field.Min < 0 ? static_cast<std::int16_t>(word) : static_cast<int>(word);
    // These bounds can be narrower than what the control holds: a K of 0 fits its mask but is
    // refused, as its ValidMin is 1.
    if (value < field.ValidMin || value > field.ValidMax)
        throw TReadError(Fill(Tr("Поле «%1» не может принять значение %2 из ячеек %3 и %4 (допустимо %5–%6)"),
                              {Tr(field.Caption.Russian), FieldText(field, value), std::to_string(field.Cell),
                               std::to_string(field.Cell + 1), FieldText(field, field.ValidMin),
                               FieldText(field, field.ValidMax)}));
    return value;
}

// Values the calculation refuses are refused here, with its own message, before anyone shows them.
const TBlockFields& Calculable(const TBlockFields& fields)
{
    // Catches what the range of a single field lets through, such as an A above 31.
    const TRefusalOr<TCheckedValues> checked = CheckInput(fields.Input);
    if (!checked.IsAccepted())
        throw TReadError(checked.Refusal());
    return fields;
}

} // namespace

TParamBlock BuildParamBlock(const TCalcInput& input, const TCheckedValues& values)
{
    TParamBlock block;
    // A masked field's number comes from the checked words, since the input holds it only as text;
    // the other fields are taken from the input directly.
    for (const TFieldFacts& field : FieldTable)
        PutWord(block, field.Cell, field.Checked ? values.*field.Checked : input.*field.Number);
    return block;
}

TBlockFields FieldsFromBlock(const TParamBlock& block)
{
    // One cell other than 0xFF after the fill cells makes this false, and then every rounding
    // field is read and checked.
    bool erased = true;
    for (std::size_t i = FirstFillCell + FillCellCount; i < CellCount; ++i)
        erased = erased && block.Cells[i] == 0xFF;
    TFieldValues values{};
    for (const TFieldFacts& field : FieldTable) {
        // A chip for firmware 4 keeps the rounding's cells erased; the options get what switching
        // them off gives.
        const bool rounding = field.Cell >= FirstFillCell + FillCellCount;
        // Erased cells must not reach Checked: they read as 65535, above the ValidMax of each
        // rounding field, and would refuse the whole block. A, B, C, update and the blink bounds
        // are checked even then.
        values[static_cast<std::size_t>(field.Key)] = erased && rounding ? field.Off : Checked(block, field);
    }
    TBlockFields fields;
    fields.Input = InputOfValues(values, TCalcInput().Base);
    fields.BlinkOn = BoxOn(obBlink, values);
    fields.SmoothOn = BoxOn(obSmooth, values);
    fields.JumpOn = BoxOn(obJump, values);
    fields.StepOn = BoxOn(obStep, values);
    fields.RoundingErased = erased;
    // Calculable returns a reference to the local, which is copied into the result before the
    // local goes.
    return Calculable(fields);
}

std::string ByteToHex(int value)
{
    return HexDigits(static_cast<unsigned>(value) & 0xFFu, 2);
}

std::string RenderCell(std::uint8_t cell, TNumberBase base)
{
    return base == nbHex ? ByteToHex(cell) : std::to_string(cell);
}

std::string FillCell(TNumberBase base)
{
    return base == nbHex ? "00" : "0";
}

TCellTexts RenderBlock(const TParamBlock& block, TNumberBase base)
{
    TCellTexts texts;
    for (std::size_t i = 0; i < CellCount; ++i) {
        const bool fill = i >= FirstFillCell && i < FirstFillCell + FillCellCount;
        texts[i] = fill ? FillCell(base) : RenderCell(block.Cells[i], base);
    }
    return texts;
}

std::string BuildResultText(const TCellTexts& cells)
{
    std::string text;
    // Room for three digits and a blank per cell, plus CR LF.
    text.reserve(CellCount * 4 + 2);
    for (std::size_t i = 0; i < 16; ++i) {
        text += cells[i];
        text += ' ';
    }
    text += "\r\n";
    for (std::size_t i = 16; i < CellCount; ++i) {
        if (i > 16)
            text += ' ';
        text += cells[i];
    }
    return text;
}

TFormula FormulaOfBlock(const TParamBlock& block)
{
    const auto word = [&](std::size_t at) { return block.Cells[at] << 8 | block.Cells[at + 1]; };
    // Only C is sign-extended; A and B remain 0..65535.
    return {word(0), word(2), static_cast<std::int16_t>(word(4))};
}
