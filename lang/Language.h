#pragma once

// The language of every text the programs show. Russian is the default whatever the system's
// locale; the Russian texts stay in the code as they are shown and are the keys of the other
// languages' tables, so a text nobody has translated shows in Russian rather than not at all.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class TLanguage
{
    Russian,
    English
};

void SetLanguage(TLanguage language);
TLanguage CurrentLanguage();

// "ru" or "en", as --lang and the settings write them.
std::optional<TLanguage> LanguageFromCode(std::string_view code);
const char* LanguageCode(TLanguage language);

// What the words of a command line ask for with "--lang xx" or "--lang=xx": the last known
// language counts, an unknown code counts as none. Taken: where each --lang and its value stand,
// for a program that takes them out of its arguments. A lone "--" ends the options.
struct TLanguageOption
{
    std::optional<TLanguage> Language;
    std::vector<std::size_t> Taken;
};
TLanguageOption ScanLanguageOption(const std::vector<std::string_view>& words);

// Of numbers shown and typed: a comma in Russian, a point in English.
char DecimalMark();

// One text of a library's English table: the Russian exactly as the code writes it, its English.
struct TTranslation
{
    const char* Russian;
    const char* English;
};

// Each library keeps its own table; a program hands over those of the libraries it uses at its
// start. Handing one over again changes nothing.
void AddEnglish(std::span<const TTranslation> table);

// The text in the current language; in English, a text no table holds stays Russian.
std::string Tr(std::string_view russian);

// Russian agrees a counted word with the number: 1, 21 отсчёт; 2..4, 22 отсчёта; 5..20 отсчётов.
enum TRussianPlural
{
    rpOne,
    rpFew,
    rpMany
};
TRussianPlural RussianPlural(std::int64_t n);

// text with %1 .. %9 replaced by the arguments, so a translation may put them in its own order.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments);

// An error as the error report shows it, in the window and on the command line alike: a full
// stop is added unless it ends in one.
std::string ErrorReportText(std::string text);
