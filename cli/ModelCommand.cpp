/*
 * Adds the “model” subcommand, which runs the display model over a series of X values and writes
 * one CSV row for each update, with summaries on standard error. The X values come either from a
 * file of readings or from a signal generated between two points. Validators check each option
 * alone, the subcommand's callback checks the rules that span several options and fills in
 * Updates, and the returned action relies on both when it runs. The calculator's input, built from
 * the value options, gives the model its settings.
 */
#include "Commands.h"
#include "DisplayModel.h"
#include "Input.h"
#include "IntelHex.h"
#include "Language.h"
#include "ModelSignal.h"
#include "Output.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int MaxStepUpdates = 100000;

struct TModelOptions
{
    TValuesOptions Values;
    std::string Readings;
    std::string Step;
    std::string Signal = "step";
    int Noise = 0;
    int Seed = 1;
    std::string UpdatesText;
    // Stays empty unless --updates is given. A generated signal then has DefaultModelUpdates
    // updates, while readings are all used.
    std::optional<int> Updates;
    int Firmware = 5;
    std::string OutputPath;
};

// The signals by the names the option takes.
const std::map<std::string, TSignalKind> SignalNames = {
    {"step", skLargeStep}, {"small", skSmallStep}, {"ramp", skRamp}, {"noise", skNoise}};

template <typename T> CLI::Validator OneOf(const std::map<std::string, T>& names, std::string need)
{
    // The map is captured by reference and has to outlive the parser; the maps passed here are
    // constants at namespace scope. The need text is captured by value.
    return CLI::Validator(
        [&names, need](std::string& text) -> std::string {
            if (names.contains(text))
                return {};
            return Quoted(text) + ": " + need;
        },
        "");
}

// Only the keys are looked up, and CLI11 converts the word to an int itself. The check is on the
// spelling, so “05” is refused although it would convert to 5.
const std::map<std::string, int> FirmwareNames = {{"4", 4}, {"5", 5}};

// Millionths as a decimal with three places, rounded half away from zero.
std::string ThreeDecimals(std::int64_t micro)
{
    // Integer division drops the fraction towards zero, so half a thousandth is added to the
    // magnitude and the sign put back afterwards. 1234500 gives 1235 and prints as 1.235; -1500
    // gives -2 and prints as -0.002; -400 gives 0 and prints as 0.000 without a minus.
    const std::int64_t thousandths = micro >= 0 ? (micro + 500) / 1000 : -((-micro + 500) / 1000);
    const std::int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
    std::string fraction = std::to_string(magnitude % 1000);
    // The remainder has one to three digits, so the padding count is never negative: 5 becomes
    // “005”.
    fraction.insert(0, 3 - fraction.size(), '0');
    return (thousandths < 0 ? "-" : "") + std::to_string(magnitude / 1000) + "." + fraction;
}

std::string Csv(const std::vector<TModelUpdate>& run)
{
    std::string csv = "update,x,new,averaged,shown,blinking\n";
    for (std::size_t i = 0; i < run.size(); ++i) {
        const TModelUpdate& u = run[i];
        // Updates are numbered from 1 in the CSV, and blinking is written as 1 or 0. The column
        // order has to match the header above.
        csv += std::to_string(i + 1) + "," + std::to_string(u.X) + "," + std::to_string(u.New) + "," +
               ThreeDecimals(u.AveragedMicro) + "," + std::to_string(u.Shown) + "," +
               (u.Blinking ? "1" : "0") + "\n";
    }
    return csv;
}

std::vector<int> ReadReadings(const std::string& path, std::optional<int> limit)
{
    const std::string content = ReadInputFile(path);
    // The whole input is parsed before the limit is applied, so a refused value beyond the first N
    // still refuses the run.
    TRefusalOr<std::vector<int>> parsed = ParseReadings(content);
    if (!parsed.IsAccepted())
        throw TReadError(parsed.Refusal() + ": " + InputName(path));
    std::vector<int> readings = parsed.Value();
    // The limit only shortens: with 5 readings, a limit of 3 keeps the first three and a limit of
    // 10 keeps all five.
    if (limit && readings.size() > std::size_t(*limit))
        readings.resize(std::size_t(*limit));
    return readings;
}

TModelSettings Settings(const TCalcInput& input, int firmware)
{
    const TRefusalOr<TModelSettings> check = CheckModelInput(input);
    if (!check.IsAccepted())
        RefuseValues(check.Refusal(), input);
    TModelSettings settings = check.Value();
    settings.Firmware = firmware == 4 ? fw4 : fw5;
    return settings;
}

} // namespace

TCommand AddModelCommand(CLI::App& app)
{
    auto options = std::make_shared<TModelOptions>();
    CLI::App* sub = AddSubcommand(app, "model",
                                  Tr("как будет показывать прошивка: CSV по обновлениям для "
                                     "--readings или --x-step, итоги в stderr"));
    auto* readings = sub->add_option("--readings", options->Readings,
                                     Tr("значения X по одному в строке (- - стандартный ввод)"))
                         ->option_text("FILE")
                         ->check(FileNameNotEmpty(TStream::Input));
    auto* step = sub->add_option("--x-step", options->Step,
                                 Fill(Tr("сигнал от X0 к X1 (--signal) после %1 обновлений, X от 0 до 1023"),
                                      {std::to_string(StepAfter)}))
                     ->option_text("X0:X1")
                     ->check(PairIn(0, LargestInput, Tr("нужны два значения X0:X1, целые от 0 до 1023")))
                     ->excludes(readings);
    sub->add_option("--signal", options->Signal,
                    Fill(Tr("как X идёт к X1: step - скачок от X0, small - малый скачок на %1 отсчётов, "
                            "ramp - медленно от X0 за %2 обновлений, noise - только шум у X1 (step)"),
                         {std::to_string(SmallStep), std::to_string(RampUpdates)}))
        ->option_text("step|small|ramp|noise")
        ->check(OneOf(SignalNames, Tr("нужен сигнал step, small, ramp или noise")))
        ->needs(step);
    sub->add_option("--noise", options->Noise, Tr("шум ±N отсчётов X к каждому обновлению скачка (0)"))
        ->option_text("N")
        ->check(WholeNumberIn(0, LargestInput))
        ->needs(step);
    // The upper bound is the largest 32-bit int, which is where the seed is stored; being
    // non-negative, it converts to std::uint32_t unchanged in the action.
    sub->add_option("--seed", options->Seed, Tr("начало генератора шума: тот же S - тот же шум (1)"))
        ->option_text("S")
        ->check(WholeNumberIn(0, 2147483647))
        ->needs(step);
    // Only the lower bound is checked here, because the range depends on whether the run comes
    // from --x-step or --readings. The text is kept so that the callback can quote it as typed.
    auto* updates =
        sub->add_option(
               "--updates", options->UpdatesText,
               Fill(Tr("обновлений скачка, %1..%2 (%3); с --readings - не больше N первых значений, N от 1"),
                    {std::to_string(StepAfter + 1), std::to_string(MaxStepUpdates),
                     std::to_string(DefaultModelUpdates)}))
            ->option_text("N")
            ->check(WholeNumberFrom(1));
    sub->add_option("--firmware", options->Firmware,
                    Tr("прошивка 4 (PIC16F676, без скругления) или 5 (PIC16F688, по умолчанию)"))
        ->option_text("4|5")
        ->check(OneOf(FirmwareNames, Tr("нужна прошивка 4 или 5")));
    AddValuesOptions(*sub, options->Values);
    AddOutputOption(*sub, options->OutputPath);
    // CLI11 calls this while it parses, so what it throws is a usage error raised before the
    // action starts. The option pointers stay valid because the subcommand owns the options.
    sub->callback([options, readings, step, updates] {
        if (readings->count() == 0 && step->count() == 0)
            throw CLI::RequiredError(Tr("--readings или --x-step"));
        if (updates->count() == 0)
            return;
        // A step's run has its updates before the step and at least one after it; a cap of the
        // readings may be any.
        const int n = CheckedWholeNumber(options->UpdatesText);
        // With a step, n must be from StepAfter + 1 to 100000, so 100001 is refused; with
        // --readings the same number is a valid cap.
        if (step->count() != 0 && (n <= StepAfter || n > MaxStepUpdates))
            throw CLI::ValidationError(
                "--updates", Quoted(options->UpdatesText) + ": " +
                                 Fill(Tr("нужно целое число от %1 до %2"),
                                      {std::to_string(StepAfter + 1), std::to_string(MaxStepUpdates)}));
        options->Updates = n;
    });

    return {sub, [options] {
                const TCalcInput input = InputFromOptions(options->Values, nbHex);
                const TModelSettings settings = Settings(input, options->Firmware);
                std::vector<TModelUpdate> run;
                TModelSummaries summary;
                if (!options->Step.empty()) {
                    // The pair is split with the same bounds its validator used, which is why the
                    // result is dereferenced without a test.
                    const auto [x0, x1] = *SplitPair(options->Step, 0, LargestInput);
                    const TModelSignal signal{x0,
                                              x1,
                                              options->Noise,
                                              std::uint32_t(options->Seed),
                                              options->Updates.value_or(DefaultModelUpdates),
                                              SignalNames.at(options->Signal)};
                    // The rows and the summary are made from the same settings and the same
                    // signal, so they describe one run; a change to either argument has to reach
                    // both calls.
                    run = RunDisplayModel(settings, SignalInputs(signal));
                    summary = SummarizeSignal(settings, signal);
                } else {
                    const std::vector<int> readings = ReadReadings(options->Readings, options->Updates);
                    run = RunDisplayModel(settings, readings);
                    summary = SummarizeReadings(settings, readings);
                }
                // The CSV goes first: if writing fails, the exception leaves before any summary is
                // printed. The summaries use standard error so that they never mix with CSV on
                // standard output.
                WriteOutput(options->OutputPath, Csv(run));
                std::cerr << SettleText(summary, input.UpdateCycles, run.size()) << '\n'
                          << SpreadText(summary) << '\n';
            }};
}
