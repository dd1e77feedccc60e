#include "ModelSignal.h"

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
    const std::uint64_t limit = (std::uint64_t(1) << 32) / span * span;
    std::uint64_t r = 0;
    do
        r = generator();
    while (r >= limit);
    return int(r % span) - noise;
}

} // namespace

std::vector<int> StepInputs(const TStepSignal& signal, bool withNoise)
{
    std::mt19937 generator(signal.Seed);
    std::vector<int> inputs;
    for (int i = 0; i < signal.Updates; ++i) {
        int x = i < StepAfter ? signal.X0 : signal.X1;
        if (withNoise && signal.Noise > 0)
            x = std::clamp(x + NoiseValue(generator, signal.Noise), 0, LargestInput);
        inputs.push_back(x);
    }
    return inputs;
}

TModelSummary SummarizeStep(const TModelSettings& settings, const TStepSignal& signal)
{
    return SummarizeRuns(RunDisplayModel(settings, StepInputs(signal, false)),
                         RunDisplayModel(settings, StepInputs(signal, true)), StepAfter,
                         FirmwareY(settings.Formula, signal.X1));
}

TModelSummary SummarizeReadings(const std::vector<TModelUpdate>& run)
{
    return SummarizeRuns(run, run, 0, run.empty() ? 0 : run.back().New);
}

std::variant<std::vector<int>, TReadingsError> ParseReadings(std::string_view text)
{
    std::vector<int> readings;
    std::optional<TReadingsError> error;
    int line = 0;
    const auto take = [&](std::string_view lineText) {
        ++line;
        const std::string_view word = TrimBlanks(lineText, " \t");
        if (error || word.empty())
            return;
        const std::optional<TWholeNumber> x = ScanWholeNumber(word);
        if (!x)
            error = TReadingsError{line, "«" + std::string(word) + "» — не целое число"};
        else if (x->TooLarge || x->Value < 0 || x->Value > LargestInput)
            error = TReadingsError{line, "X = " + std::string(word) + " вне пределов 0..1023"};
        else
            readings.push_back(int(x->Value));
    };
    TTextLines lines;
    lines.Feed(text, take);
    lines.Finish(take);
    if (error)
        return *error;
    if (readings.empty())
        return TReadingsError{0, "Нет ни одного показания X"};
    return readings;
}
