#include "ValuesFragment.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

namespace {

// Values at the fields' corners, every box off, and the decimals' odd digits.
std::vector<TFieldValues> Corners()
{
    std::vector<TFieldValues> all{DefaultFieldValues()};
    TFieldValues lowest{}, highest{}, off = DefaultFieldValues();
    for (const TFieldFacts& field : FieldTable) {
        lowest[static_cast<std::size_t>(field.Key)] = field.Min;
        highest[static_cast<std::size_t>(field.Key)] = field.Max;
        if (field.Box != obNone)
            off[static_cast<std::size_t>(field.Key)] = field.Off;
    }
    TFieldValues odd = DefaultFieldValues();
    odd[static_cast<std::size_t>(fkSmoothK)] = 1;
    odd[static_cast<std::size_t>(fkJumpK)] = 9999;
    odd[static_cast<std::size_t>(fkStep)] = 907;
    odd[static_cast<std::size_t>(fkOffset)] = -5;
    all.insert(all.end(), {lowest, highest, off, odd});
    return all;
}

void ExpectRoundTrip()
{
    for (const TFieldValues& values : Corners())
        for (const TNumberBase base : {nbHex, nbInt})
            for (const char* voltage : {"", "50", "+5 В", " 1&a=b%#", "abc"}) {
                const TCalcInput input = InputOfValues(values, base);
                const std::string fragment = FormatValuesFragment(input, voltage);
                const auto read = ParseValuesFragment("#" + fragment);
                ASSERT_TRUE(read.IsAccepted()) << fragment << ": " << read.Refusal();
                EXPECT_EQ(InputOfValues(read.Value().Values, read.Value().Base), input) << fragment;
                EXPECT_EQ(read.Value().VoltageText, voltage) << fragment;
                // Nothing a browser would change or a forum cut the link at.
                EXPECT_EQ(fragment.find_first_of("# ,+"), std::string::npos) << fragment;
            }
}

// A link gives back the same fields and the voltage's text, whatever the values.
TEST(ValuesFragment, GivesBackTheFieldsItWasMadeOf)
{
    ExpectRoundTrip();
}

using ValuesFragmentInEnglish = InEnglish;
TEST_F(ValuesFragmentInEnglish, GivesBackTheFieldsItWasMadeOf)
{
    ExpectRoundTrip();
}

// The same link in either language: decimals with a point, the command line's names.
TEST(ValuesFragment, IsTheSameInEveryLanguage)
{
    const TCalcInput input = InputOfValues(DefaultFieldValues(), nbHex);
    const std::string expected =
        "multiplier=0&divisor=0&offset=0&update=200&blink=0:999&k=0.100&jump-k=0.750&"
        "jump-threshold=5&step=00.5&base=hex&voltage=50";
    EXPECT_EQ(FormatValuesFragment(input, "50"), expected);
    SetLanguage(TLanguage::English);
    EXPECT_EQ(FormatValuesFragment(InputOfValues(DefaultFieldValues(), nbHex), "50"), expected);
    SetLanguage(TLanguage::Russian);
}

// What is left out keeps the window's initial value; a comma is read as a point is.
TEST(ValuesFragment, NamesLeftOutKeepTheInitialValues)
{
    const auto read = ParseValuesFragment("k=0,2&&multiplier=22&base=int");
    ASSERT_TRUE(read.IsAccepted()) << read.Refusal();
    TCalcInput expected = InputOfValues(DefaultFieldValues(), nbInt);
    expected.Multiplier = 22;
    expected.SmoothText = "0,200";
    EXPECT_EQ(InputOfValues(read.Value().Values, read.Value().Base), expected);
    EXPECT_EQ(read.Value().VoltageText, "");
    for (const char* empty : {"", "#"})
        EXPECT_EQ(ParseValuesFragment(empty).Value().Values, DefaultFieldValues()) << empty;
}

// A value a field cannot hold, or a name no field has, refuses the whole link in words.
TEST(ValuesFragment, RefusesWhatNoFieldCanHold)
{
    const std::pair<const char*, const char*> cases[] = {
        {"multiplier=abc", "В адресе страницы multiplier=abc: нужно целое число от 0 до 65535"},
        {"divisor=10&offset=40000", "В адресе страницы offset=40000: нужно целое число от -32768 до 32767"},
        {"k=1.0000",
         "В адресе страницы k=1.0000: нужно число вида D,DDD (от 0,000 до 9,999), с запятой или точкой"},
        {"blink=5", "В адресе страницы blink=5: нужны две границы НИЖНЯЯ:ВЕРХНЯЯ, целые от 0 до 999"},
        {"base=dec", "В адресе страницы base=dec: нужно int или hex"},
        {"voltage=%G1", "В адресе страницы voltage=%G1: в значении неверная последовательность %XX"},
        {"step=1%2", "В адресе страницы step=1%2: в значении неверная последовательность %XX"},
        {"multiplyer=10", "В адресе страницы нет значения с именем multiplyer"},
        {"k", "В адресе страницы k=: нужно число вида D,DDD (от 0,000 до 9,999), с запятой или точкой"},
    };
    for (const auto& [fragment, refusal] : cases) {
        const auto read = ParseValuesFragment(fragment);
        ASSERT_FALSE(read.IsAccepted()) << fragment;
        EXPECT_EQ(read.Refusal(), refusal) << fragment;
    }
}

// A masked text that is no value goes into the link as it is, for the same refusal on opening.
TEST(ValuesFragment, AMaskedTextThatIsNoValueIsKeptAsTyped)
{
    TCalcInput input = InputOfValues(DefaultFieldValues(), nbHex);
    input.SmoothText = "_,1 _";
    const std::string fragment = FormatValuesFragment(input, "");
    EXPECT_NE(fragment.find("&k=_%2C1%20_&"), std::string::npos) << fragment;
    EXPECT_FALSE(ParseValuesFragment(fragment).IsAccepted());
}

TEST_F(ValuesFragmentInEnglish, RefusesInEnglish)
{
    EXPECT_EQ(ParseValuesFragment("update=-1").Refusal(),
              "In the page's address, update=-1: must be a whole number from 0 to 32767");
    EXPECT_EQ(ParseValuesFragment("size=2").Refusal(), "The page's address holds no value named size");
}

} // namespace
