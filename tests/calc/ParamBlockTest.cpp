/*
 * Checks how the calculator's input becomes the 24 byte cells of a parameter block and then text.
 * The path is CheckInput, BuildParamBlock, RenderBlock and BuildResultText, and the number base
 * matters only from the rendering on. Most cases start from the worked example and change one
 * field.
 */
#include "ParamBlock.h"
#include "CheckInput.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

namespace {

// Goes through the whole path from fields to text. The input has to be one that CheckInput
// accepts, because the checked values are taken without asking.
std::string ResultFor(const TCalcInput& in)
{
    const TRefusalOr<TCheckedValues> checked = CheckInput(in);
    return BuildResultText(RenderBlock(BuildParamBlock(in, checked.Value()), in.Base));
}

TEST(ParamBlock, WorkedExampleInBothBases)
{
    EXPECT_EQ(ResultFor(WorkedExample(nbHex)),
              "00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05");
    EXPECT_EQ(ResultFor(WorkedExample(nbInt)),
              "0 10 0 20 0 0 0 200 0 0 3 231 0 0 0 0 \r\n0 100 2 238 0 5 0 5");
}

struct WordCase
{
    const char* name;
    // A pointer to the member under test, so one loop can set a different field for each row.
    int TCalcInput::*field;
    int value;
    std::size_t cell;
    const char* hex;
    const char* dec;
};

// Negative offsets are stored in two's complement: -1 is FF FF and -32768 is 80 00.
const WordCase Words[] = {
    {"offset -1", &TCalcInput::Offset, -1, 4, "FF FF", "255 255"},
    {"offset -32768", &TCalcInput::Offset, -32768, 4, "80 00", "128 0"},
    {"offset 32767", &TCalcInput::Offset, 32767, 4, "7F FF", "127 255"},
    {"divisor 65535", &TCalcInput::Divisor, 65535, 2, "FF FF", "255 255"},
    {"divisor 256", &TCalcInput::Divisor, 256, 2, "01 00", "1 0"},
    {"update 32767", &TCalcInput::UpdateCycles, 32767, 6, "7F FF", "127 255"},
    {"blink high 999", &TCalcInput::BlinkHigh, 999, 10, "03 E7", "3 231"},
    {"threshold 255", &TCalcInput::JumpThreshold, 255, 20, "00 FF", "0 255"},
};

TEST(ParamBlock, WordsAreHighByteFirst)
{
    for (const auto& w : Words) {
        for (const TNumberBase base : {nbHex, nbInt}) {
            TCalcInput in = WorkedExample(base);
            in.*w.field = w.value;
            // Checked again after the field is changed, so the checked values belong to this
            // input.
            const TCellTexts texts = RenderBlock(BuildParamBlock(in, CheckInput(in).Value()), base);
            EXPECT_EQ(texts[w.cell] + " " + texts[w.cell + 1], base == nbHex ? w.hex : w.dec) << w.name;
        }
    }
}

TEST(ParamBlock, CellsRenderInEitherBase)
{
    const std::tuple<int, const char*, const char*> cells[] = {
        {0, "00", "0"}, {9, "09", "9"}, {10, "0A", "10"}, {171, "AB", "171"}, {255, "FF", "255"},
    };
    for (const auto& [byte, hex, dec] : cells) {
        EXPECT_EQ(RenderCell(static_cast<std::uint8_t>(byte), nbHex), hex);
        EXPECT_EQ(RenderCell(static_cast<std::uint8_t>(byte), nbInt), dec);
    }
    // Only the low 8 bits count.
    EXPECT_EQ(ByteToHex(0x1FE), "FE");
    EXPECT_EQ(ByteToHex(-1), "FF");
    EXPECT_EQ(FillCell(nbHex), "00");
    EXPECT_EQ(FillCell(nbInt), "0");
}

TEST(ParamBlock, FillCellsFollowTheBaseAndCarryNoValue)
{
    TCalcInput in = WorkedExample(nbInt);
    in.Multiplier = 31;
    const TParamBlock block = BuildParamBlock(in, CheckInput(in).Value());
    for (std::size_t i = FirstFillCell; i < FirstFillCell + FillCellCount; ++i)
        EXPECT_EQ(block.Cells[i], 0);
    const TCellTexts texts = RenderBlock(block, nbInt);
    for (std::size_t i = FirstFillCell; i < FirstFillCell + FillCellCount; ++i)
        EXPECT_EQ(texts[i], "0");
}

TEST(ParamBlock, ResultTextJoinsWhateverTextsItIsGiven)
{
    TCellTexts texts;
    // Texts no cell could hold show that joining neither parses nor pads them.
    for (std::size_t i = 0; i < CellCount; ++i)
        texts[i] = "c" + std::to_string(i);
    // The first row keeps a space before its CR LF, while the text ends right after the last cell,
    // with no space or line end.
    EXPECT_EQ(BuildResultText(texts), "c0 c1 c2 c3 c4 c5 c6 c7 c8 c9 c10 c11 c12 c13 c14 c15 \r\n"
                                      "c16 c17 c18 c19 c20 c21 c22 c23");
}

} // namespace
