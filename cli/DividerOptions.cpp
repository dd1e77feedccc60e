/*
 * Declares --series and --resistor and turns their checked words into the divider's design
 * choices.
 */
#include "DividerOptions.h"

#include "Language.h"
#include "UsageText.h"

#include <CLI/CLI.hpp>

namespace {

template <typename Named> CLI::Validator OneOf(Named named, std::string need)
{
    return CLI::Validator(
        [named, need](std::string& text) -> std::string {
            // CLI11 takes an empty string as acceptance and any other as the error to show.
            return named(text) ? std::string() : Quoted(text) + ": " + need;
        },
        "");
}

} // namespace

void AddDividerOptions(CLI::App& command, TDividerOptionTexts& texts)
{
    command.add_option("--series", texts.Series, Tr("ряд номиналов R1 и R2 (E24)"))
        ->option_text("E12|E24|E96")
        ->check(OneOf(SeriesNamed, Tr("нужен ряд E12, E24 или E96")));
    command
        .add_option("--resistor", texts.Resistor,
                    Tr("мощность частей R1, Вт: 0.25 (до 250 В), 0.5 (до 350 В) или 1 (до 500 В); (0.25)"))
        ->option_text("0.25|0.5|1")
        ->check(OneOf(ResistorSizeNamed, Tr("нужна мощность 0.25, 0.5 или 1 (Вт)")));
}

TDividerOptions ChosenDividerOptions(const TDividerOptionTexts& texts)
{
    // Dereferencing relies on the validators. They see only typed words, so the defaults “E24” and
    // “0.25” must themselves be names these lookups know.
    return {*SeriesNamed(texts.Series), *ResistorSizeNamed(texts.Resistor)};
}
