/*
 * Produces the X values that drive the display model and condenses the model's runs into
 * summaries. A signal is expanded into one X per update, once clean and once with noise, and both
 * lists go through RunDisplayModel; readings parsed from text go through it once. For firmware 5
 * the same inputs are run again with rounding removed, so the two summaries differ only by the
 * options.
 */
#include "ModelSignal.h"

#include "Language.h"
#include "ParseNumbers.h"
#include "TextLines.h"
#include "TextScan.h"

#include <algorithm>
#include <optional>
#include <random>

namespace {

// A uniform value in -noise..noise from the generator's raw output. The standard library's
// distributions differ between implementations; this does not.
int NoiseValue(std::mt19937& generator, int noise)
{
    const std::uint64_t span = 2 * std::uint64_t(noise) + 1;
    // The largest multiple of span within 2^32; draws at or above it are repeated, since the
    // remainder would otherwise favour low values. For noise 2 the span is 5 and the limit
    // 4294967295, so a single raw value is rejected and the result is -2..2.
    const std::uint64_t limit = (std::uint64_t(1) << 32) / span * span;
    std::uint64_t r = 0;
    do
        r = generator();
    while (r >= limit);
    return int(r % span) - noise;
}

} // namespace

int SignalStart(const TModelSignal& signal)
{
    switch (signal.Kind) {
    case skSmallStep:
        // Near zero the step starts from above so that X stays in range: X1 = 800 starts at 780,
        // X1 = 10 at 30.
        return signal.X1 >= SmallStep ? signal.X1 - SmallStep : signal.X1 + SmallStep;
    case skNoise:
        return signal.X1;
    case skLargeStep:
    case skRamp:
        break;
    }
    return signal.X0;
}

std::vector<int> SignalInputs(const TModelSignal& signal, bool withNoise)
{
    std::mt19937 generator(signal.Seed);
    const int start = SignalStart(signal);
    const int change = signal.X1 - start;
    std::vector<int> inputs;
    for (int i = 0; i < signal.Updates; ++i) {
        int x = i < StepAfter ? start : signal.X1;
        if (signal.Kind == skRamp && i >= StepAfter) {
            // The +1 makes the first update after the wait move already, and the cap holds X at X1
            // once the ramp is done. From 200 to 800 the first value is 200 + (600 + 20) / 40 =
            // 215.
            const int done = std::min(i - StepAfter + 1, RampUpdates);
            // Takes the sign of the change because integer division truncates toward zero; a
            // falling ramp then mirrors a rising one.
            const int half = change < 0 ? -RampUpdates / 2 : RampUpdates / 2;
            x = start + (change * done + half) / RampUpdates; // rounded half away from zero
        }
        if (withNoise && signal.Noise > 0)
            x = std::clamp(x + NoiseValue(generator, signal.Noise), 0, LargestInput);
        inputs.push_back(x);
    }
    return inputs;
}

TModelSummaries SummarizeSignal(const TModelSettings& settings, const TModelSignal& signal)
{
    const std::vector<int> clean = SignalInputs(signal, false);
    const std::vector<int> noisy = SignalInputs(signal, true);
    // B must not be 0 here, as FirmwareY divides by it.
    const std::int64_t target = FirmwareY(settings.Formula, signal.X1);
    // Settings are a parameter so that the run without rounding is measured on the same inputs and
    // against the same target.
    const auto summary = [&](const TModelSettings& s) {
        const std::vector<TModelUpdate> run = RunDisplayModel(s, clean);
        return SummarizeRuns(run, RunDisplayModel(s, noisy), StepAfter, target,
                             RestingShown(s, run, signal.X1));
    };
    TModelSummaries all{summary(settings), std::nullopt, signal.Noise > 0};
    if (settings.Firmware == fw5)
        all.Plain = summary(WithoutRounding(settings));
    return all;
}

TModelSummaries SummarizeReadings(const TModelSettings& settings, const std::vector<int>& readings)
{
    const auto summary = [&](const TModelSettings& s) {
        const std::vector<TModelUpdate> run = RunDisplayModel(s, readings);
        // Without readings there is no last update for run.back() to return, so the summary stays
        // at its defaults.
        if (run.empty())
            return TModelSummary{};
        // Readings have no clean counterpart, so one run serves as both, counted from update 0
        // with its last New as the target.
        return SummarizeRuns(run, run, 0, run.back().New, RestingShown(s, run, run.back().X));
    };
    TModelSummaries all{summary(settings), std::nullopt, false};
    if (settings.Firmware == fw5)
        all.Plain = summary(WithoutRounding(settings));
    return all;
}

TRefusalOr<std::vector<int>> ParseReadings(std::string_view text)
{
    std::vector<int> readings;
    int line = 0;
    for (const std::string_view lineText : SplitLines(text)) {
        // Counted before blank lines are skipped, so a refusal gives the line's number in the text
        // as typed.
        ++line;
        const std::string_view word = TrimBlanks(lineText, " \t");
        if (word.empty())
            continue;
        const std::optional<TWholeNumber> x = ScanWholeNumber(word);
        std::string what;
        if (!x)
            what = Fill(Tr("«%1» — не целое число"), {word});
        else if (x->TooLarge || x->Value < 0 || x->Value > LargestInput)
            what = Fill(Tr("X = %1 вне пределов 0..1023"), {word});
        else
            readings.push_back(int(x->Value));
        if (!what.empty())
            return TRefusalOr<std::vector<int>>::Refused(
                Fill(Tr("Строка %1: %2"), {std::to_string(line), what}));
    }
    if (readings.empty())
        return TRefusalOr<std::vector<int>>::Refused(Tr("Нет ни одного показания X"));
    return TRefusalOr<std::vector<int>>::Accepted(std::move(readings));
}
