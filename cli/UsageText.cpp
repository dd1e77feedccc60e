/*
 * Replaces the words CLI11 prints itself with translated ones. UseOwnWords installs the formatter,
 * the option defaults and a failure callback; on a usage error the callback has Reworded choose a
 * message by the error's class and HelpHint add where to find help. Names and values are cut out
 * of CLI11's English text, so the markers here must match its wording. Texts are translated when a
 * function runs, so the language has to be set first.
 */
#include "UsageText.h"

#include "Language.h"

#include <CLI/CLI.hpp>

namespace {

// With several markers the first one counts: After("a: b: c", ": ") gives "b: c". Without a marker
// the whole text comes back.
std::string After(const std::string& text, const std::string& marker)
{
    const std::size_t at = text.find(marker);
    return at == std::string::npos ? text : text.substr(at + marker.size());
}

std::string Before(const std::string& text, const std::string& marker)
{
    // A missing marker gives npos, and substr up to npos is the whole text, so an unexpected
    // wording still leaves something to print.
    return text.substr(0, text.find(marker));
}

template <typename T> bool Is(const CLI::Error& e)
{
    // The pointer form of dynamic_cast gives null for another class, where the reference form
    // would throw.
    return dynamic_cast<const T*>(&e) != nullptr;
}

// CLI11 words its errors in English; the kinds a user can meet are said again in Russian.
std::string Reworded(const CLI::App& app, const CLI::Error& e)
{
    const std::string what = e.what();
    if (Is<CLI::ExtrasError>(e)) {
        // CLI11's own list may come out reversed; the parser keeps them in the order typed.
        std::string extras;
        for (const std::string& arg : app.remaining(true))
            extras += (extras.empty() ? "" : " ") + arg;
        // The parser has no leftovers to name, so the list after the colon in the error's own text
        // is used.
        if (extras.empty())
            extras = After(what, ": ");
        if (extras.find(' ') != std::string::npos)
            return Fill(Tr("Лишние аргументы: %1"), {extras});
        return Fill(Tr(extras.starts_with("-") ? "Неизвестный параметр: %1" : "Лишний аргумент: %1"),
                    {extras});
    }
    if (Is<CLI::RequiredError>(e)) {
        // A missing subcommand raises the same class as a missing argument and is told apart by
        // its first words. From "FILE is required" the name FILE is kept.
        if (!what.starts_with("A subcommand"))
            return Fill(Tr("Не указан аргумент %1"), {Before(what, " is required")});
        // A mistyped command also leaves the requirement unmet, so a leftover word is reported
        // first and the list of commands is given only when there is none.
        if (const auto unknown = app.remaining(); !unknown.empty())
            return Fill(
                Tr(unknown.front().starts_with("-") ? "Неизвестный параметр: %1" : "Неизвестная команда: %1"),
                {unknown.front()});
        std::string names;
        // The filter that accepts everything lists all subcommands; called without an argument,
        // get_subcommands gives only those parsed.
        for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
            names += (names.empty() ? "" : ", ") + sub->get_name();
        return Fill(Tr("Не указана команда: %1"), {names});
    }
    if (Is<CLI::ArgumentMismatch>(e)) {
        if (what.find(" required ") != std::string::npos && what.ends_with(" missing"))
            return Fill(Tr("%1: не указано значение"), {Before(what, ":")});
        // The inner cut drops the count and the outer one the tail: "Expected exactly 1 arguments
        // to FILE, got 2" leaves FILE.
        if (what.starts_with("Expected "))
            return Fill(Tr("%1: неверное число значений"), {Before(After(what, " arguments to "), ", got")});
        if (what.ends_with(" was given a disallowed flag override"))
            return Fill(Tr("%1: флаг не принимает значения"), {Before(what, " was given")});
        return Fill(Tr("%1: неверное число значений"), {Before(what, ":")});
    }
    if (Is<CLI::ExcludesError>(e))
        return Fill(Tr("%1 нельзя указывать вместе с %2"),
                    {Before(what, " excludes "), After(what, " excludes ")});
    if (Is<CLI::RequiresError>(e))
        return Fill(Tr("%1 указывают только вместе с %2"),
                    {Before(what, " requires "), After(what, " requires ")});
    if (Is<CLI::ConversionError>(e)) {
        if (what.starts_with("Could not convert: ")) {
            // From "Could not convert: --x = abc" this leaves "--x = abc", which is then split at
            // " = " into the option and the value.
            const std::string given = After(what, "Could not convert: ");
            return Fill(Tr("%1: «%2»: неверное значение"), {Before(given, " = "), After(given, " = ")});
        }
        if (what.starts_with("The value "))
            return Fill(Tr("%1: неверное значение «%2»"),
                        {After(what, " is not an allowed value for "),
                         Before(After(what, "The value "), " is not an allowed value")});
        return Fill(Tr("%1: неверное значение"), {Before(what, ":")});
    }
    if (Is<CLI::ValidationError>(e))
        return what;                        // the validators speak the chosen language already
    return Tr("Ошибка в командной строке"); // CLI11's own words for the rest are not ours
}

// The subcommand the user was typing, for the hint; the program itself otherwise.
std::string HelpHint(const CLI::App& app)
{
    std::string command = app.get_name();
    // Only parsed subcommands are added: with text parsed under marvesto-cli, the hint names
    // "marvesto-cli text --help".
    for (const CLI::App* sub : app.get_subcommands())
        command += " " + sub->get_name();
    return Fill(Tr("Справка: %1 --help"), {command});
}

} // namespace

void UseOwnWords(CLI::App& app, const char* version)
{
    auto formatter = std::make_shared<CLI::Formatter>();
    formatter->label("Usage", Tr("Запуск"));
    formatter->label("OPTIONS", Tr("ПАРАМЕТРЫ"));
    formatter->label("SUBCOMMAND", Tr("КОМАНДА"));
    formatter->label("SUBCOMMANDS", Tr("КОМАНДЫ"));
    formatter->label("Positionals", Tr("Аргументы"));
    formatter->label("REQUIRED", Tr("(обязательно)"));
    formatter->label("Excludes", Tr("не вместе с"));
    formatter->label("Needs", Tr("только с"));
    formatter->column_width(34);
    app.formatter(formatter);

    // Defaults reach only options added afterwards, so this stands before the help and version
    // flags. TakeLast lets an option be repeated: the last value wins and no error is raised.
    app.option_defaults()->group(Tr("Параметры"))->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help", Tr("показать эту справку"));
    app.set_version_flag("--version", std::string(app.get_name()) + " " + version, Tr("показать версию"));
    app.failure_message([](const CLI::App* from, const CLI::Error& e) {
        return Reworded(*from, e) + "\n" + HelpHint(*from) + "\n";
    });
}

CLI::App* AddSubcommand(CLI::App& app, const char* name, const std::string& description)
{
    CLI::App* sub = app.add_subcommand(name, description);
    // The subcommand receives its help flag from the parent while it is being constructed, so the
    // group is set here by hand.
    sub->get_help_ptr()->group(Tr("Параметры"));
    return sub;
}

CLI::Validator FileNameNotEmpty(TStream stream)
{
    const std::string need = Tr(stream == TStream::Input ? "пустое имя файла; стандартный ввод - это «-»"
                                                         : "пустое имя файла; стандартный вывод - это «-»");
    // For CLI11 an empty string from a validator means the value is accepted, and any other string
    // is the error message.
    return CLI::Validator([need](const std::string& text) { return text.empty() ? need : std::string(); },
                          "");
}

std::string Quoted(const std::string& text)
{
    return Fill(Tr("«%1»"), {text});
}
