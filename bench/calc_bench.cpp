#include "CheckInput.h"
#include "ParamBlock.h"

#include <benchmark/benchmark.h>

namespace {

// One whole calculation, as a click on the calculate button runs it.
void WholeCalculation(benchmark::State& state)
{
    TCalcInput in;
    in.Multiplier = 10;
    in.Divisor = 20;
    in.UpdateCycles = 200;
    in.BlinkHigh = 999;
    in.SmoothText = "0,100";
    in.JumpSmoothText = "0,750";
    in.JumpThreshold = 5;
    in.StepText = "00,5";
    in.Base = state.range(0) ? nbHex : nbInt;
    for (auto _ : state) {
        const TCheckResult checked = CheckInput(in);
        const TCellTexts texts = RenderBlock(BuildParamBlock(in, checked.Values()), in.Base);
        std::string result = BuildResultText(texts);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(state.range(0) ? "hex" : "int");
}
BENCHMARK(WholeCalculation)->Arg(1)->Arg(0);

void RefusedCalculation(benchmark::State& state)
{
    TCalcInput in;
    in.Multiplier = 10;
    in.SmoothText = "1,001";
    for (auto _ : state) {
        TCheckResult checked = CheckInput(in);
        benchmark::DoNotOptimize(checked);
    }
}
BENCHMARK(RefusedCalculation);

} // namespace

BENCHMARK_MAIN();
