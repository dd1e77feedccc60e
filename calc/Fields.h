#pragma once

// Every fact of the values a user sets, in one row a field: what the window's control holds, its
// initial value and the value its option box writes when unticked, the masked fields' shape, where
// the block keeps it, the command line's option and the texts that name it. The window, the
// command line, the block read back and the model all read them here.

#include "CalcTypes.h"
#include "Language.h"
#include "RefusalOr.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

enum class TFieldKey
{
    fkMultiplier,
    fkDivisor,
    fkOffset,
    fkUpdate,
    fkBlinkLow,
    fkBlinkHigh,
    fkSmoothK,
    fkJumpK,
    fkJumpThreshold,
    fkStep
};
using enum TFieldKey;

// The check box that switches a field off; a box is off when all its fields hold their Off.
enum class TOptionBox
{
    obNone,
    obBlink,  // CheckBox1
    obSmooth, // CheckBox2
    obJump,   // CheckBox3
    obStep    // CheckBox4
};
using enum TOptionBox;

// Digits before and after the decimal mark of a masked field; none before for a whole number.
struct TMaskShape
{
    int Whole = 0;
    int Fraction = 0;
};

struct TFieldFacts
{
    TFieldKey Key;
    const char* Control;           // the window's control, "SpinEdit1"
    const char* Option;            // the command line's long option; a pair of fields shares one
    char ShortOption;              // or 0
    int Min, Max;                  // what the control holds, in its last decimal (9,999 is 9999)
    int Default;                   // the window's initial value
    TOptionBox Box;                // obNone: always on
    int Off;                       // what the unticked box writes
    int ValidMin;                  // what a block read back may hold for the calculation to take
    int ValidMax;                  //   it; outside, it is refused with the field's Caption
    TMaskShape Mask;               // {0, 0}: a whole number in a spin field
    std::size_t Cell;              // the first of its word's two cells, high byte first
    TTranslation Caption;          // its name in the words of a refusal
    TTranslation Help;             // the option's help: %1..%4 its range, initial and off
                                   //   values, %5 the off value of the other field of its box
    int TCalcInput::*Number;       // a whole number field, or
    std::string TCalcInput::*Text; //   the text of a masked one, as the calculation reads it
    std::uint16_t TCheckedValues::*Checked; // the word CheckInput makes of the text

    constexpr bool IsMasked() const { return Mask.Whole > 0; }
    // A masked field's value is its text times Scale(): 1000 for d,ddd, 10 for dd,d.
    constexpr int Scale() const
    {
        int scale = 1;
        for (int i = 0; i < Mask.Fraction; ++i)
            scale *= 10;
        return scale;
    }
};

constexpr std::size_t FieldCount = 10;

// In the order of TCalcInput, which is also the window's order of the tabs.
// clang-format off
inline constexpr std::array<TFieldFacts, FieldCount> FieldTable = {{
    {.Key = fkMultiplier, .Control = "SpinEdit1", .Option = "multiplier", .ShortOption = 'a',
     .Min = 0, .Max = 65535, .Default = 0, .Box = obNone, .Off = 0,
     .ValidMin = 0, .ValidMax = 65535, .Mask = {}, .Cell = 0,
     .Caption = {"A", "A"},
     .Help = {"A формулы Y = X*A/B + C, %1..%2 (%3)",
              "A of the formula Y = X*A/B + C, %1..%2 (%3)"},
     .Number = &TCalcInput::Multiplier, .Text = nullptr, .Checked = nullptr},
    {.Key = fkDivisor, .Control = "SpinEdit2", .Option = "divisor", .ShortOption = 'b',
     .Min = 0, .Max = 65535, .Default = 0, .Box = obNone, .Off = 0,
     .ValidMin = 0, .ValidMax = 65535, .Mask = {}, .Cell = 2,
     .Caption = {"B", "B"},
     .Help = {"B формулы, %1..%2 (%3)",
              "B of the formula, %1..%2 (%3)"},
     .Number = &TCalcInput::Divisor, .Text = nullptr, .Checked = nullptr},
    {.Key = fkOffset, .Control = "SpinEdit3", .Option = "offset", .ShortOption = 'c',
     .Min = -32768, .Max = 32767, .Default = 0, .Box = obNone, .Off = 0,
     .ValidMin = -32768, .ValidMax = 32767, .Mask = {}, .Cell = 4,
     .Caption = {"C", "C"},
     .Help = {"C формулы, %1..%2 (%3)",
              "C of the formula, %1..%2 (%3)"},
     .Number = &TCalcInput::Offset, .Text = nullptr, .Checked = nullptr},
    {.Key = fkUpdate, .Control = "SpinEdit4", .Option = "update", .ShortOption = 0,
     .Min = 0, .Max = 32767, .Default = 200, .Box = obNone, .Off = 200,
     .ValidMin = 0, .ValidMax = 32767, .Mask = {}, .Cell = 6,
     .Caption = {"Обновление", "Update period"},
     .Help = {"период обновления в циклах, %1..%2 (%3)",
              "update period in cycles, %1..%2 (%3)"},
     .Number = &TCalcInput::UpdateCycles, .Text = nullptr, .Checked = nullptr},
    {.Key = fkBlinkLow, .Control = "SpinEdit5", .Option = "blink", .ShortOption = 0,
     .Min = 0, .Max = 999, .Default = 0, .Box = obBlink, .Off = 0,
     .ValidMin = 0, .ValidMax = 999, .Mask = {}, .Cell = 8,
     .Caption = {"Мигание, нижняя граница", "Blinking, lower bound"},
     .Help = {"границы мигания, %1..%2 каждая (%4:%5 - мигание выключено)",
              "blink range bounds, %1..%2 each (%4:%5 - blinking off)"},
     .Number = &TCalcInput::BlinkLow, .Text = nullptr, .Checked = nullptr},
    {.Key = fkBlinkHigh, .Control = "SpinEdit6", .Option = "blink", .ShortOption = 0,
     .Min = 0, .Max = 999, .Default = 999, .Box = obBlink, .Off = 999,
     .ValidMin = 0, .ValidMax = 999, .Mask = {}, .Cell = 10,
     .Caption = {"Мигание, верхняя граница", "Blinking, upper bound"},
     .Help = {},
     .Number = &TCalcInput::BlinkHigh, .Text = nullptr, .Checked = nullptr},
    {.Key = fkSmoothK, .Control = "MaskEdit1", .Option = "k", .ShortOption = 0,
     .Min = 0, .Max = 9999, .Default = 100, .Box = obSmooth, .Off = 1000,
     .ValidMin = 1, .ValidMax = 1000, .Mask = {1, 3}, .Cell = 16,
     .Caption = {"Пропорциональное, коэффициент", "Proportional, coefficient"},
     .Help = {"пропорциональный коэффициент скругления (%3; %4 - выключено)",
              "proportional smoothing coefficient (%3; %4 - off)"},
     .Number = nullptr, .Text = &TCalcInput::SmoothText, .Checked = &TCheckedValues::SmoothK},
    {.Key = fkJumpK, .Control = "MaskEdit2", .Option = "jump-k", .ShortOption = 0,
     .Min = 0, .Max = 9999, .Default = 750, .Box = obJump, .Off = 1000,
     .ValidMin = 1, .ValidMax = 1000, .Mask = {1, 3}, .Cell = 18,
     .Caption = {"Для больших перепадов, коэффициент", "Proportional for large jumps, coefficient"},
     .Help = {"коэффициент для больших перепадов (%3; %4 с порогом %5 - выключено)",
              "coefficient for large jumps (%3; %4 with threshold %5 - off)"},
     .Number = nullptr, .Text = &TCalcInput::JumpSmoothText, .Checked = &TCheckedValues::JumpK},
    {.Key = fkJumpThreshold, .Control = "SpinEdit7", .Option = "jump-threshold", .ShortOption = 0,
     .Min = 0, .Max = 999, .Default = 5, .Box = obJump, .Off = 999,
     .ValidMin = 0, .ValidMax = 999, .Mask = {}, .Cell = 20,
     .Caption = {"Для больших перепадов, шаг", "Proportional for large jumps, step"},
     .Help = {"порог больших перепадов, %1..%2 (%3)",
              "threshold of large jumps, %1..%2 (%3)"},
     .Number = &TCalcInput::JumpThreshold, .Text = nullptr, .Checked = nullptr},
    {.Key = fkStep, .Control = "MaskEdit4", .Option = "step", .ShortOption = 0,
     .Min = 0, .Max = 999, .Default = 5, .Box = obStep, .Off = 0,
     .ValidMin = 0, .ValidMax = 999, .Mask = {2, 1}, .Cell = 22,
     .Caption = {"Ступенчатое, шаг", "Stepped, step"},
     .Help = {"шаг ступенчатого скругления (%3; %4 - выключено)",
              "step of stepped smoothing (%3; %4 - off)"},
     .Number = nullptr, .Text = &TCalcInput::StepText, .Checked = &TCheckedValues::StepTenths},
}};
// clang-format on

constexpr bool FieldTableInOrder()
{
    for (std::size_t i = 0; i < FieldTable.size(); ++i)
        if (static_cast<std::size_t>(FieldTable[i].Key) != i ||
            (FieldTable[i].Number == nullptr) == (FieldTable[i].Text == nullptr))
            return false;
    return true;
}
static_assert(FieldTableInOrder(), "one row per key, in the keys' order, each a number or a text");

constexpr const TFieldFacts& Field(TFieldKey key)
{
    return FieldTable[static_cast<std::size_t>(key)];
}

// The value as the field shows it, with the language's mark: "5", "-3", "0,100", "05,0".
std::string FieldText(const TFieldFacts& field, int value);
// A masked field's mask for the window: "!0\,099;1;_" for d,ddd, "!90\,0;1;_" for dd,d.
std::string FieldMask(const TFieldFacts& field);
// The command line's word for a value of the field: "N", or the mask's shape, "D,DDD".
std::string FieldValueName(const TFieldFacts& field);
// The option's help in the current language, with its values filled in.
std::string FieldHelp(const TFieldFacts& field);

// A value typed as text, as the command line and a web page take it: a whole number within the
// field's range, or a masked field's digits with a comma or a point, the mark and what follows
// it optional ("0,1", "0.1", "5" for 05,0). The refusal says what the field needs, in the current
// language.
TRefusalOr<int> ReadFieldValue(const TFieldFacts& field, std::string_view text);
// "LOW:HIGH", the two values of a pair of fields such as the blink bounds.
TRefusalOr<std::pair<int, int>> ReadFieldPair(const TFieldFacts& first, const TFieldFacts& second,
                                              std::string_view text);

// One value per field, in units of the last decimal.
using TFieldValues = std::array<int, FieldCount>;
// The window's initial values.
TFieldValues DefaultFieldValues();
// What the window's fields would hold with these values.
TCalcInput InputOfValues(const TFieldValues& values, TNumberBase base);

// Whether the option box is ticked for these values: it is unticked only when every field of it
// holds its Off.
bool BoxOn(TOptionBox box, const TFieldValues& values);
