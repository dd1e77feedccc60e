#include "ParamBlock.h"

#include "CheckInput.h"
#include "Language.h"
#include "ReadError.h"
#include "TextScan.h"

namespace {

void PutWord(TParamBlock& block, std::size_t at, int value)
{
    // Bits 15..8 and 7..0 of the 16-bit two's complement form, which also covers a negative offset.
    const auto word = static_cast<std::uint16_t>(value);
    block.Cells[at] = static_cast<std::uint8_t>(word >> 8);
    block.Cells[at + 1] = static_cast<std::uint8_t>(word & 0xFF);
}

unsigned Word(const TParamBlock& block, std::size_t at)
{
    return (static_cast<unsigned>(block.Cells[at]) << 8) | block.Cells[at + 1];
}

std::string Padded(unsigned value, std::size_t width)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

// The masked fields' full-length texts, "d,ddd" for a coefficient and "dd,d" for a step, with the
// language's mark, as the fields show them and the calculation reads them.
std::string CoefficientText(unsigned thousandths)
{
    return std::to_string(thousandths / 1000) + DecimalMark() + Padded(thousandths % 1000, 3);
}
std::string StepText(unsigned tenths)
{
    return Padded(tenths / 10, 2) + DecimalMark() + std::to_string(tenths % 10);
}
std::string PlainText(unsigned value)
{
    return std::to_string(value);
}

// A word the field named cannot hold is refused with the field, the value and where it came from.
unsigned Checked(const TParamBlock& block, std::size_t at, const char* field, unsigned min, unsigned max,
                 std::string (*show)(unsigned))
{
    const unsigned value = Word(block, at);
    if (value < min || value > max)
        throw TReadError(
            Fill(Tr("Поле «%1» не может принять значение %2 из ячеек %3 и %4 (допустимо %5–%6)"),
                 {Tr(field), show(value), std::to_string(at), std::to_string(at + 1), show(min), show(max)}));
    return value;
}

// Values the calculation refuses are refused here, with its own message, before anyone shows them.
const TBlockFields& Calculable(const TBlockFields& fields)
{
    const TCheckResult checked = CheckInput(fields.Input);
    if (!checked.IsAccepted())
        throw TReadError(checked.Refusal());
    return fields;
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

TBlockFields FieldsFromBlock(const TParamBlock& block)
{
    TBlockFields fields;
    TCalcInput& in = fields.Input;
    in.Multiplier = static_cast<int>(Word(block, 0));
    in.Divisor = static_cast<int>(Word(block, 2));
    in.Offset = static_cast<std::int16_t>(Word(block, 4));
    in.UpdateCycles = static_cast<int>(Checked(block, 6, "Обновление", 0, 32767, PlainText));
    in.BlinkLow = static_cast<int>(Checked(block, 8, "Мигание, нижняя граница", 0, 999, PlainText));
    in.BlinkHigh = static_cast<int>(Checked(block, 10, "Мигание, верхняя граница", 0, 999, PlainText));
    fields.BlinkOn = !(in.BlinkLow == 0 && in.BlinkHigh == 999);

    bool erased = true;
    for (std::size_t i = 16; i < CellCount; ++i)
        erased = erased && block.Cells[i] == 0xFF;
    if (erased) {
        // A chip for firmware 4 keeps these cells erased; the options get what switching them off gives.
        fields.RoundingErased = true;
        in.SmoothText = CoefficientText(1000);
        in.JumpSmoothText = CoefficientText(1000);
        in.JumpThreshold = 999;
        in.StepText = StepText(0);
        fields.SmoothOn = fields.JumpOn = fields.StepOn = false;
        return Calculable(fields);
    }
    const unsigned smooth = Checked(block, 16, "Пропорциональное, коэффициент", 1, 1000, CoefficientText);
    const unsigned jump = Checked(block, 18, "Для больших перепадов, коэффициент", 1, 1000, CoefficientText);
    const unsigned threshold = Checked(block, 20, "Для больших перепадов, шаг", 0, 999, PlainText);
    const unsigned step = Checked(block, 22, "Ступенчатое, шаг", 0, 999, StepText);
    in.SmoothText = CoefficientText(smooth);
    in.JumpSmoothText = CoefficientText(jump);
    in.JumpThreshold = static_cast<int>(threshold);
    in.StepText = StepText(step);
    fields.SmoothOn = smooth != 1000;
    fields.JumpOn = !(jump == 1000 && threshold == 999);
    fields.StepOn = step != 0;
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
