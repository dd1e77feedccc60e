/*
 * Steps a sequence of inputs X through the display's arithmetic, one update at a time, and words
 * how fast and how steadily the shown value settles. CheckModelInput turns the form's values into
 * settings; RunDisplayModel and RestingShown both advance through NextUpdate, which needs only the
 * previous update and the new X. SummarizeRuns takes the settling point from the clean run and
 * measures the noisy run from there. SettleText and SpreadText then put the summaries into
 * sentences. Averages stay in whole millionths throughout, so comparisons with the threshold and
 * the step are exact.
 */
#include "DisplayModel.h"

#include "CheckInput.h"
#include "FormulaScale.h"
#include "Language.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

// n / d, rounded half away from zero; d > 0.
std::int64_t DivideRounded(std::int64_t n, std::int64_t d)
{
    // Integer division cuts toward zero, so a negative n is rounded as its positive twin and
    // negated: -2500000 / 1000000 gives -3, as 2500000 gives 3.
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

// Percent of part in whole, 0 and 100 only when exact, so that one update off still shows.
int Percent(int part, int whole)
{
    // 199 of 200 rounds to 100 and is held at 99; 1 of 300 rounds to 0 and is raised to 1. The
    // whole must not be 0.
    const int percent = int(DivideRounded(std::int64_t(part) * 100, whole));
    if (part < whole)
        return std::clamp(percent, part > 0 ? 1 : 0, 99);
    return percent;
}

// "92 % обновлений на 400 (69 из 75), разброс 2 (от 399 до 401)"
std::string Share(const TModelSummary& s)
{
    // No spread needs no range: every update is on Final then.
    const std::string spread =
        s.Lowest == s.Highest
            ? "0"
            : Fill(Tr("%1 (от %2 до %3)"), {std::to_string(s.Highest - s.Lowest), std::to_string(s.Lowest),
                                            std::to_string(s.Highest)});
    return Fill(Tr("%1 % обновлений на %2 (%3 из %4), разброс %5"),
                {std::to_string(Percent(s.OnFinal, s.Measured)), std::to_string(s.Final),
                 std::to_string(s.OnFinal), std::to_string(s.Measured), spread});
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

// CheckInput's refusals come before the one for B = 0, whose text is the first warning
// DescribeScale gives for that formula. The accepted values are listed in the order of
// TModelSettings' fields: most are plain numbers, so two swapped ones would still compile.
// Firmware is not listed and stays at its default, fw5.
TRefusalOr<TModelSettings> CheckModelInput(const TCalcInput& input)
{
    const TRefusalOr<TCheckedValues> checked = CheckInput(input);
    if (!checked.IsAccepted())
        return TRefusalOr<TModelSettings>::Refused(checked.Refusal());
    const TFormula formula{input.Multiplier, input.Divisor, input.Offset};
    if (formula.Divisor == 0)
        return TRefusalOr<TModelSettings>::Refused(DescribeScale(formula).Warnings.front());
    const TCheckedValues& v = checked.Value();
    return TRefusalOr<TModelSettings>::Accepted(
        {formula, v.SmoothK, v.JumpK, input.JumpThreshold, v.StepTenths, input.BlinkLow, input.BlinkHigh});
}

std::int64_t RoundMicro(std::int64_t micro)
{
    return DivideRounded(micro, ModelUnit);
}

TModelSettings WithoutRounding(TModelSettings s)
{
    // A default-constructed TModelSettings holds the neutral values. Formula, blink limits and
    // firmware stay as passed in; a further rounding option would have to be reset here as well.
    const TModelSettings off;
    s.SmoothK = off.SmoothK;
    s.JumpK = off.JumpK;
    s.JumpThreshold = off.JumpThreshold;
    s.StepTenths = off.StepTenths;
    return s;
}

namespace {

TModelUpdate NextUpdate(const TModelSettings& s, const TModelUpdate* last, int x)
{
    TModelUpdate u;
    u.X = x;
    u.New = FirmwareY(s.Formula, x);
    // The first update has nothing to average with and starts from the formula's value.
    if (!last || s.Firmware == fw4) {
        u.AveragedMicro = u.New * ModelUnit;
        u.Shown = u.New;
    } else {
        const std::int64_t d = u.New * ModelUnit - last->AveragedMicro;
        // A change equal to the threshold is not yet a jump and still uses SmoothK.
        u.Jump = Abs(d) > std::int64_t(s.JumpThreshold) * ModelUnit;
        const int k = u.Jump ? s.JumpK : s.SmoothK;
        // The average moves by K thousandths of the gap: from 400 toward 410 with K = 100 it goes
        // to 401.
        u.AveragedMicro = last->AveragedMicro + DivideRounded(d * k, Field(fkSmoothK).Scale());
        // The step is in tenths: |Averaged - Shown| > StepTenths / 10.
        const bool moved = Abs(u.AveragedMicro - last->Shown * ModelUnit) >
                           s.StepTenths * (ModelUnit / Field(fkStep).Scale());
        // The average is compared with the value last shown, not with the last average, so a slow
        // drift adds up until it passes the step. With a step of 1,5 an average of 401 leaves 400
        // standing, and 401,6 shows 402.
        u.Shown = moved ? RoundMicro(u.AveragedMicro) : last->Shown;
    }
    // Judged on the shown value, not on New; the two limits themselves do not blink.
    u.Blinking = u.Shown < s.BlinkLow || u.Shown > s.BlinkHigh;
    return u;
}

// K 0,001 from one end of the display to the other comes to rest in some 15000 updates.
constexpr int MaxRestingUpdates = 1000000;

} // namespace

std::vector<TModelUpdate> RunDisplayModel(const TModelSettings& s, const std::vector<int>& inputs)
{
    std::vector<TModelUpdate> run;
    run.reserve(inputs.size());
    // Each row is computed from the one before it, so the inputs have to be in time order.
    for (const int x : inputs)
        run.push_back(NextUpdate(s, run.empty() ? nullptr : &run.back(), x));
    return run;
}

std::int64_t RestingShown(const TModelSettings& s, const std::vector<TModelUpdate>& run, int x)
{
    TModelUpdate last = run.back();
    for (int i = 0; i < MaxRestingUpdates; ++i) {
        const TModelUpdate next = NextUpdate(s, &last, x);
        // The average and the shown value are all that NextUpdate takes from the previous update,
        // so once both repeat, nothing more can change. With K = 1 a gap of 499 millionths moves
        // the average by (499 + 500) / 1000 = 0, and it rests there.
        if (next.AveragedMicro == last.AveragedMicro && next.Shown == last.Shown)
            break;
        last = next;
    }
    return last.Shown;
}

TModelSummary SummarizeRuns(const std::vector<TModelUpdate>& clean, const std::vector<TModelUpdate>& noisy,
                            std::size_t from, std::int64_t target, std::int64_t final)
{
    TModelSummary summary;
    summary.Target = target;
    summary.Final = final;
    std::size_t settled = clean.size();
    // Scans back from the end, so a run that touches the final value and leaves it again is not
    // taken as settled.
    while (settled > from && clean[settled - 1].Shown == final)
        --settled;
    // Either the last clean update is off the final value, or the noisy run has no update left to
    // measure. SettleUpdates stays empty, and the code below can count on at least one update.
    if (settled == clean.size() || settled >= noisy.size())
        return summary;
    // With from = 5 and the final value held from index 7 on, this gives 3; a display already
    // there at the move gives 1.
    summary.SettleUpdates = int(settled - from) + 1;
    const auto measured = std::span(noisy).subspan(settled);
    summary.Measured = int(measured.size());
    summary.OnFinal = int(std::count_if(measured.begin(), measured.end(),
                                        [&](const TModelUpdate& u) { return u.Shown == final; }));
    const auto [lo, hi] =
        std::minmax_element(measured.begin(), measured.end(),
                            [](const TModelUpdate& a, const TModelUpdate& b) { return a.Shown < b.Shown; });
    summary.Lowest = lo->Shown;
    summary.Highest = hi->Shown;
    return summary;
}

std::string SettleText(const TModelSummaries& all, int updateCycles, std::size_t updates)
{
    // With a step of 2 the display can rest at 398 while the formula gives 400, as a difference of
    // exactly 2 does not move it.
    const TModelSummary& s = all.Rounded;
    // Where the step holds the display off the formula's value for good, both are told.
    const std::string level = s.Final == s.Target ? std::to_string(s.Final)
                                                  : Fill(Tr("%1 (формула даёт %2)"),
                                                         {std::to_string(s.Final), std::to_string(s.Target)});
    std::string text;
    if (s.SettleUpdates)
        text = Fill(Tr(all.NoiseLeftOut ? "Установление без шума: %1 до %2" : "Установление: %1 до %2"),
                    {UpdatesAndCycles(*s.SettleUpdates, updateCycles), level});
    else
        text = Fill(Tr(all.NoiseLeftOut ? "Установление без шума: за %1 показание не дошло до %2"
                                        : "Установление: за %1 показание не дошло до %2"),
                    {Updates(std::int64_t(updates)), level});
    if (all.Plain)
        text += Tr(PlainHead) + (all.Plain->SettleUpdates
                                     ? UpdatesAndCycles(*all.Plain->SettleUpdates, updateCycles)
                                     : Tr(NotSettled));
    return text + ".";
}

std::string SpreadText(const TModelSummaries& all)
{
    std::string text = Tr("После установления: ");
    // Share divides by the number of measured updates, so it is called only when SettleUpdates is
    // set, which SummarizeRuns does only with at least one update to measure.
    text += all.Rounded.SettleUpdates ? Share(all.Rounded) : Tr("показание не установилось");
    if (all.Plain)
        text += Tr(PlainHead) + (all.Plain->SettleUpdates ? Share(*all.Plain) : Tr(NotSettled));
    return text + ".";
}
