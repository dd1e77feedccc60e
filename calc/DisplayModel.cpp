#include "DisplayModel.h"

#include "CheckInput.h"
#include "FormulaScale.h"

#include <algorithm>
#include <cstdlib>

namespace {

// n / d, rounded half away from zero; d > 0.
std::int64_t DivideRounded(std::int64_t n, std::int64_t d)
{
    return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

std::int64_t Abs(std::int64_t v)
{
    return v < 0 ? -v : v;
}

// 1 обновление, 2 обновления, 5 обновлений.
std::string Counted(std::int64_t n, const char* one, const char* few, const char* many)
{
    const std::int64_t tens = Abs(n) % 100;
    const std::int64_t units = Abs(n) % 10;
    const char* word = many;
    if (units == 1 && tens != 11)
        word = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        word = few;
    return std::to_string(n) + " " + word;
}

} // namespace

TModelCheck CheckModelInput(const TCalcInput& input)
{
    const TCheckResult checked = CheckInput(input);
    if (!checked.IsAccepted())
        return TModelCheck::Refused(checked.Refusal());
    const TFormula formula{input.Multiplier, input.Divisor, input.Offset};
    if (formula.Divisor == 0)
        return TModelCheck::Refused(DescribeScale(formula).Warnings.front());
    const TCheckedValues& v = checked.Values();
    return TModelCheck::Accepted(
        {formula, v.SmoothK, v.JumpK, input.JumpThreshold, v.StepTenths, input.BlinkLow, input.BlinkHigh});
}

std::int64_t RoundMicro(std::int64_t micro)
{
    return DivideRounded(micro, ModelUnit);
}

std::vector<TModelUpdate> RunDisplayModel(const TModelSettings& s, const std::vector<int>& inputs)
{
    std::vector<TModelUpdate> run;
    run.reserve(inputs.size());
    for (const int x : inputs) {
        TModelUpdate u;
        u.X = x;
        u.New = FirmwareY(s.Formula, x);
        if (run.empty()) {
            u.AveragedMicro = u.New * ModelUnit;
            u.Shown = u.New;
        } else {
            const TModelUpdate& last = run.back();
            const std::int64_t d = u.New * ModelUnit - last.AveragedMicro;
            const int k = Abs(d) > std::int64_t(s.JumpThreshold) * ModelUnit ? s.JumpK : s.SmoothK;
            u.AveragedMicro = last.AveragedMicro + DivideRounded(d * k, 1000);
            // The step is in tenths: |Averaged - Shown| > StepTenths / 10.
            const bool moved =
                Abs(u.AveragedMicro - last.Shown * ModelUnit) > s.StepTenths * (ModelUnit / 10);
            u.Shown = moved ? RoundMicro(u.AveragedMicro) : last.Shown;
        }
        u.Blinking = u.Shown < s.BlinkLow || u.Shown > s.BlinkHigh;
        run.push_back(u);
    }
    return run;
}

std::optional<int> SettleUpdates(const std::vector<TModelUpdate>& run, std::size_t from, std::int64_t target)
{
    std::size_t settled = run.size();
    while (settled > from && Abs(run[settled - 1].Shown - target) <= 1)
        --settled;
    if (settled == run.size())
        return std::nullopt;
    return int(settled - from) + 1;
}

TModelSummary SummarizeRuns(const std::vector<TModelUpdate>& settle, const std::vector<TModelUpdate>& spread,
                            std::size_t from, std::int64_t target)
{
    TModelSummary summary;
    summary.Target = target;
    summary.SettleUpdates = SettleUpdates(settle, from, target);
    if (!summary.SettleUpdates)
        return summary;
    const std::size_t first = from + std::size_t(*summary.SettleUpdates) - 1;
    if (first >= spread.size())
        return summary;
    const auto [lo, hi] =
        std::minmax_element(spread.begin() + std::ptrdiff_t(first), spread.end(),
                            [](const TModelUpdate& a, const TModelUpdate& b) { return a.Shown < b.Shown; });
    summary.Lowest = lo->Shown;
    summary.Highest = hi->Shown;
    return summary;
}

std::string SettleText(const TModelSummary& s, int updateCycles, std::size_t updates)
{
    const std::string level = std::to_string(s.Target) + " ± 1";
    if (!s.SettleUpdates)
        return "Установление: за " +
               Counted(std::int64_t(updates), "обновление", "обновления", "обновлений") +
               " показание не установилось у " + level + ".";
    std::string text = "Установление: " + Counted(*s.SettleUpdates, "обновление", "обновления", "обновлений");
    if (updateCycles > 0)
        text +=
            " (" + Counted(std::int64_t(*s.SettleUpdates) * updateCycles, "цикл", "цикла", "циклов") + ")";
    return text + " до " + level + ".";
}

std::string SpreadText(const TModelSummary& s)
{
    const std::string head = "Разброс после установления: ";
    if (!s.SettleUpdates)
        return head + "показание не установилось.";
    if (s.Lowest == s.Highest)
        return head + "0 (всё время " + std::to_string(s.Lowest) + ").";
    return head + std::to_string(s.Highest - s.Lowest) + " (от " + std::to_string(s.Lowest) + " до " +
           std::to_string(s.Highest) + ").";
}
