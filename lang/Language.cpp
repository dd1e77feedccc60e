#include "Language.h"

#include "Tables.h"

#include <atomic>
#include <string>
#include <unordered_map>

namespace {

// Set once at start, before any thread that reads files begins.
std::atomic<TLanguage> language{TLanguage::Russian};

const std::unordered_map<std::string_view, std::string_view>& EnglishTexts()
{
    static const auto texts = [] {
        std::unordered_map<std::string_view, std::string_view> all;
        for (auto table :
             {EnglishCalcTexts(), EnglishFirmwareTexts(), EnglishFilesTexts(), EnglishCliTexts()})
            for (const TTranslation& entry : table)
                all.emplace(entry.Russian, entry.English);
        return all;
    }();
    return texts;
}

} // namespace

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
    if (!text.ends_with('.'))
        text += '.';
    return text;
}
