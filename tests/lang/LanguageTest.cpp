#include "Language.h"
#include "Cyrillic.h"
#include "Tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every test leaves the language as it found it: Russian.
class LanguageTest : public ::testing::Test
{
protected:
    void TearDown() override { SetLanguage(TLanguage::Russian); }
};

std::multiset<std::string> Placeholders(std::string_view text)
{
    std::multiset<std::string> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.insert(std::string(text.substr(i, 2)));
    return found;
}

TEST_F(LanguageTest, RussianUnlessChosen)
{
    EXPECT_EQ(CurrentLanguage(), TLanguage::Russian);
    EXPECT_EQ(DecimalMark(), ',');
    EXPECT_EQ(Tr("Не хватает памяти."), "Не хватает памяти.");
    SetLanguage(TLanguage::English);
    EXPECT_EQ(DecimalMark(), '.');
    EXPECT_EQ(Tr("текст, которого нет в таблицах"), "текст, которого нет в таблицах");
}

TEST_F(LanguageTest, Codes)
{
    EXPECT_EQ(LanguageFromCode("ru"), TLanguage::Russian);
    EXPECT_EQ(LanguageFromCode("en"), TLanguage::English);
    for (const char* code : {"", "EN", "de", "english", "en "})
        EXPECT_FALSE(LanguageFromCode(code)) << code;
    EXPECT_STREQ(LanguageCode(TLanguage::English), "en");
    EXPECT_STREQ(LanguageCode(TLanguage::Russian), "ru");
}

TEST_F(LanguageTest, FillPutsArgumentsWhereTheTextSays)
{
    struct Case
    {
        const char* Text;
        const char* Filled;
    };
    const Case cases[] = {
        {"%1 V", "50 V"}, {"%2 of %1", "kOhm of 50"},
        {"%1%1", "5050"}, {"100 %", "100 %"}, // a percent sign alone stays
        {"5 %3", "5 %3"},                     // no such argument: left as written
        {"%", "%"},       {"%0", "%0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fill(c.Text, {"50", "kOhm"}), c.Filled) << c.Text;
}

// What a translator may get wrong in any table: Russian left in, an argument lost or doubled, one
// Russian text translated twice.
TEST_F(LanguageTest, EnglishTablesAreWhole)
{
    std::set<std::string_view> keys;
    for (auto table : {EnglishCalcTexts(), EnglishFirmwareTexts(), EnglishFilesTexts(), EnglishCliTexts()})
        for (const TTranslation& entry : table) {
            EXPECT_TRUE(keys.insert(entry.Russian).second) << "twice: " << entry.Russian;
            EXPECT_FALSE(HasCyrillic(entry.English)) << entry.English;
            EXPECT_TRUE(HasCyrillic(entry.Russian) || std::string_view(entry.Russian) != entry.English)
                << "needs no translation: " << entry.Russian;
            EXPECT_EQ(Placeholders(entry.Russian), Placeholders(entry.English)) << entry.Russian;
            SetLanguage(TLanguage::English);
            EXPECT_EQ(Tr(entry.Russian), entry.English);
            SetLanguage(TLanguage::Russian);
            EXPECT_EQ(Tr(entry.Russian), entry.Russian);
        }
}

} // namespace
