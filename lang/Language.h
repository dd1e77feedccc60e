#pragma once

// The language of every text the programs show. Russian is the default whatever the system's
// locale; the Russian texts stay in the code as they are shown and are the keys of the other
// languages' tables, so a text nobody has translated shows in Russian rather than not at all.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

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

// Of numbers shown and typed: a comma in Russian, a point in English.
char DecimalMark();

// The text in the current language.
std::string Tr(std::string_view russian);

// text with %1 .. %9 replaced by the arguments, so a translation may put them in its own order.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments);

// An error as the error report shows it, in the window and on the command line alike: a full
// stop is added unless it ends in one.
std::string ErrorReportText(std::string text);
