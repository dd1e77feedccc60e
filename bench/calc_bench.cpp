#include "CheckInput.h"
#include "DividerDesign.h"
#include "ParamBlock.h"
#include "WorkedExample.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

// Counts heap allocations, so the figures show what one calculation allocates.
static std::atomic<long> allocations{0};

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// GCC cannot see that the replaced new above is malloc, and would warn on every free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

void CountAllocations(benchmark::State& state, long before)
{
    state.counters["allocs/calc"] =
        benchmark::Counter(double(allocations - before) / double(state.iterations()));
}

// One whole calculation, as a click on the calculate button runs it.
void WholeCalculation(benchmark::State& state)
{
    const TCalcInput in = WorkedExample(state.range(0) ? nbHex : nbInt);
    const long before = allocations;
    for (auto _ : state) {
        const TRefusalOr<TCheckedValues> checked = CheckInput(in);
        const TCellTexts texts = RenderBlock(BuildParamBlock(in, checked.Value()), in.Base);
        std::string result = BuildResultText(texts);
        benchmark::DoNotOptimize(result);
    }
    CountAllocations(state, before);
    state.SetLabel(state.range(0) ? "hex" : "int");
}
BENCHMARK(WholeCalculation)->Arg(1)->Arg(0);

void RefusedCalculation(benchmark::State& state)
{
    TCalcInput in;
    in.Multiplier = 10;
    in.SmoothText = "1,001";
    const long before = allocations;
    for (auto _ : state) {
        TRefusalOr<TCheckedValues> checked = CheckInput(in);
        benchmark::DoNotOptimize(checked);
    }
    CountAllocations(state, before);
}
BENCHMARK(RefusedCalculation);

struct TDividerCase
{
    int Volts;
    TDividerOptions Options;
};

// Every voltage in every series and size, each designed twice, the lesser of its times kept:
// the case that takes longest, which the dialog must still show at once.
TDividerCase SlowestDivider()
{
    TDividerCase slowest{};
    auto longest = std::chrono::nanoseconds::zero();
    for (const TESeries series : {esE12, esE24, esE96})
        for (const TResistorSize size : {rsQuarterWatt, rsHalfWatt, rsOneWatt})
            for (int volts = 6; volts <= DividerLargestVoltage; ++volts) {
                auto least = std::chrono::nanoseconds::max();
                for (int run = 0; run < 2; ++run) {
                    const auto start = std::chrono::steady_clock::now();
                    TRefusalOr<TDivider> result = DesignDivider(volts, {series, size});
                    benchmark::DoNotOptimize(result);
                    least = std::min(least, std::chrono::steady_clock::now() - start);
                }
                if (least > longest) {
                    longest = least;
                    slowest = {volts, {series, size}};
                }
            }
    return slowest;
}

// The slowest design of all; must stay well under 20 ms.
void SlowestDividerDesign(benchmark::State& state)
{
    static const TDividerCase slowest = SlowestDivider();
    for (auto _ : state) {
        TRefusalOr<TDivider> result = DesignDivider(slowest.Volts, slowest.Options);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(std::to_string(slowest.Volts) + " V, " + SeriesName(slowest.Options.Series) + ", " +
                   SizeName(slowest.Options.Size));
}
BENCHMARK(SlowestDividerDesign)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
