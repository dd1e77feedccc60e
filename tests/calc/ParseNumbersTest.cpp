#include "ParseNumbers.h"
#include "CalcTypes.h"
#include "Language.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

struct NumberCase
{
    const char* text;
    double value;
};

const NumberCase DecimalCommaCases[] = {
    {"0,100", 0.1},   {"0,1  ", 0.1},   {"  0,5", 0.5}, {" 0,5", 0.5},  {"1,000", 1.0},
    {"9,999", 9.999}, {"00,5", 0.5},    {"99,9", 99.9}, {"12", 12.0},   {"3,", 3.0},
    {",25", 0.25},    {"-0,75", -0.75}, {"+2,5", 2.5},  {"0,000", 0.0},
};

const char* const NotDecimalComma[] = {
    "",  "   ", ",",    " , ", "0,1 5", "1 0,5", "0,,1", "1,2,3", "0.5",
    "a", "1e3", "0,1x", "--1", "+-1",   "+",     "-",    "1,5\t",
};

// The comma and the point trade places: the texts English reads and refuses.
std::string SwapMarks(std::string text)
{
    for (char& c : text)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    return text;
}

class ParseDecimalCommaTest : public testing::Test
{
protected:
    void TearDown() override { SetLanguage(TLanguage::Russian); }

    static void ExpectRefused(const std::string& text)
    {
        try {
            ParseDecimal(text);
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const TConvertError& e) {
            EXPECT_EQ(e.what(), "'" + text + "' is not a valid floating point value");
        }
    }

    void ExpectTable()
    {
        for (const auto& c : DecimalCommaCases)
            EXPECT_DOUBLE_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
        for (const char* text : NotDecimalComma)
            ExpectRefused(text);
    }

    // In English the point is the mark and the comma is refused as the point is in Russian.
    void ExpectEnglishTable()
    {
        SetLanguage(TLanguage::English);
        for (const auto& c : DecimalCommaCases)
            EXPECT_DOUBLE_EQ(ParseDecimal(SwapMarks(c.text)), c.value) << '"' << SwapMarks(c.text) << '"';
        for (const char* text : NotDecimalComma)
            ExpectRefused(SwapMarks(text));
        for (const char* text : {"0,750", "0,1", "1,000"})
            ExpectRefused(text);
        SetLanguage(TLanguage::Russian);
    }
};

TEST_F(ParseDecimalCommaTest, ReadsCommaTextsAndRejectsTheRest)
{
    ExpectTable();
}

TEST_F(ParseDecimalCommaTest, ReadsPointTextsInEnglish)
{
    ExpectEnglishTable();
    EXPECT_DOUBLE_EQ(ParseDecimal("0,750"), 0.75); // and back in Russian, the comma again
}

// The language's mark must stay the decimal mark whatever the process locale says.
TEST_F(ParseDecimalCommaTest, IgnoresTheProcessLocale)
{
#ifdef _WIN32
    for (const char* name : {"English_United States.1252", "Russian_Russia.1251"}) {
#else
    for (const char* name : {"en_US.UTF-8", "ru_RU.UTF-8"}) {
#endif
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr)
            << name << " is not installed (scripts/install-deps)";
        ExpectTable();
        ExpectEnglishTable();
        std::setlocale(LC_ALL, saved.c_str());
    }
}

TEST(ParseDecimalCommaLimits, TinyReadsAsZeroAndHugeIsRefused)
{
    EXPECT_EQ(ParseDecimal("0," + std::string(400, '0') + "1"), 0.0);
    EXPECT_THROW(ParseDecimal("1" + std::string(400, '0')), TConvertError);
}

// Found by fuzzing: what() stops at a NUL, so the report must come from the whole message.
TEST(ParseDecimalCommaLimits, MessageKeepsATextWithANul)
{
    const std::string text("0,\0"
                           "1",
                           4);
    try {
        ParseDecimal(text);
        FAIL() << "accepted";
    } catch (const TConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
    }
}

TEST(ParseInteger, ReadsWholeNumbersAndRejectsTheRest)
{
    const std::pair<const char*, int> good[] = {
        {"50", 50},
        {"0", 0},
        {"-3", -3},
        {"+7", 7},
        {"  12", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& [text, value] : good)
        EXPECT_EQ(ParseInteger(text), value) << text;

    for (const char* text : {"", " ", "abc", "5 ", "1,5", "2147483648", "+-1", "--1", "+", "12a"}) {
        try {
            ParseInteger(text);
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const TConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
