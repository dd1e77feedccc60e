/*
 * Checks the texts and warnings worked out for the display formula X·A/B + C as the input X runs
 * from 0 to 1023. A formula goes through DescribeScale, whose result gives the text, the warnings
 * and whether the scale is defined; faults of a finished block are read back from its cells by
 * BlockFaults. The expected words are Russian by default, and the language is state shared by the
 * whole process. Tests on the InEnglish fixture switch it for their own duration, and its TearDown
 * puts Russian back for the tests that follow.
 */
#include "FormulaScale.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

namespace {

// One formula, as {A, B, C}, with the whole text expected of it. The name labels a failing row,
// since the Russian texts differ little from one another.
struct ScaleCase
{
    const char* name;
    TFormula formula;
    const char* text;
    // Counted apart from the text, so that two warnings run together into one entry would still
    // fail although the joined text is the same.
    std::size_t warnings;
};

// The end values are cut to whole numbers, not rounded: 1023·10/20 is 511.5 and shows as 511. Rows
// sit on both sides of a limit: 1023 - 24 = 999 gives no warning, 1023 - 23 = 1000 does. A of 32
// is warned of for its product even where B brings the result back to 511. With B of 0 there is no
// scale to describe, so that one fault stands alone, whatever A and C are.
const ScaleCase Cases[] = {
    {"50 V preset", {10, 20, 0}, "При X=0 будет 0, при X=1023 — 511, шаг 0,5.", 0},
    {"thirds", {1, 3, 100}, "При X=0 будет 100, при X=1023 — 441, шаг 0,333.", 0},
    {"smallest step", {1, 65535, -5}, "При X=0 будет -5, при X=1023 — -5, шаг 0,0000153.", 0},
    {"A of 0",
     {0, 7, 12},
     "При X=0 будет 12, при X=1023 — 12, шаг 0. A = 0: индикатор покажет C при любом входе!",
     1},
    {"A of 0 and a large C",
     {0, 1, 1000},
     "При X=0 будет 1000, при X=1023 — 1000, шаг 0. A = 0: индикатор покажет C при любом входе! Полная "
     "шкала больше 999: на индикаторе только три цифры!",
     2},
    {"A and B of 0", {0, 0, 0}, "B = 0: прошивка будет делить на ноль!", 1},
    {"full scale 999", {1, 1, -24}, "При X=0 будет -24, при X=1023 — 999, шаг 1.", 0},
    {"full scale 1000",
     {1, 1, -23},
     "При X=0 будет -23, при X=1023 — 1000, шаг 1. Полная шкала больше 999: на индикаторе только три "
     "цифры!",
     1},
    {"largest A",
     {31, 1, 0},
     "При X=0 будет 0, при X=1023 — 31713, шаг 31. Полная шкала больше 999: на индикаторе только три "
     "цифры!",
     1},
    {"A of 32",
     {32, 64, 0},
     "При X=0 будет 0, при X=1023 — 511, шаг 0,5. A больше 31: произведение X·A переполнится!",
     1},
    {"B of 0", {10, 0, 0}, "B = 0: прошивка будет делить на ноль!", 1},
    {"B of 0 and a large C", {10, 0, 5000}, "B = 0: прошивка будет делить на ноль!", 1},
    {"fields at their limits",
     {65535, 1, 32767},
     "При X=0 будет 32767, при X=1023 — 67075072, шаг 65535. A больше 31: произведение X·A "
     "переполнится! Полная шкала больше 999: на индикаторе только три цифры!",
     2},
};

TEST(FormulaScale, DescribesTheWholeInputRange)
{
    for (const auto& c : Cases) {
        const TFormulaScale scale = DescribeScale(c.formula);
        EXPECT_EQ(ScaleText(scale), c.text) << c.name;
        EXPECT_EQ(scale.Warnings.size(), c.warnings) << c.name;
        // A zero divisor by itself makes the scale undefined; A of 0 only makes it flat, and the
        // product and full-scale warnings leave it defined too.
        EXPECT_EQ(scale.Defined, c.formula.Divisor != 0) << c.name;
    }
}

using FormatDecimalInEitherLanguage = InEnglish;

// Every number shown has the language's mark; nothing else about it changes.
TEST_F(FormatDecimalInEitherLanguage, TheLanguagesMark)
{
    struct Case
    {
        double value;
        int decimals;
        const char* russian;
        const char* english;
    };
    // Trailing zeros go, so 1.0 to two decimals is "1". A negative value that rounds to zero loses
    // its minus: -0.0001 to two decimals is "0", not "-0".
    const Case cases[] = {
        {0.5, 1, "0,5", "0.5"},
        {1.07, 2, "1,07", "1.07"},
        {1.0, 2, "1", "1"},
        {-2.5, 1, "-2,5", "-2.5"},
        {1234.5, 1, "1234,5", "1234.5"},
        {0.0000153, 7, "0,0000153", "0.0000153"},
        {-0.0001, 2, "0", "0"},
        {0.25, 0, "0", "0"},
    };
    for (const Case& c : cases) {
        // Set on every pass: the fixture starts in English and the previous row ended in English.
        SetLanguage(TLanguage::Russian);
        EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.russian) << c.value;
        SetLanguage(TLanguage::English);
        EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.english) << c.value;
    }
}

// The block's faults: its formula's, then the blink range's, read from the cells the firmware
// reads. A low bound equal to the high one still leaves that one value steady.
TEST(FormulaScale, BlockFaultsTakeInTheBlinkRange)
{
    const std::string divides = "B = 0: прошивка будет делить на ноль!";
    // Lays the words out by hand rather than through BuildParamBlock, so the test fixes which
    // cells are read: A at 0, B at 2, C at 4 and the blink bounds at 8 and 10. Cells not put here
    // stay zero from the initializer.
    const auto block = [](TFormula f, int low, int high) {
        TParamBlock b{};
        // High byte first: 500 is 0x01F4 and becomes 01 F4. The casts keep the low eight bits,
        // which also gives a negative C its two's complement form.
        const auto put = [&](std::size_t at, int word) {
            b.Cells[at] = std::uint8_t(word >> 8);
            b.Cells[at + 1] = std::uint8_t(word);
        };
        put(0, f.Multiplier);
        put(2, f.Divisor);
        put(4, f.Offset);
        put(8, low);
        put(10, high);
        return b;
    };
    struct Case
    {
        TFormula formula;
        int low, high;
        std::vector<std::string> faults;
    };
    // The bounds 100:100 pass and 101:100 fail, so equality is on the accepted side. The last row
    // has both faults, and the vector comparison fixes their order.
    const Case cases[] = {
        {{10, 20, 0}, 0, 999, {}},
        {{10, 20, 0}, 100, 100, {}},
        {{10, 20, 0},
         500,
         100,
         {"Нижняя граница мигания 500 выше верхней 100: индикатор будет мигать всегда!"}},
        {{10, 20, 0}, 999, 0, {"Нижняя граница мигания 999 выше верхней 0: индикатор будет мигать всегда!"}},
        {{10, 0, 0}, 0, 999, {divides}},
        {{10, 0, 0},
         101,
         100,
         {divides, "Нижняя граница мигания 101 выше верхней 100: индикатор будет мигать всегда!"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockFaults(block(c.formula, c.low, c.high)), c.faults) << c.low << ":" << c.high;
    EXPECT_EQ(BlinkRangeFault(0, 999), "");
}

using FormulaScaleInEnglish = InEnglish;

TEST_F(FormulaScaleInEnglish, DescribesTheWholeInputRange)
{
    const std::pair<TFormula, const char*> cases[] = {
        {{10, 20, 0}, "X=0 gives 0, X=1023 gives 511, step 0.5."},
        {{1, 65535, -5}, "X=0 gives -5, X=1023 gives -5, step 0.0000153."},
        {{0, 1, 1000},
         "X=0 gives 1000, X=1023 gives 1000, step 0. A = 0: the display will show C for any input! Full "
         "scale above 999: the display has only three digits!"},
        {{32, 64, 0}, "X=0 gives 0, X=1023 gives 511, step 0.5. A above 31: the product X·A will overflow!"},
        {{10, 0, 0}, "B = 0: the firmware will divide by zero!"},
    };
    for (const auto& [formula, text] : cases)
        EXPECT_EQ(ScaleText(DescribeScale(formula)), text) << text;
}

} // namespace
