// The build sheet's module, loaded by the page only when a sheet is made: its two fonts are most
// of its size.

#include "BindingSupport.h"

#include "BuildSheet.h"
#include "SheetEnglish.h"

#include <emscripten/bind.h>

#include <chrono>

namespace {

// "2026-12-17" as a day; nothing for any other text.
std::optional<std::chrono::sys_days> DayOf(const std::string& text)
{
    int year = 0;
    unsigned month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &rest) != 3)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date);
}

// What "Лист сборки" saves: the PDF, or the refusal the window shows in its message box.
val BuildSheet(val fields, int voltage, val options, std::string date)
{
    return Guarded([&] {
        std::string shown = SheetDateToday();
        if (!date.empty()) {
            const auto day = DayOf(date);
            if (!day)
                return Failed("'" + date + "' is not a date YYYY-MM-DD");
            shown = SheetDate(*day);
        }
        const TRefusalOr<TBuildSheet> sheet =
            ComposeBuildSheet(InputFromJs(fields), voltage, OptionsFromJs(options), shown);
        if (!sheet.IsAccepted())
            return Refused(sheet.Refusal());
        val result = Accepted();
        result.set("title", sheet.Value().Title);
        result.set("pdf", ByteArray(BuildSheetPdf(sheet.Value())));
        return result;
    });
}

const bool EnglishAdded = [] {
    AddSheetEnglish(); // with the calculation's
    return true;
}();

} // namespace

EMSCRIPTEN_BINDINGS(marvesto_sheet)
{
    using emscripten::function;
    function("setLanguage", &SetLanguageCode);
    function("language", &LanguageCodeNow);
    function("decimalMark", &DecimalMarkText);
    function("dividerChoices", &DividerChoices);
    function("buildSheet", &BuildSheet);
}
