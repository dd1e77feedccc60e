/*
 * Exercises the field table that drives the calculator's inputs: its defaults and limits, and the
 * conversions between a field's integer value and its text. Masked fields are held as scaled
 * integers, thousandths for the coefficients and tenths for the step, so FieldText inserts the
 * decimal mark and ReadFieldValue removes it. TFieldValues is indexed by the field key, and
 * InputOfValues turns such an array into a TCalcInput. The tests expect Russian text and a decimal
 * comma, except the last, which runs under the InEnglish fixture.
 */
#include "Fields.h"
#include "CheckInput.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

// The window's initial fields, as it shows them at start.
TEST(Fields, DefaultsAreTheWindowsInitialValues)
{
    const TCalcInput input = InputOfValues(DefaultFieldValues(), nbHex);
    const TCalcInput window{0, 0, 0, 200, 0, 999, "0,100", "0,750", 5, "00,5", nbHex};
    EXPECT_EQ(input, window);
    EXPECT_TRUE(CheckInput(input).IsAccepted());
}

// Each row fills its own member and its own word, so a field added twice or forgotten shows.
TEST(Fields, EveryRowHasItsOwnMemberCellAndControl)
{
    std::set<std::size_t> cells;
    std::set<std::string> controls;
    // Starts zeroed, so a key that no row fills stays 0 and differs from the value expected for
    // its member below.
    TFieldValues values{};
    for (const TFieldFacts& field : FieldTable) {
        EXPECT_TRUE(cells.insert(field.Cell).second) << field.Control;
        EXPECT_TRUE(controls.insert(field.Control).second) << field.Control;
        // Distinct even cells are at least two apart, so values two cells wide cannot overlap.
        EXPECT_EQ(field.Cell % 2, 0u) << field.Control;
        EXPECT_LE(field.Min, field.Default) << field.Control;
        EXPECT_LE(field.Default, field.Max) << field.Control;
        // Off is what unticking a box writes, so it has to lie within the valid range of its own
        // field.
        EXPECT_LE(field.Off, field.ValidMax) << field.Control;
        EXPECT_GE(field.Off, field.ValidMin) << field.Control;
        // Gives 1 for a minimum of 0 and -32767 for the offset, whose minimum is -32768.
        values[static_cast<std::size_t>(field.Key)] = field.Min + 1;
    }
    // A value of one more than each minimum lands in its member and nowhere else.
    const TCalcInput input = InputOfValues(values, nbInt);
    // The parentheses keep the commas inside the braces from being split into separate macro
    // arguments.
    EXPECT_EQ(input, (TCalcInput{1, 1, -32767, 1, 1, 1, "0,001", "0,001", 1, "00,1", nbInt}));
}

TEST(Fields, TextAndMaskOfEachShape)
{
    struct Case
    {
        TFieldKey Key;
        int Value;
        const char* Text;
        const char* Mask;
    };
    // The value is the scaled integer: 100 thousandths read as 0,100, and 5 tenths as 00,5 with
    // the leading zero kept. Rows with an empty mask are unmasked fields.
    const Case cases[] = {
        {fkSmoothK, 100, "0,100", "!0\\,099;1;_"},
        {fkSmoothK, 9999, "9,999", "!0\\,099;1;_"},
        {fkJumpK, 1, "0,001", "!0\\,099;1;_"},
        {fkStep, 5, "00,5", "!90\\,0;1;_"},
        {fkStep, 999, "99,9", "!90\\,0;1;_"},
        {fkOffset, -32768, "-32768", ""},
        {fkUpdate, 200, "200", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldText(Field(c.Key), c.Value), c.Text) << c.Text;
        // The mask is requested only for masked fields, so the empty Mask entries are never
        // compared.
        if (Field(c.Key).IsMasked()) {
            EXPECT_EQ(FieldMask(Field(c.Key)), c.Mask) << c.Text;
        }
    }
    EXPECT_EQ(FieldValueName(Field(fkSmoothK)), "D,DDD");
    EXPECT_EQ(FieldValueName(Field(fkStep)), "DD,D");
    EXPECT_EQ(FieldValueName(Field(fkDivisor)), "N");
}

// A typed value as the command line takes it: the masked fields' digits with either mark, a
// whole number within the field's range; what it needs otherwise.
TEST(Fields, ReadsTypedValues)
{
    struct Case
    {
        TFieldKey Key;
        const char* Typed;
        std::optional<int> Value; // none: refused
    };
    // Missing decimals are filled in, so "1" becomes 1000 thousandths, while "10" would be 10000
    // and exceeds 9999. A fourth decimal is refused rather than rounded, and a mark needs digits
    // on both sides. Whole numbers are read as decimal even with a leading zero: "0100" is 100,
    // not octal 64.
    const Case cases[] = {
        {fkSmoothK, "0,1", 100},
        {fkSmoothK, "0.1", 100},
        {fkSmoothK, "1", 1000},
        {fkSmoothK, "9,999", 9999},
        {fkSmoothK, "0,0005", std::nullopt},
        {fkSmoothK, "10", std::nullopt},
        {fkSmoothK, ",5", std::nullopt},
        {fkSmoothK, "0,", std::nullopt},
        {fkSmoothK, "-0,1", std::nullopt},
        {fkSmoothK, "0,1x", std::nullopt},
        {fkSmoothK, "", std::nullopt},
        {fkStep, "5", 50},
        {fkStep, "99,9", 999},
        {fkStep, "0.5", 5},
        {fkStep, "100", std::nullopt},
        {fkMultiplier, "65535", 65535},
        {fkMultiplier, "65536", std::nullopt},
        {fkMultiplier, "0100", 100},
        {fkOffset, "-32768", -32768},
        {fkOffset, "-32769", std::nullopt},
        {fkUpdate, "32768", std::nullopt},
        {fkUpdate, "2.5", std::nullopt},
        {fkJumpThreshold, "999", 999},
        {fkJumpThreshold, "1000", std::nullopt},
    };
    for (const Case& c : cases) {
        const TRefusalOr<int> read = ReadFieldValue(Field(c.Key), c.Typed);
        // ASSERT leaves the test on a mismatch, so an unexpectedly accepted text never reaches the
        // dereference of an empty optional below.
        ASSERT_EQ(read.IsAccepted(), c.Value.has_value()) << c.Typed;
        if (read.IsAccepted()) {
            EXPECT_EQ(read.Value(), *c.Value) << c.Typed;
        }
    }
    EXPECT_EQ(ReadFieldValue(Field(fkUpdate), "x").Refusal(), "нужно целое число от 0 до 32767");
    EXPECT_EQ(ReadFieldValue(Field(fkStep), "x").Refusal(),
              "нужно число вида DD,D (от 00,0 до 99,9), с запятой или точкой");
}

TEST(Fields, ReadsAPair)
{
    const TFieldFacts& low = Field(fkBlinkLow);
    const TFieldFacts& high = Field(fkBlinkHigh);
    const auto pair = ReadFieldPair(low, high, "10:500");
    ASSERT_TRUE(pair.IsAccepted());
    EXPECT_EQ(pair.Value(), std::pair(10, 500));
    // A missing half, a non-number and a bound outside 0..999 on either side all get the same
    // refusal, which names the pair and not the half that failed.
    for (const char* wrong : {"10", "10:1000", ":5", "5:", "a:b", "-1:5"})
        EXPECT_EQ(ReadFieldPair(low, high, wrong).Refusal(),
                  "нужны две границы НИЖНЯЯ:ВЕРХНЯЯ, целые от 0 до 999")
            << wrong;
}

// A box is unticked only when each of its fields holds what unticking writes.
TEST(Fields, BoxIsOffOnlyWithAllItsFieldsOff)
{
    // By default blinking holds its off pair 0:999, while smoothing is 100 and not its off value
    // 1000, so only the latter counts as on.
    TFieldValues values = DefaultFieldValues();
    EXPECT_FALSE(BoxOn(obBlink, values));
    EXPECT_TRUE(BoxOn(obSmooth, values));
    values[static_cast<std::size_t>(fkJumpK)] = 1000;
    EXPECT_TRUE(BoxOn(obJump, values)); // the threshold is still 5
    values[static_cast<std::size_t>(fkJumpThreshold)] = 999;
    EXPECT_FALSE(BoxOn(obJump, values));
    // One bound moved off its off value is enough to turn the box on, though the low bound still
    // holds 0.
    values[static_cast<std::size_t>(fkBlinkHigh)] = 998;
    EXPECT_TRUE(BoxOn(obBlink, values));
}

TEST(Fields, HelpGivesTheRowsValues)
{
    // The parentheses hold the default, here 0. Where a field can be switched off they also show
    // the off value, and for fields sharing a box the help names the partner's value too, as in
    // 1,000 with threshold 999.
    EXPECT_EQ(FieldHelp(Field(fkOffset)), "C формулы, -32768..32767 (0)");
    EXPECT_EQ(FieldHelp(Field(fkBlinkLow)), "границы мигания, 0..999 каждая (0:999 - мигание выключено)");
    EXPECT_EQ(FieldHelp(Field(fkJumpK)),
              "коэффициент для больших перепадов (0,750; 1,000 с порогом 999 - выключено)");
}

using FieldsInEnglish = InEnglish;

TEST_F(FieldsInEnglish, TextsTakeThePoint)
{
    EXPECT_EQ(FieldText(Field(fkStep), 5), "00.5");
    EXPECT_EQ(FieldHelp(Field(fkSmoothK)), "proportional smoothing coefficient (0.100; 1.000 - off)");
    EXPECT_EQ(ReadFieldValue(Field(fkSmoothK), "x").Refusal(),
              "must be a number of the form D.DDD (0.000 to 9.999), with a point or a comma");
    // The language also decides the mark in the texts InputOfValues builds, so the same defaults
    // that gave "0,100" in the first test give "0.100" here.
    EXPECT_EQ(InputOfValues(DefaultFieldValues(), nbHex).SmoothText, "0.100");
}

} // namespace
