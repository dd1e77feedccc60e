#include "Language.h"
#include "CalcEnglish.h"
#include "CliEnglish.h"
#include "Cyrillic.h"
#include "FilesEnglish.h"
#include "FirmwareEnglish.h"
#include "SheetEnglish.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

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
    AddCliEnglish(); // with every library's
    for (auto table : {CalcEnglishTexts(), FirmwareEnglishTexts(), FilesEnglishTexts(), CliEnglishTexts(),
                       SheetEnglishTexts()})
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

namespace {

// The texts of the string literals that follow each "Tr(" in a source, adjacent literals joined.
std::vector<std::string> TrTexts(const std::string& source)
{
    std::vector<std::string> texts;
    for (std::size_t at = source.find("Tr("); at != std::string::npos; at = source.find("Tr(", at + 3)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'))
            continue; // another name ending in Tr
        std::size_t i = at + 3;
        std::string text;
        bool literal = false;
        for (;;) {
            while (i < source.size() && std::isspace(static_cast<unsigned char>(source[i])))
                ++i;
            if (i >= source.size() || source[i] != '"')
                break;
            literal = true;
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                if (source[i] != '\\') {
                    text += source[i];
                    continue;
                }
                const char escaped = source[++i];
                text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
            }
            ++i;
        }
        if (literal)
            texts.push_back(text);
    }
    return texts;
}

} // namespace

// Every text the code hands to Tr() has its English in the table of some library: one left out
// would show in Russian in an English run, and nothing else would notice.
TEST_F(LanguageTest, EveryTextGivenToTrHasItsEnglish)
{
    namespace fs = std::filesystem;
    AddCliEnglish(); // with every library's
    SetLanguage(TLanguage::English);
    std::size_t found = 0;
    for (const char* folder : {"calc", "firmware", "files", "cli", "lang", "sheet", "ui", "widgets"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MARVESTO_SOURCE_DIR) / folder)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name.ends_with("English.cpp") ||
                !(name.ends_with(".cpp") || name.ends_with(".h")))
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string source{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            for (const std::string& text : TrTexts(source)) {
                ++found;
                EXPECT_FALSE(HasCyrillic(Tr(text)))
                    << folder << "/" << name << ": no English for «" << text << "»";
            }
        }
    EXPECT_GT(found, 100u); // the scan found the texts at all
}

// The English names the options of the rounding tab one way, as the window's tab does: smoothing,
// in the window, the tool, the sheet, the core's messages and the documents that describe them.
TEST_F(LanguageTest, OneWordForSmoothing)
{
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const auto withOtherWord = [&](const std::string& text) {
        const std::string l = lower(text);
        return l.find("rounding") != std::string::npos || l.find("averaging") != std::string::npos;
    };
    AddCliEnglish(); // with every library's
    for (auto table : {CalcEnglishTexts(), FirmwareEnglishTexts(), FilesEnglishTexts(), CliEnglishTexts(),
                       SheetEnglishTexts()})
        for (const TTranslation& entry : table)
            EXPECT_FALSE(withOtherWord(entry.English)) << entry.English;
    bool smoothing = false;
    for (const char* name :
         {"i18n/marvesto_en.ts", "cli/marvesto-cli.1", "data/marvesto.1", "docs/guide.md", "README.md"}) {
        std::ifstream file(std::filesystem::path(MARVESTO_SOURCE_DIR) / name, std::ios::binary);
        EXPECT_TRUE(file) << name;
        std::string line;
        for (int n = 1; std::getline(file, line); ++n) {
            EXPECT_FALSE(withOtherWord(line)) << name << ":" << n << ": " << line;
            smoothing = smoothing || lower(line).find("smoothing") != std::string::npos;
        }
    }
    EXPECT_TRUE(smoothing);
}
