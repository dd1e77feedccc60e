// marvesto-cli: the window's parameter block from the command line. Data on standard output,
// every message on standard error; 0 success, 1 a refusal or a file error, 2 a usage error.

#include "CliEnglish.h"
#include "Commands.h"
#include "Console.h"
#include "Files.h"
#include "IntelHex.h"
#include "Language.h"
#include "Output.h"
#include "ProgramFacts.h"
#include "Refusal.h"
#include "UsageText.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// Every message of a failure goes out here, exit status 1 with it.
int Report(const std::string& text)
{
    std::cerr << PlainLines(text) << '\n';
    return 1;
}

// The help and the options' texts are made as the commands are added, so the language is taken
// from the words before CLI11 sees them. The last valid --lang counts, as the option keeps the
// last; a wrong code is left for the option to refuse in the language chosen so far.
void ChooseLanguage(int argc, char** argv)
{
    if (const auto language = ScanLanguageOption({argv + std::min(argc, 1), argv + argc}).Language)
        SetLanguage(*language);
}

CLI::Validator LanguageCodeValidator()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return LanguageFromCode(text) ? std::string()
                                          : Fill(Tr("%1: нужен язык ru или en"), {Quoted(text)});
        },
        "");
}

} // namespace

int main(int argc, char** argv)
{
    AddCliEnglish(); // with every library's
    TCommandLine line(argc, argv);
    ChooseLanguage(line.Argc(), line.Argv());
    CLI::App app(Tr("Блок параметров вольтметра на PIC16F676/688: текст, EEPROM или прошивка."),
                 "marvesto-cli");
    // "/folder/file" is a file on every system, never a Windows-style option.
    app.allow_windows_style_options(false);
    UseOwnWords(app, ProgramVersion);
    app.group(Tr("Команды"));
    app.require_subcommand(1);
    app.footer(Tr("Коды выхода: 0 - успех, 1 - значения отвергнуты или файл не прочитан/не записан, "
                  "2 - ошибка в командной строке."));
    // Already applied; the option is there to be shown in the help and checked, before the
    // command or after it (the commands hand what they do not know to the program).
    std::string language;
    app.add_option("--lang", language, Tr("язык справки и сообщений: ru (по умолчанию) или en"))
        ->option_text("ru|en")
        ->check(LanguageCodeValidator());
    app.fallthrough();

    const std::vector<TCommand> commands = {
        AddTextCommand(app),      AddEepromCommand(app),  AddPatchCommand(app), AddReadCommand(app),
        AddCalibrateCommand(app), AddDividerCommand(app), AddModelCommand(app), AddSheetCommand(app)};
    try {
        try {
            app.parse(line.Argc(), line.Argv());
        } catch (const CLI::ParseError& e) {
            std::ostringstream help; // written as the commands write, so that a failure is seen
            if (app.exit(e, help) != 0)
                return 2;                 // CLI11's own codes are 100 and up
            WriteOutput("-", help.str()); // help and version end well once they have arrived
            return 0;
        }
        for (const TCommand& command : commands)
            if (command.Sub->parsed())
                command.Run();
    } catch (const TRefusal& e) {
        return Report(e.what());
    } catch (const TReadError& e) {
        return Report(e.Message()); // ends in a file name, where a full stop would mislead
    } catch (const TFileError& e) {
        return Report(e.Message());
    } catch (const TCalcError& e) {
        return Report(ErrorReportText(e.Message()));
    } catch (const std::bad_alloc&) {
        return Report(Tr("Не хватает памяти."));
    } catch (const std::exception&) {
        return Report(Tr("Непредвиденная ошибка.")); // the library's own text is not ours
    }
    return 0;
}
