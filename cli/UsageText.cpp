#include "UsageText.h"

#include <CLI/CLI.hpp>

namespace {

std::string After(const std::string& text, const std::string& marker)
{
    const std::size_t at = text.find(marker);
    return at == std::string::npos ? text : text.substr(at + marker.size());
}

std::string Before(const std::string& text, const std::string& marker)
{
    return text.substr(0, text.find(marker));
}

template <typename T> bool Is(const CLI::Error& e)
{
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
        if (extras.empty())
            extras = After(what, ": ");
        if (extras.find(' ') != std::string::npos)
            return "Лишние аргументы: " + extras;
        return (extras.starts_with("-") ? "Неизвестный параметр: " : "Лишний аргумент: ") + extras;
    }
    if (Is<CLI::RequiredError>(e)) {
        if (!what.starts_with("A subcommand"))
            return "Не указан аргумент " + Before(what, " is required");
        if (const auto unknown = app.remaining(); !unknown.empty())
            return (unknown.front().starts_with("-") ? "Неизвестный параметр: " : "Неизвестная команда: ") +
                   unknown.front();
        std::string names;
        for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
            names += (names.empty() ? "" : ", ") + sub->get_name();
        return "Не указана команда: " + names;
    }
    if (Is<CLI::ArgumentMismatch>(e)) {
        if (what.find(" required ") != std::string::npos && what.ends_with(" missing"))
            return Before(what, ":") + ": не указано значение";
        if (what.starts_with("Expected "))
            return Before(After(what, " arguments to "), ", got") + ": неверное число значений";
        if (what.ends_with(" was given a disallowed flag override"))
            return Before(what, " was given") + ": флаг не принимает значения";
        return Before(what, ":") + ": неверное число значений";
    }
    if (Is<CLI::ExcludesError>(e))
        return Before(what, " excludes ") + " нельзя указывать вместе с " + After(what, " excludes ");
    if (Is<CLI::RequiresError>(e))
        return Before(what, " requires ") + " указывают только вместе с " + After(what, " requires ");
    if (Is<CLI::ConversionError>(e)) {
        if (what.starts_with("Could not convert: ")) {
            const std::string given = After(what, "Could not convert: ");
            return Before(given, " = ") + ": «" + After(given, " = ") + "»: неверное значение";
        }
        if (what.starts_with("The value "))
            return After(what, " is not an allowed value for ") + ": неверное значение «" +
                   Before(After(what, "The value "), " is not an allowed value") + "»";
        return Before(what, ":") + ": неверное значение";
    }
    if (Is<CLI::ValidationError>(e))
        return what;                    // the validators speak Russian already
    return "Ошибка в командной строке"; // CLI11's own words for the rest are English
}

// The subcommand the user was typing, for the hint; the program itself otherwise.
std::string HelpHint(const CLI::App& app)
{
    std::string command = app.get_name();
    for (const CLI::App* sub : app.get_subcommands())
        command += " " + sub->get_name();
    return "Справка: " + command + " --help";
}

} // namespace

void UseRussianWords(CLI::App& app, const char* version)
{
    auto formatter = std::make_shared<CLI::Formatter>();
    formatter->label("Usage", "Запуск");
    formatter->label("OPTIONS", "ПАРАМЕТРЫ");
    formatter->label("SUBCOMMAND", "КОМАНДА");
    formatter->label("SUBCOMMANDS", "КОМАНДЫ");
    formatter->label("Positionals", "Аргументы");
    formatter->label("REQUIRED", "(обязательно)");
    formatter->label("Excludes", "не вместе с");
    formatter->label("Needs", "только с");
    formatter->column_width(34);
    app.formatter(formatter);

    app.option_defaults()->group("Параметры")->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_help_flag("-h,--help", "показать эту справку");
    app.set_version_flag("--version", std::string(app.get_name()) + " " + version, "показать версию");
    app.failure_message([](const CLI::App* from, const CLI::Error& e) {
        return Reworded(*from, e) + "\n" + HelpHint(*from) + "\n";
    });
}

CLI::App* AddSubcommand(CLI::App& app, const char* name, const char* description)
{
    CLI::App* sub = app.add_subcommand(name, description);
    sub->get_help_ptr()->group("Параметры");
    return sub;
}

CLI::Validator FileNameNotEmpty(const std::string& stream)
{
    return CLI::Validator(
        [stream](const std::string& text) {
            return text.empty() ? "пустое имя файла; стандартный " + stream + " - это «-»" : std::string();
        },
        "");
}
