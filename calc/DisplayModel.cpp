#include "DisplayModel.h"

#include "CheckInput.h"
#include "FormulaScale.h"
#include "Language.h"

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

std::string Updates(std::int64_t n)
{
    return Counted(n, "обновление", "обновления", "обновлений");
}

// "14 обновлений (2800 циклов)"
std::string UpdatesAndCycles(int updates, int updateCycles)
{
    std::string text = Updates(updates);
    if (updateCycles > 0)
        text += " (" + Counted(std::int64_t(updates) * updateCycles, "цикл", "цикла", "циклов") + ")";
    return text;
}

// "3 (от 398 до 401)", "0 (всё время 400)"
std::string Spread(const TModelSummary& s)
{
    if (s.Lowest == s.Highest)
        return Fill(Tr("0 (всё время %1)"), {std::to_string(s.Lowest)});
    return Fill(Tr("%1 (от %2 до %3)"),
                {std::to_string(s.Highest - s.Lowest), std::to_string(s.Lowest), std::to_string(s.Highest)});
}

const char* const PlainHead = "; без скругления — ";
const char* const NotSettled = "не установилось";

} // namespace

std::string CountedWord(std::int64_t n, const char* one, const char* few, const char* many)
{
    // English has one form for 1 and one for the rest, the table's translations of one and many.
    if (CurrentLanguage() == TLanguage::English)
        return Tr(Abs(n) == 1 ? one : many);
    switch (RussianPlural(n)) {
    case rpOne:
        return one;
    case rpFew:
        return few;
    case rpMany:
        break;
    }
    return many;
}

std::string Counted(std::int64_t n, const char* one, const char* few, const char* many)
{
    return std::to_string(n) + " " + CountedWord(n, one, few, many);
}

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

TModelSettings WithoutRounding(TModelSettings s)
{
    const TModelSettings off;
    s.SmoothK = off.SmoothK;
    s.JumpK = off.JumpK;
    s.JumpThreshold = off.JumpThreshold;
    s.StepTenths = off.StepTenths;
    return s;
}

std::vector<TModelUpdate> RunDisplayModel(const TModelSettings& s, const std::vector<int>& inputs)
{
    std::vector<TModelUpdate> run;
    run.reserve(inputs.size());
    for (const int x : inputs) {
        TModelUpdate u;
        u.X = x;
        u.New = FirmwareY(s.Formula, x);
        if (run.empty() || s.Firmware == fw4) {
            u.AveragedMicro = u.New * ModelUnit;
            u.Shown = u.New;
        } else {
            const TModelUpdate& last = run.back();
            const std::int64_t d = u.New * ModelUnit - last.AveragedMicro;
            u.Jump = Abs(d) > std::int64_t(s.JumpThreshold) * ModelUnit;
            const int k = u.Jump ? s.JumpK : s.SmoothK;
            u.AveragedMicro = last.AveragedMicro + DivideRounded(d * k, Field(fkSmoothK).Scale());
            // The step is in tenths: |Averaged - Shown| > StepTenths / 10.
            const bool moved =
                Abs(u.AveragedMicro - last.Shown * ModelUnit) > s.StepTenths * (ModelUnit / Field(fkStep).Scale());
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

std::string SettleText(const TModelSummaries& all, int updateCycles, std::size_t updates)
{
    const TModelSummary& s = all.Rounded;
    const std::string level = std::to_string(s.Target) + " ± 1";
    std::string text;
    if (s.SettleUpdates)
        text = Fill(Tr(all.NoiseLeftOut ? "Установление без шума: %1 до %2" : "Установление: %1 до %2"),
                    {UpdatesAndCycles(*s.SettleUpdates, updateCycles), level});
    else
        text = Fill(Tr(all.NoiseLeftOut ? "Установление без шума: за %1 показание не установилось у %2"
                                        : "Установление: за %1 показание не установилось у %2"),
                    {Updates(std::int64_t(updates)), level});
    if (all.Plain)
        text += Tr(PlainHead) + (all.Plain->SettleUpdates
                                     ? UpdatesAndCycles(*all.Plain->SettleUpdates, updateCycles)
                                     : Tr(NotSettled));
    return text + ".";
}

std::string SpreadText(const TModelSummaries& all)
{
    std::string text = Tr("Разброс после установления: ");
    text += all.Rounded.SettleUpdates ? Spread(all.Rounded) : Tr("показание не установилось");
    if (all.Plain)
        text += Tr(PlainHead) + (all.Plain->SettleUpdates ? Spread(*all.Plain) : Tr(NotSettled));
    return text + ".";
}
