#pragma once

// --series and --resistor, the divider's choices, shared by the commands that design one.

#include "DividerDesign.h"

#include <string>

namespace CLI {
class App;
}

// As typed; the validators have checked them before anything reads them.
struct TDividerOptionTexts
{
    std::string Series = "E24";
    std::string Resistor = "0.25";
};

void AddDividerOptions(CLI::App& command, TDividerOptionTexts& texts);
TDividerOptions ChosenDividerOptions(const TDividerOptionTexts& texts);
