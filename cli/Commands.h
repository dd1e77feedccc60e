#pragma once

// Each subcommand lives in its own file and adds itself to the program with one function. Its
// action runs only after the whole command line has been parsed and checked, so a usage error
// never leaves half an output behind.

#include <functional>

namespace CLI {
class App;
}

struct TCommand
{
    CLI::App* Sub = nullptr;
    std::function<void()> Run;
};

TCommand AddTextCommand(CLI::App& app);
TCommand AddEepromCommand(CLI::App& app);
TCommand AddPatchCommand(CLI::App& app);
TCommand AddReadCommand(CLI::App& app);
TCommand AddCalibrateCommand(CLI::App& app);
TCommand AddDividerCommand(CLI::App& app);
TCommand AddModelCommand(CLI::App& app);
TCommand AddSheetCommand(CLI::App& app);
