/*
 * Checks the way back from a stored 24-cell parameter block to the window's fields, and the
 * wording of refusals on that way. BlockFromText turns two lines of cells into a TParamBlock,
 * ReadBlockText does so for a whole file after telling Intel HEX from a saved text, and
 * FieldsFromBlock turns the cells into field values and ticks. Many tests start from one worked
 * block and change a word in a copy of it. A random round trip goes on through CheckInput and
 * BuildParamBlock to prove that reading loses nothing. Refusals arrive as TReadError and are
 * compared by exact message and line, in Russian except in the InEnglish tests.
 */
#include "BlockReader.h"
#include "CheckInput.h"
#include "Files.h"
#include "InEnglish.h"
#include "ParamBlock.h"
#include "PicImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Sixteen cells, a space, CR LF, then eight cells: the space before the line end belongs to the
// form being read. This text, WorkedInt and Worked must stay the same 24 values, or the tests that
// compare them fail.
const char* const WorkedHex = "00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05";
// The same cells in decimal. The fill cells 12–15 are written “0” here and “00” in the hex text,
// and that is how the two bases are told apart.
const char* const WorkedInt = "0 10 0 20 0 0 0 200 0 0 3 231 0 0 0 0 \r\n0 100 2 238 0 5 0 5";

// Fills cells from index 0 in list order. The index is not checked, so the list must not be longer
// than Cells.
TParamBlock Block(std::initializer_list<int> cells)
{
    TParamBlock block;
    std::size_t i = 0;
    // The initializer holds int, so the cast is what narrows a value to a cell; values must lie in
    // 0–255 or their upper bits are lost.
    for (int c : cells)
        block.Cells[i++] = static_cast<std::uint8_t>(c);
    return block;
}

// Words are stored high byte first: cells 10 and 11 hold 3 and 231, which is 3 × 256 + 231 = 999,
// and cells 18 and 19 hold 2 and 238, which is 750.
const TParamBlock Worked =
    Block({0, 10, 0, 20, 0, 0, 0, 200, 0, 0, 3, 231, 0, 0, 0, 0, 0, 100, 2, 238, 0, 5, 0, 5});

// Stores a 16-bit word in two neighbouring cells, high byte first: 750 is 0x02EE and becomes 2 and
// 238. The cell after “at” must exist, and bits above the sixteenth are dropped.
void PutWord(TParamBlock& block, std::size_t at, unsigned value)
{
    block.Cells[at] = static_cast<std::uint8_t>(value >> 8);
    block.Cells[at + 1] = static_cast<std::uint8_t>(value);
}

TParamBlock WorkedWith(std::size_t at, unsigned value)
{
    // Works on a copy, since Worked is shared by the tests and a change to it would leak from one
    // to the next.
    TParamBlock block = Worked;
    PutWord(block, at, value);
    return block;
}

template <typename F>
void ExpectRefusal(F&& read, const std::string& message, int line, const std::string& what)
{
    try {
        read();
        // Reached only if nothing was thrown; without it an accepted input would pass unnoticed.
        ADD_FAILURE() << "accepted: " << what;
    } catch (const TReadError& e) {
        EXPECT_EQ(e.Message(), message) << what;
        EXPECT_EQ(e.Line(), line) << what;
    }
}

TEST(BlockFromText, ReadsTheCopiedAndTheSavedTextInEitherBase)
{
    const std::string hex = WorkedHex, dec = WorkedInt;
    // Variants that must give the same 24 cells: either base, small hex digits, LF or CR alone as
    // line end, with or without the space before it, and blank lines before or after the block.
    const std::string texts[] = {
        hex,
        hex + "\r\n",
        dec,
        dec + "\r\n",
        "00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05\n",
        "00 0a 00 14 00 00 00 c8 00 00 03 e7 00 00 00 00 \n00 64 02 ee 00 05 00 05",
        dec + "\n\n",
        "\xEF\xBB\xBF" + hex, // a byte order mark, as some editors save
        "\r\n \r\n" + hex,    // blank lines before the block
        "00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r00 64 02 EE 00 05 00 05\r", // CR alone
        hex + "\r\n\x1A", // a DOS end-of-file mark
    };
    for (const auto& text : texts)
        EXPECT_EQ(BlockFromText(text).Cells, Worked.Cells) << text;
}

TEST(BlockFromText, RefusesNamingTheLine)
{
    // The fill cells settle the base for both lines: after “00” fill a “3” in cell 10 is refused
    // as hex, and after “0” fill an “EE” on the second line is refused as decimal. A decimal cell
    // has a limit on digits too, so “0200” is refused although its value would fit. Cells are
    // numbered through the block, so the fourth cell of the second line is cell 19.
    const struct
    {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 \r\n00 64 02 EE 00 05 00 05", 1,
         "Строка 1: число ячеек 15 вместо 16"},
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05 00", 2,
         "Строка 2: число ячеек 9 вместо 8"},
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n", 2,
         "Строка 2: нет второй строки с ячейками 16–23"},
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n00", 3,
         "Строка 3: лишняя строка: в тексте блока две строки"},
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 00 0 00 00 \r\n00 64 02 EE 00 05 00 05", 1,
         "Строка 1: ячейки 12–15 должны быть все «0» (десятичный вид) или все «00» (шестнадцатеричный)"},
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 1 1 1 1 \r\n00 64 02 EE 00 05 00 05", 1,
         "Строка 1: ячейки 12–15 должны быть все «0» (десятичный вид) или все «00» (шестнадцатеричный)"},
        {"00 0A 00 14 00 00 00 C8 00 00 3 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05", 1,
         "Строка 1: ячейка 10 — не две шестнадцатеричные цифры"},
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EG 00 05 00 05", 2,
         "Строка 2: ячейка 19 — не две шестнадцатеричные цифры"},
        {"0 10 0 20 0 0 0 256 0 0 3 231 0 0 0 0 \r\n0 100 2 238 0 5 0 5", 1,
         "Строка 1: ячейка 7 — не десятичное число от 0 до 255"},
        {"0 10 0 20 0 0 0 200 0 0 3 231 0 0 0 0 \r\n0 100 2 EE 0 5 0 5", 2,
         "Строка 2: ячейка 19 — не десятичное число от 0 до 255"},
        {"0 10 0 20 0 0 0 0200 0 0 3 231 0 0 0 0 \r\n0 100 2 238 0 5 0 5", 1,
         "Строка 1: ячейка 7 — не десятичное число от 0 до 255"},
        {"", 1, "Строка 1: число ячеек 0 вместо 16"},
        {"\r\n\r\n00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 \r\n00 64 02 EE 00 05 00 05", 3,
         "Строка 3: число ячеек 15 вместо 16"},
        {"\n00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 0G", 3,
         "Строка 3: ячейка 23 — не две шестнадцатеричные цифры"},
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05\n\n \nx", 5,
         "Строка 5: лишняя строка: в тексте блока две строки"},
        // Blank lines between the two: the first of them stands for the second line.
        {"00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n\n\n\n00 64 02 EE 00 05 00 05\nx", 5,
         "Строка 5: лишняя строка: в тексте блока две строки"},
        {"\n\n\n00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05\nx", 6,
         "Строка 6: лишняя строка: в тексте блока две строки"},
    };
    // Where blank lines part the two lines of cells, the second line is missing and a later line
    // is extra; the expected message shows that the extra line is reported first.
    for (const auto& c : cases)
        ExpectRefusal([&] { BlockFromText(c.text); }, c.message, c.line, c.text);
}

TEST(FieldsFromBlock, GivesWhatTheWindowShowedForTheWorkedExample)
{
    // Each word goes to its field in cell order, skipping the fill cells 12–15; the assertions
    // below follow that order.
    const TBlockFields f = FieldsFromBlock(Worked);
    EXPECT_EQ(f.Input.Multiplier, 10);
    EXPECT_EQ(f.Input.Divisor, 20);
    EXPECT_EQ(f.Input.Offset, 0);
    EXPECT_EQ(f.Input.UpdateCycles, 200);
    EXPECT_EQ(f.Input.BlinkLow, 0);
    EXPECT_EQ(f.Input.BlinkHigh, 999);
    // Coefficients are stored in thousandths, so 100 reads as 0,100 and 750 as 0,750.
    EXPECT_EQ(f.Input.SmoothText, "0,100");
    EXPECT_EQ(f.Input.JumpSmoothText, "0,750");
    EXPECT_EQ(f.Input.JumpThreshold, 5);
    // The step is stored in tenths and shown with two digits before the comma: 5 gives 00,5.
    EXPECT_EQ(f.Input.StepText, "00,5");
    // The bounds 0 and 999 together are the neutral pair, so the box stays unticked though the
    // cells hold a valid range.
    EXPECT_FALSE(f.BlinkOn);
    EXPECT_TRUE(f.SmoothOn);
    EXPECT_TRUE(f.JumpOn);
    EXPECT_TRUE(f.StepOn);
    EXPECT_FALSE(f.RoundingErased);
}

TEST(FieldsFromBlock, WordsAsTheFieldsHoldThem)
{
    TParamBlock block = Worked;
    PutWord(block, 0, 31); // the largest A the calculation takes
    PutWord(block, 2, 65535);
    // The offset is the signed word: 0x8000 is −32768 and, below, 0xFFFF is −1. The divisor is
    // read unsigned, so the same bits there give 65535.
    PutWord(block, 4, 0x8000);
    EXPECT_EQ(FieldsFromBlock(block).Input.Offset, -32768);
    PutWord(block, 4, 0xFFFF);
    const TBlockFields f = FieldsFromBlock(block);
    EXPECT_EQ(f.Input.Multiplier, 31);
    EXPECT_EQ(f.Input.Divisor, 65535);
    EXPECT_EQ(f.Input.Offset, -1);
    // The texts have a fixed width, so small values need their leading zeros: 1 gives 0,001, and a
    // step of 10 gives 01,0.
    EXPECT_EQ(FieldsFromBlock(WorkedWith(16, 1)).Input.SmoothText, "0,001");
    EXPECT_EQ(FieldsFromBlock(WorkedWith(18, 1000)).Input.JumpSmoothText, "1,000");
    EXPECT_EQ(FieldsFromBlock(WorkedWith(22, 999)).Input.StepText, "99,9");
    EXPECT_EQ(FieldsFromBlock(WorkedWith(22, 10)).Input.StepText, "01,0");
}

TEST(FieldsFromBlock, AnOptionBoxIsUntickedOnlyAtItsNeutralValues)
{
    // Leaves the lower bound at its neutral 0 and moves only the upper one, to 998, to show that
    // one bound off its neutral value is enough for the tick.
    TParamBlock blink = WorkedWith(8, 0);
    PutWord(blink, 10, 998);
    // Both words are needed to untick this box: coefficient 1000, shown as 1,000, and threshold
    // 999. The two cases that change just one of them expect it ticked.
    TParamBlock jumpOff = WorkedWith(18, 1000);
    PutWord(jumpOff, 20, 999);
    EXPECT_TRUE(FieldsFromBlock(blink).BlinkOn);
    EXPECT_TRUE(FieldsFromBlock(WorkedWith(8, 1)).BlinkOn);
    EXPECT_FALSE(FieldsFromBlock(WorkedWith(16, 1000)).SmoothOn);
    EXPECT_TRUE(FieldsFromBlock(WorkedWith(16, 999)).SmoothOn);
    EXPECT_FALSE(FieldsFromBlock(jumpOff).JumpOn);
    EXPECT_TRUE(FieldsFromBlock(WorkedWith(18, 1000)).JumpOn); // threshold 5 is not neutral
    EXPECT_TRUE(FieldsFromBlock(WorkedWith(20, 999)).JumpOn);  // nor is K 0,750
    EXPECT_FALSE(FieldsFromBlock(WorkedWith(22, 0)).StepOn);
    EXPECT_TRUE(FieldsFromBlock(WorkedWith(22, 1)).StepOn);
}

// A value a field cannot hold, or one the calculation would refuse, is refused on reading, with
// the calculation's own message for the latter: nothing is shown that "Рассчитать" then refuses.
TEST(FieldsFromBlock, RefusesAValueItsFieldCannotHold)
{
    // Compared character by character, so the line break inside must keep its order, LF before CR.
    const char* const voltageTooLarge = "Слишком большое значение\n\rнапряжения";
    // Values just past a limit sit beside far larger ones: 32 where 31 is still taken, 32768 after
    // 32767, 1001 after 1000. Zero is refused for a coefficient, whose range begins at 0,001, but
    // is valid for the threshold and the step.
    const struct
    {
        std::size_t at;
        // The raw word. The message shows it as the field would write it, so 65535 in a
        // coefficient appears as 65,535 and 1000 in the step as 100,0.
        unsigned value;
        const char* message;
    } cases[] = {
        {0, 32, voltageTooLarge},
        {0, 100, voltageTooLarge},
        {0, 65535, voltageTooLarge},
        {6, 40000, "Поле «Обновление» не может принять значение 40000 из ячеек 6 и 7 (допустимо 0–32767)"},
        {6, 32768, "Поле «Обновление» не может принять значение 32768 из ячеек 6 и 7 (допустимо 0–32767)"},
        {8, 1234,
         "Поле «Мигание, нижняя граница» не может принять значение 1234 из ячеек 8 и 9 (допустимо 0–999)"},
        {10, 1000,
         "Поле «Мигание, верхняя граница» не может принять значение 1000 из ячеек 10 и 11 (допустимо 0–999)"},
        {16, 0,
         "Поле «Пропорциональное, коэффициент» не может принять значение 0,000 из ячеек 16 и 17 (допустимо "
         "0,001–1,000)"},
        {16, 1001,
         "Поле «Пропорциональное, коэффициент» не может принять значение 1,001 из ячеек 16 и 17 (допустимо "
         "0,001–1,000)"},
        {18, 0,
         "Поле «Для больших перепадов, коэффициент» не может принять значение 0,000 из ячеек 18 и 19 "
         "(допустимо "
         "0,001–1,000)"},
        {18, 65535,
         "Поле «Для больших перепадов, коэффициент» не может принять значение 65,535 из ячеек 18 и 19 "
         "(допустимо 0,001–1,000)"},
        {20, 1000,
         "Поле «Для больших перепадов, шаг» не может принять значение 1000 из ячеек 20 и 21 (допустимо "
         "0–999)"},
        {22, 1000,
         "Поле «Ступенчатое, шаг» не может принять значение 100,0 из ячеек 22 и 23 (допустимо 00,0–99,9)"},
    };
    // The line is 0 because a block already taken apart into cells has no text lines; the message
    // names the cells instead.
    for (const auto& c : cases)
        ExpectRefusal([&] { FieldsFromBlock(WorkedWith(c.at, c.value)); }, c.message, 0, c.message);
}

TEST(FieldsFromBlock, ErasedRoundingCellsGiveTheNeutralValues)
{
    // Goes through a real hex file rather than cells made here, so FIXTURE_DIR must name the
    // directory that holds it. The file's rounding cells 16–23 must be erased, or the expectations
    // below do not hold.
    const TParamBlock block = ReadBlockText(
        ReadFileLimited(std::filesystem::path(FIXTURE_DIR) / "voltmeter676.hex", MaxHexFileSize));
    const TBlockFields f = FieldsFromBlock(block);
    EXPECT_TRUE(f.RoundingErased);
    EXPECT_EQ(f.Input.Multiplier, 31);
    EXPECT_EQ(f.Input.Offset, -100);
    EXPECT_EQ(f.Input.UpdateCycles, 1000);
    EXPECT_TRUE(f.BlinkOn);
    // Taken literally, erased cells would be refused as a coefficient of 65,535. They are replaced
    // by the neutral values 1,000, 1,000, 999 and 00,0, which also leave the three rounding boxes
    // unticked.
    EXPECT_EQ(f.Input.SmoothText, "1,000");
    EXPECT_EQ(f.Input.JumpSmoothText, "1,000");
    EXPECT_EQ(f.Input.JumpThreshold, 999);
    EXPECT_EQ(f.Input.StepText, "00,0");
    EXPECT_FALSE(f.SmoothOn);
    EXPECT_FALSE(f.JumpOn);
    EXPECT_FALSE(f.StepOn);

    // Only all eight erased counts; one written cell makes them values again.
    TParamBlock partly = block;
    // Cell 23 is the last of the eight, so the erased coefficient in cells 16 and 17 is still
    // there to be refused.
    partly.Cells[23] = 0x05;
    EXPECT_THROW(FieldsFromBlock(partly), TReadError); // K 65,535 is refused
}

// Any block the window can make: read back and calculated, it gives the same cells.
TEST(FieldsFromBlock, ReadThenCalculateGivesTheSameCells)
{
    // The fixed seed gives the same blocks on every run, so a failing round number can be
    // reproduced.
    std::mt19937 random(3);
    // Both ends are included: pick(0, 31) takes the remainder by 32 and gives 0 to 31. The ranges
    // used below are the ones the fields accept; a wider one would make FieldsFromBlock throw.
    const auto pick = [&](unsigned min, unsigned max) { return min + random() % (max - min + 1); };
    for (int round = 0; round < 5000; ++round) {
        TParamBlock block;
        PutWord(block, 0, pick(0, 31));
        PutWord(block, 2, pick(0, 65535));
        PutWord(block, 4, pick(0, 65535));
        PutWord(block, 6, pick(0, 32767));
        PutWord(block, 8, pick(0, 999));
        // A neutral value would come up by chance about once in a thousand draws, so it is forced
        // at regular rounds here and in the words below. The jump coefficient and threshold share
        // the same rounds, because they are neutral only together.
        PutWord(block, 10, round % 5 == 0 ? 999 : pick(0, 999));
        PutWord(block, 16, round % 7 == 0 ? 1000 : pick(1, 1000));
        PutWord(block, 18, round % 6 == 0 ? 1000 : pick(1, 1000));
        PutWord(block, 20, round % 6 == 0 ? 999 : pick(0, 999));
        PutWord(block, 22, round % 4 == 0 ? 0 : pick(0, 999));
        // Must come after the words above, since it overwrites cells 16–23 with the erased state.
        if (round % 11 == 0)
            for (std::size_t i = 16; i < CellCount; ++i)
                block.Cells[i] = 0xFF;
        const bool erased = round % 11 == 0;

        for (TNumberBase base : {nbInt, nbHex}) {
            // Passes through the rendered text as well as the cells, so a mismatch between writer
            // and reader shows up in either base.
            const TParamBlock read = BlockFromText(BuildResultText(RenderBlock(block, base)));
            TCalcInput in = FieldsFromBlock(read).Input;
            in.Base = base;
            const TRefusalOr<TCheckedValues> checked = CheckInput(in);
            // ASSERT leaves the test at once, so Value() is not asked of a refused input.
            ASSERT_TRUE(checked.IsAccepted()) << checked.Refusal();
            const TParamBlock again = BuildParamBlock(in, checked.Value());
            for (std::size_t i = 0; i < FirstFillCell; ++i)
                ASSERT_EQ(again.Cells[i], block.Cells[i]) << "cell " << i << " round " << round;
            // Erased cells do not come back as they were: the neutral coefficient 1000 is written
            // as 3 and 232 in place of 255 and 255. Those rounds therefore compare just the cells
            // before the fill.
            for (std::size_t i = 16; i < CellCount && !erased; ++i)
                ASSERT_EQ(again.Cells[i], block.Cells[i]) << "cell " << i << " round " << round;
        }
    }
}

// Content with NUL bytes in it, all of the literal but its terminating NUL.
template <std::size_t N> std::string Binary(const char (&bytes)[N])
{
    // The length is passed explicitly because a string built from the pointer alone would end at
    // the first NUL inside the literal.
    return std::string(bytes, N - 1);
}

// Folds the result into one string, “read” or the line and message, so that a single comparison
// checks acceptance, line and wording together.
std::string Outcome(std::string_view content)
{
    try {
        ReadBlockText(content);
        return "read";
    } catch (const TReadError& e) {
        return "line " + std::to_string(e.Line()) + ": " + e.Message();
    }
}

// A file that is plainly neither kind is told so in one sentence, whatever its name; one that is
// plainly a hex file or a saved text keeps the message that names its line.
TEST(ReadBlockText, TellsWhatIsNeitherAHexFileNorASavedText)
{
    std::string random;
    // Seeded, so the bytes are the same on every run and the expected outcome cannot change by
    // chance.
    std::mt19937 engine(19);
    for (int i = 0; i < 3000; ++i)
        random += static_cast<char>(engine());
    const std::string neither = "line 0: Это не файл Intel HEX и не сохранённый блок";
    // The border between the two sorts of refusal: a first line that begins with a colon, or that
    // looks like cells despite one too few or a mistyped one, keeps the detailed message. Numbers
    // parted by commas do not count as cells.
    const struct
    {
        const char* name;
        // A std::string, because some contents hold NUL bytes that a plain pointer would cut
        // short.
        std::string content;
        std::string outcome;
    } cases[] = {
        {"a PNG picture", Binary("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10"), neither},
        {"a program",
         Binary("\x7F"
                "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"),
         neither},
        {"random bytes", random, neither},
        {"a letter", "Здравствуйте!\nВысылаю прошивку.\n", neither},
        {"a program's text", "#include <stdio.h>\nint main() { return 0; }\n", neither},
        {"a table", "1,2,3\n4,5,6\n", neither},
        {"blank lines, then a picture", Binary("\r\n\n\x89PNG\r\n"), neither},
        {"a hex file with a broken first line", ":0100000042BC\n:00000001FF\n",
         "line 1: Строка 1: неверная контрольная сумма BC, должна быть BD"},
        {"a hex file with binary further on", Binary(":0100000042BD\n\0\x01\x02\n"),
         "line 2: Строка 2: запись должна начинаться с двоеточия"},
        {"a saved text with a cell too few",
         "00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00\n00 64 02 EE 00 05 00 05",
         "line 1: Строка 1: число ячеек 15 вместо 16"},
        {"a saved text with a mistyped cell",
         "00 0A 00 1G 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05",
         "line 1: Строка 1: ячейка 3 — не две шестнадцатеричные цифры"},
        {"only blanks", " \r\n\t\n", "line 0: Файл пуст"},
        // Empty lines of every ending before the first line and after it, each counted as a line.
        {"a hex file after empty lines", "\r\r\n\n:0100000042BC\n:00000001FF\n",
         "line 4: Строка 4: неверная контрольная сумма BC, должна быть BD"},
        {"a saved text after empty lines",
         "\n\r\n\r00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00\n00 64 02 EE 00 05 00 05",
         "line 4: Строка 4: число ячеек 15 вместо 16"},
        {"a saved text whose second line is empty",
         "\r\n00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\r\r\n",
         "line 3: Строка 3: нет второй строки с ячейками 16–23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Outcome(c.content), c.outcome) << c.name;
}

TEST(ReadBlockText, TellsAHexFileFromATextFile)
{
    EXPECT_EQ(ReadBlockText(WorkedHex).Cells, Worked.Cells);
    // Writes the block out as a hex file and reads it back. The empty line and the two spaces in
    // front must not hide the colon by which hex is recognised.
    EXPECT_EQ(ReadBlockText(std::string("\r\n  ") + WriteIntelHex(EepromImage(Worked))).Cells, Worked.Cells);
    ExpectRefusal([] { ReadBlockText(" \r\n\t"); }, "Файл пуст", 0, "blank");
    // The record's bytes 01 00 00 00 42 add up to 0x43, and the checksum brings the sum to 0x100,
    // hence BD instead of BC.
    ExpectRefusal([] { ReadBlockText(":0100000042BC\n:00000001FF"); },
                  "Строка 1: неверная контрольная сумма BC, должна быть BD", 1, "hex");
}

// Each kind of refusal of a saved text, a block's value and a file's content, worded in English,
// the decimal numbers with a point; the line, where there is one, named as in Russian.
TEST_F(InEnglish, ReadingABlockRefuses)
{
    // These three helpers return calls to be run later in the loop. They capture by copy, as their
    // parameters are gone by then; the pointers kept here refer to literals, which last for the
    // whole run.
    const auto text = [](const char* content) { return [=] { BlockFromText(content); }; };
    const auto fields = [](std::size_t at, unsigned value) {
        return [=] { FieldsFromBlock(WorkedWith(at, value)); };
    };
    const auto content = [](std::string bytes) { return [=] { ReadBlockText(bytes); }; };
    const struct
    {
        const char* name;
        std::function<void()> read;
        const char* outcome;
    } cases[] = {
        {"a cell too few", text("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 \r\n00 64 02 EE 00 05 00 05"),
         "line 1: Line 1: 15 cells instead of 16"},
        {"a cell too many",
         text("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05 00"),
         "line 2: Line 2: 9 cells instead of 8"},
        {"no second line", text("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n"),
         "line 2: Line 2: no second line with cells 16–23"},
        {"a third line",
         text("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n00"),
         "line 3: Line 3: an extra line: a block's text has two lines"},
        {"mixed fill cells",
         text("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 0 00 00 \r\n00 64 02 EE 00 05 00 05"),
         "line 1: Line 1: cells 12–15 must be all “0” (decimal) or all “00” (hex)"},
        {"a hex cell of one digit",
         text("00 0A 00 14 00 00 00 C8 00 00 3 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05"),
         "line 1: Line 1: cell 10 is not two hex digits"},
        {"a decimal cell above 255", text("0 10 0 20 0 0 0 256 0 0 3 231 0 0 0 0 \r\n0 100 2 238 0 5 0 5"),
         "line 1: Line 1: cell 7 is not a decimal number from 0 to 255"},
        {"update", fields(6, 40000),
         "line 0: The field “Update period” cannot take the value 40000 of cells 6 and 7 (allowed 0–32767)"},
        {"blink low", fields(8, 1234),
         "line 0: The field “Blinking, lower bound” cannot take the value 1234 of cells 8 and 9 (allowed "
         "0–999)"},
        {"blink high", fields(10, 1000),
         "line 0: The field “Blinking, upper bound” cannot take the value 1000 of cells 10 and 11 (allowed "
         "0–999)"},
        {"K", fields(16, 1001),
         "line 0: The field “Proportional, coefficient” cannot take the value 1.001 of cells 16 and 17 "
         "(allowed 0.001–1.000)"},
        {"jump K", fields(18, 65535),
         "line 0: The field “Proportional for large jumps, coefficient” cannot take the value 65.535 of "
         "cells "
         "18 and 19 (allowed 0.001–1.000)"},
        {"jump threshold", fields(20, 1000),
         "line 0: The field “Proportional for large jumps, step” cannot take the value 1000 of cells 20 and "
         "21 "
         "(allowed 0–999)"},
        {"step", fields(22, 1000),
         "line 0: The field “Stepped, step” cannot take the value 100.0 of cells 22 and 23 (allowed "
         "00.0–99.9)"},
        {"blank", content(" \r\n\t"), "line 0: The file is empty"},
        {"a letter", content("Dear sir,\nthe firmware is attached.\n"),
         "line 0: This is neither an Intel HEX file nor a saved block"},
        {"a hex file's refusal", content(":0100000042BC\n:00000001FF"),
         "line 1: Line 1: wrong checksum BC, should be BD"},
        {"a hex image without the block", content(":0100000042BD\n:00000001FF"),
         "line 0: The file has no cell 0 (address 0x4200)"},
    };
    for (const auto& c : cases) {
        // Stays “read” if nothing is thrown, which matches no expected outcome. Outcome() cannot
        // serve here, as it calls ReadBlockText alone and these cases use three different
        // functions.
        std::string outcome = "read";
        try {
            c.read();
        } catch (const TReadError& e) {
            outcome = "line " + std::to_string(e.Line()) + ": " + e.Message();
        }
        EXPECT_EQ(outcome, c.outcome) << c.name;
    }
}

} // namespace

// The fields' texts come back with the mark the fields and the calculation use in English; with a
// comma the calculation would refuse every block read.
TEST_F(InEnglish, FieldTextsTakeThePoint)
{
    // The same cells as in the Russian test: only the decimal mark may differ, not the digits or
    // the width.
    const TBlockFields worked = FieldsFromBlock(Worked);
    EXPECT_EQ(worked.Input.SmoothText, "0.100");
    EXPECT_EQ(worked.Input.JumpSmoothText, "0.750");
    EXPECT_EQ(worked.Input.StepText, "00.5");

    // Erased cells take their texts from the neutral values and not from the stored words, so the
    // mark is checked on that path too.
    const TBlockFields erased = FieldsFromBlock(ReadBlockText(
        ReadFileLimited(std::filesystem::path(FIXTURE_DIR) / "voltmeter676.hex", MaxHexFileSize)));
    EXPECT_EQ(erased.Input.SmoothText, "1.000");
    EXPECT_EQ(erased.Input.StepText, "00.0");
}
