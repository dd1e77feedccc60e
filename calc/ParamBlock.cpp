#include "ParamBlock.h"

#include "TextScan.h"

namespace {

void PutWord(TParamBlock& block, std::size_t at, int value)
{
    // Bits 15..8 and 7..0 of the 16-bit two's complement form, which also covers a negative offset.
    const auto word = static_cast<std::uint16_t>(value);
    block.Cells[at] = static_cast<std::uint8_t>(word >> 8);
    block.Cells[at + 1] = static_cast<std::uint8_t>(word & 0xFF);
}

} // namespace

TParamBlock BuildParamBlock(const TCalcInput& input, const TCheckedValues& values)
{
    TParamBlock block;
    PutWord(block, 0, input.Multiplier);
    PutWord(block, 2, input.Divisor);
    PutWord(block, 4, input.Offset);
    PutWord(block, 6, input.UpdateCycles);
    PutWord(block, 8, input.BlinkLow);
    PutWord(block, 10, input.BlinkHigh);
    PutWord(block, 16, values.SmoothK);
    PutWord(block, 18, values.JumpK);
    PutWord(block, 20, input.JumpThreshold);
    PutWord(block, 22, values.StepTenths);
    return block;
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
    return {word(0), word(2), static_cast<std::int16_t>(word(4))};
}
