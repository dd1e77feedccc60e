/*
 * Holds the chosen language and one map from Russian texts to English, which the other functions
 * here share. AddEnglish fills the map and Tr reads it without a lock, so the tables must be in
 * before threads start translating. Option scanning, plural choice and placeholder filling work on
 * their arguments alone.
 */
#include "Language.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <unordered_map>

namespace {

// Set once at start, before any thread that reads files begins.
std::atomic<TLanguage> language{TLanguage::Russian};

// Filled at start, as the tables are handed over, before any thread reads them.
std::unordered_map<std::string_view, std::string_view>& EnglishTexts()
{
    static std::unordered_map<std::string_view, std::string_view> texts;
    return texts;
}

std::vector<std::span<const TTranslation>>& TablesTaken()
{
    static std::vector<std::span<const TTranslation>> tables;
    return tables;
}

} // namespace

void AddEnglish(std::span<const TTranslation> table)
{
    auto& taken = TablesTaken();
    // Tables are told apart by where their data starts, not by content or length.
    const auto same = [&table](std::span<const TTranslation> t) { return t.data() == table.data(); };
    if (table.empty() || std::any_of(taken.begin(), taken.end(), same))
        return;
    taken.push_back(table);
    // The map keeps views, not copies, so a table's strings must outlive it. emplace never
    // overwrites: when two tables hold the same Russian text, the first one handed over wins.
    for (const TTranslation& entry : table)
        EnglishTexts().emplace(entry.Russian, entry.English);
}

TLanguageOption ScanLanguageOption(const std::vector<std::string_view>& words)
{
    TLanguageOption option;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--")
            break;
        std::optional<std::string_view> code;
        if (word == "--lang") {
            option.Taken.push_back(i);
            if (i + 1 < words.size()) {
                // The next word is the value whatever it looks like, so in "--lang --" the "--" is
                // consumed and doesn't end the scan.
                code = words[++i];
                option.Taken.push_back(i);
            }
        } else if (word.starts_with("--lang=")) {
            option.Taken.push_back(i);
            code = word.substr(7);
        }
        // An unknown code leaves an earlier choice standing: "--lang=en --lang=xx" gives English.
        if (const auto known = code ? LanguageFromCode(*code) : std::nullopt)
            option.Language = known;
    }
    return option;
}

TRussianPlural RussianPlural(std::int64_t n)
{
    const std::uint64_t whole = n < 0 ? 0 - std::uint64_t(n) : std::uint64_t(n); // even the smallest
    const std::uint64_t tens = whole % 100;
    const std::uint64_t units = whole % 10;
    // 21 gives rpOne, but 11 and 111 both leave 11 in tens and fall through to rpMany.
    if (units == 1 && tens != 11)
        return rpOne;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return rpFew;
    return rpMany;
}

void SetLanguage(TLanguage chosen)
{
    language = chosen;
}

TLanguage CurrentLanguage()
{
    return language;
}

std::optional<TLanguage> LanguageFromCode(std::string_view code)
{
    if (code == "ru")
        return TLanguage::Russian;
    if (code == "en")
        return TLanguage::English;
    return std::nullopt;
}

const char* LanguageCode(TLanguage chosen)
{
    return chosen == TLanguage::English ? "en" : "ru";
}

char DecimalMark()
{
    return language == TLanguage::English ? '.' : ',';
}

std::string Tr(std::string_view russian)
{
    if (language == TLanguage::Russian)
        return std::string(russian);
    const auto& texts = EnglishTexts();
    const auto found = texts.find(russian);
    return std::string(found == texts.end() ? russian : found->second);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only one digit is read, so "%12" is argument 1 followed by "2". A "%3" with two
        // arguments stays as written, and inserted text isn't scanned again.
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                filled += *(arguments.begin() + n);
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

std::string ErrorReportText(std::string text)
{
    // Empty text becomes a lone full stop.
    if (!text.ends_with('.'))
        text += '.';
    return text;
}
