#include "DividerOptions.h"

#include "Language.h"
#include "UsageText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

const std::map<std::string, TESeries> SeriesNames = {{"E12", esE12}, {"E24", esE24}, {"E96", esE96}};
// Point or comma, as the other decimal options take them.
const std::map<std::string, TResistorSize> SizeNames = {{"0.25", rsQuarterWatt},
                                                        {"0,25", rsQuarterWatt},
                                                        {"0.5", rsHalfWatt},
                                                        {"0,5", rsHalfWatt},
                                                        {"1", rsOneWatt}};

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

template <typename T>
CLI::Validator OneOf(const std::map<std::string, T>& names, std::string need, bool anyCase)
{
    return CLI::Validator(
        [&names, need, anyCase](std::string& text) -> std::string {
            if (names.contains(anyCase ? Upper(text) : text))
                return {};
            return Quoted(text) + ": " + need;
        },
        "");
}

} // namespace

void AddDividerOptions(CLI::App& command, TDividerOptionTexts& texts)
{
    command.add_option("--series", texts.Series, Tr("ряд номиналов R1 и R2 (E24)"))
        ->option_text("E12|E24|E96")
        ->check(OneOf(SeriesNames, Tr("нужен ряд E12, E24 или E96"), true));
    command
        .add_option("--resistor", texts.Resistor,
                    Tr("мощность частей R1, Вт: 0.25 (до 250 В), 0.5 (до 350 В) или 1 (до 500 В); (0.25)"))
        ->option_text("0.25|0.5|1")
        ->check(OneOf(SizeNames, Tr("нужна мощность 0.25, 0.5 или 1 (Вт)"), false));
}

TDividerOptions ChosenDividerOptions(const TDividerOptionTexts& texts)
{
    return {SeriesNames.at(Upper(texts.Series)), SizeNames.at(texts.Resistor)};
}

void ShowTouchDanger(const TDivider& divider)
{
    if (std::ranges::find(divider.Warnings, dwTouchDanger) != divider.Warnings.end())
        std::cerr << DividerWarningText(divider, dwTouchDanger) << '\n';
}
