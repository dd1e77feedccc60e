/*
 * Adds the subcommand that works out new A, B and C from one or two pairs of shown and true
 * readings. CLI11 fills the option texts and checks their range; the callback then parses them,
 * runs Calibrate, puts the new formula into the input and prints the full set of options. A
 * refusal is thrown before anything is printed.
 */
#include "Calibrate.h"
#include "Commands.h"
#include "Language.h"
#include "Output.h"
#include "ParseNumbers.h"
#include "Refusal.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>

namespace {

// Taken as texts and read as the window reads its fields: CLI11 would read 0100 as octal.
struct TCalibrateOptions
{
    TValuesOptions Values;
    std::string Shown;
    std::string True;
    std::optional<std::string> Shown2;
    std::optional<std::string> True2;
};

// A reading is a displayed value without the decimal point; the firmware's Y is a signed word.
CLI::Option* AddReading(CLI::App& sub, const char* name, auto& into, const char* text)
{
    return sub.add_option(name, into, Tr(text))->option_text("N")->check(WholeNumberIn(-32768, 32767));
}

TReading Reading(const std::string& shown, const std::string& wanted)
{
    return {ParseInteger(shown), ParseInteger(wanted)};
}

} // namespace

TCommand AddCalibrateCommand(CLI::App& app)
{
    // Shared, because CLI11 writes into these fields while parsing and the callback reads them
    // later, both after this function has returned.
    auto options = std::make_shared<TCalibrateOptions>();
    CLI::App* sub =
        AddSubcommand(app, "calibrate", Tr("новые A, B, C по показаниям: строка параметров, как у read"));
    AddReading(*sub, "--shown", options->Shown, "что показывает вольтметр, без запятой (493 для 49,3)")
        ->required();
    AddReading(*sub, "--true", options->True, "что должно быть, без запятой")->required();
    auto* shown2 = AddReading(*sub, "--shown2", options->Shown2, "вторая точка: что показывает (по желанию)");
    auto* true2 = AddReading(*sub, "--true2", options->True2, "вторая точка: что должно быть");
    // Needed in both directions, so that either option alone is refused; the callback relies on
    // this when it reads True2 after testing only Shown2.
    shown2->needs(true2);
    true2->needs(shown2);
    AddValuesOptions(*sub, options->Values);

    return {sub, [options] {
                TCalcInput input = InputFromOptions(options->Values, nbHex);
                std::optional<TReading> second;
                if (options->Shown2)
                    second = Reading(*options->Shown2, *options->True2);
                const TRefusalOr<TCalibration> result =
                    Calibrate({input.Multiplier, input.Divisor, input.Offset},
                              Reading(options->Shown, options->True), second);
                if (!result.IsAccepted())
                    throw TRefusal(result.Refusal());
                const TCalibration& c = result.Value();
                // Only the formula is replaced; the remaining values go out as they were given or
                // defaulted.
                input.Multiplier = c.Formula.Multiplier;
                input.Divisor = c.Formula.Divisor;
                input.Offset = c.Formula.Offset;
                // Called for its refusal alone, with the new formula in place and before any
                // output; the result is not used.
                CalculateBlock(input); // the other values must make a block too
                // The summary goes to stderr, apart from the options line, so that line can be
                // passed on by itself.
                std::cerr << CalibrationSummary(c) << '\n';
                WriteOutput("-", FormatValuesOptions(input) + "\n");
            }};
}
