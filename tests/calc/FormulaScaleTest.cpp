#include "FormulaScale.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase
{
    const char* name;
    TFormula formula;
    const char* text;
    std::size_t warnings;
};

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
        EXPECT_EQ(scale.Defined, c.formula.Divisor != 0) << c.name;
    }
}

} // namespace
