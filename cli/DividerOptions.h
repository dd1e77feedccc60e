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

// The divider dialog's danger line above 60 V on standard error, for the commands whose output is
// no report a reader sees it in (a PDF, JSON, CSV).
void ShowTouchDanger(const TDivider& divider);
