// marvesto-cli: the window's parameter block from the command line. Data on standard output,
// every message on standard error; 0 success, 1 a refusal or a file error, 2 a usage error.

#include "Commands.h"
#include "Console.h"
#include "Files.h"
#include "IntelHex.h"
#include "Output.h"
#include "Refusal.h"
#include "UsageText.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <new>
#include <sstream>
#include <vector>

namespace {

// As the window's error report shows an error: with a full stop at the end.
std::string ReportText(std::string text)
{
    if (!text.ends_with('.'))
        text += '.';
    return text;
}

// Every message of a failure goes out here, exit status 1 with it.
int Report(const std::string& text)
{
    std::cerr << PlainLines(text) << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    TCommandLine line(argc, argv);
    CLI::App app("Блок параметров вольтметра на PIC16F676/688: текст, EEPROM или прошивка.", "marvesto-cli");
    // "/folder/file" is a file on every system, never a Windows-style option.
    app.allow_windows_style_options(false);
    UseRussianWords(app, MARVESTO_VERSION);
    app.group("Команды");
    app.require_subcommand(1);
    app.footer("Коды выхода: 0 - успех, 1 - значения отвергнуты или файл не прочитан/не записан, "
               "2 - ошибка в командной строке.");

    const std::vector<TCommand> commands = {
        AddTextCommand(app),      AddEepromCommand(app),  AddPatchCommand(app), AddReadCommand(app),
        AddCalibrateCommand(app), AddDividerCommand(app), AddModelCommand(app)};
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
        return Report(ReportText(e.Message()));
    } catch (const std::bad_alloc&) {
        return Report("Не хватает памяти.");
    } catch (const std::exception&) {
        return Report("Непредвиденная ошибка."); // the library's own text would be English
    }
    return 0;
}
