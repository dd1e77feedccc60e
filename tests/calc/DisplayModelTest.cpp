/*
 * Exercises the model of the display: a signal or a list of readings becomes X values,
 * RunDisplayModel turns them update by update into New, an averaged value and the number shown,
 * and the summaries reduce a run to its settling and the spread after it. The averaged value and
 * the number shown carry over from one update to the next, so the order of the inputs matters.
 * Many tests start from neutral settings or the worked example and change an option to see its
 * effect. The rest cover the summary texts, the reading of X from text, and the English wording.
 */
#include "DisplayModel.h"
#include "InEnglish.h"
#include "ModelSignal.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every option off: the display follows the formula.
TModelSettings Neutral(TFormula formula = {1, 1, 0})
{
    // The coefficients are in thousandths, so 1000 closes the whole gap in one update; a step of 0
    // holds no change back, and the range 0 to 999 covers three digits without blinking.
    return {formula, 1000, 1000, 999, 0, 0, 999};
}

TModelSettings With(TModelSettings s, int smoothK, int jumpK, int threshold, int stepTenths)
{
    s.SmoothK = smoothK;
    s.JumpK = jumpK;
    s.JumpThreshold = threshold;
    s.StepTenths = stepTenths;
    return s;
}

TModelSettings Blinking(int low, int high)
{
    // A value blinks below low or above high, and the bounds themselves do not. With low above
    // high, as 200 and 100, every value is on one side or the other, so the display blinks
    // throughout.
    TModelSettings s = Neutral();
    s.BlinkLow = low;
    s.BlinkHigh = high;
    return s;
}

TModelSettings Firmware4(TModelSettings s)
{
    s.Firmware = fw4;
    return s;
}

struct ModelCase
{
    const char* name;
    TModelSettings settings;
    std::vector<int> inputs;
    // One number per update, or one fewer when the first is left out.
    std::vector<std::int64_t> shown;
    // This list and the two after it count from the first update even when shown leaves it out,
    // and must not be longer than the inputs, because they index the run.
    std::vector<double> averaged = {}; // checked when given
    std::vector<bool> blinking = {};   // checked when given
    std::vector<bool> jump = {};       // checked when given
};

// An update moves the averaged value towards New by K thousandths of the gap, or by the jump K
// when the gap is above the threshold. From 100 to 200 with 0,100, 0,750 and 5, the gaps of 100,
// 25 and 6.25 take the jump K to 175, 193.75 and 198.4375; the gap of 1.5625 takes K, to
// 198.59375. The number shown is the rounded average, replaced when the average differs from it by
// more than the step: with 01,0, an average of 101 leaves 100 standing and 101.5 brings 102.
const ModelCase Cases[] = {
    {"neutral values: Shown is New, the division truncated",
     Neutral({10, 20, 0}),
     {0, 200, 201, 1023, 3, 3, 500},
     {0, 100, 100, 511, 1, 1, 250}},
    {"neutral values below zero", Neutral({3, 7, -40}), {0, 10, 1023, 1}, {-40, -36, 398, -40}},
    {"K 0,500 halves the distance each update",
     With(Neutral(), 500, 1000, 999, 0),
     {0, 64, 64, 64, 64, 64, 64},
     {0, 32, 48, 56, 60, 62, 63},
     {0, 32, 48, 56, 60, 62, 63}},
    {"K 0,500 downwards", With(Neutral(), 500, 1000, 999, 0), {64, 0, 0, 0}, {64, 32, 16, 8}},
    {"a jump above the threshold uses the jump K, the rest K",
     With(Neutral(), 100, 750, 5, 0),
     {100, 200, 200, 200, 200},
     {100, 175, 194, 198, 199},
     {100, 175, 193.75, 198.4375, 198.59375}},
    {"a change equal to the threshold uses K",
     With(Neutral(), 100, 750, 5, 0),
     {100, 105},
     {101},
     {100, 100.5}},
    {"a change one above the threshold uses the jump K",
     With(Neutral(), 100, 750, 5, 0),
     {100, 106},
     {100, 105},
     {100, 104.5}},
    {"halves round away from zero below 0",
     With(Neutral({1, 1, -100}), 500, 1000, 999, 0),
     {0, 1},
     {-100, -100},
     {-100, -99.5}},
    {"step 00,5 ignores a change of 0,5",
     With(Neutral(), 500, 1000, 999, 5),
     {100, 101},
     {100, 100},
     {100, 100.5}},
    {"step 00,5 takes a change of 0,6",
     With(Neutral(), 600, 1000, 999, 5),
     {100, 101},
     {100, 101},
     {100, 100.6}},
    {"step 00,5 takes a change of 0,6 downwards", With(Neutral(), 600, 1000, 999, 5), {100, 99}, {100, 99}},
    {"step 01,0: the ignored change adds up until it passes",
     With(Neutral(), 500, 1000, 999, 10),
     {100, 102, 102, 102},
     {100, 100, 102, 102},
     {100, 101, 101.5, 101.75}},
    {"step 99,9 ignores 99 and takes 100", With(Neutral(), 1000, 1000, 999, 999), {0, 99, 100}, {0, 0, 100}},
    {"blinking just outside each bound",
     Blinking(100, 200),
     {99, 100, 200, 201},
     {99, 100, 200, 201},
     {},
     {true, false, false, true}},
    {"bounds 0 and 999 never blink on the display's range",
     Blinking(0, 999),
     {0, 999, 0},
     {0, 999, 0},
     {},
     {false, false, false}},
    {"a crossed range blinks everywhere",
     Blinking(200, 100),
     {150, 50, 250},
     {150, 50, 250},
     {},
     {true, true, true}},
    {"the updates that used the large-jump K are marked, the first never",
     With(Neutral(), 100, 750, 5, 0),
     {100, 200, 200, 200, 200, 202, 192},
     {100, 175, 194, 198, 199, 199, 194},
     {},
     {},
     {false, true, true, true, false, false, true}},
    // Firmware 4 has no rounding: New on every update, whatever the options hold.
    {"firmware 4 shows New on every update",
     Firmware4(With(Neutral({10, 20, 0}), 100, 750, 5, 5)),
     {200, 800, 801, 803, 0},
     {100, 400, 400, 401, 0},
     {100, 400, 400, 401, 0},
     {false, false, false, false, false},
     {false, false, false, false, false}},
    {"firmware 4 blinks outside the range",
     Firmware4(With(Blinking(100, 200), 1, 1, 0, 999)),
     {99, 100, 200, 201, 150},
     {99, 100, 200, 201, 150},
     {99, 100, 200, 201, 150},
     {true, false, false, true, false}},
};

TEST(DisplayModel, AppliesTheFirmwareRulesEachUpdate)
{
    for (const ModelCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TModelUpdate> run = RunDisplayModel(c.settings, c.inputs);
        EXPECT_EQ(run.size(), c.inputs.size());
        // A wrong length fails this case alone; going on would index past the end of the run
        // below.
        if (run.size() != c.inputs.size())
            continue;
        std::vector<std::int64_t> shown;
        for (const TModelUpdate& u : run) {
            shown.push_back(u.Shown);
            EXPECT_EQ(u.New, FirmwareY(c.settings.Formula, u.X));
        }
        // A case may list only the updates after the first, which always shows its New.
        const std::vector<std::int64_t> expected = c.shown.size() == run.size() ? c.shown : [&] {
            // For the inputs 100, 105 a case lists 101 alone, which becomes 100, 101. A list of
            // another wrong length stays wrong and fails the comparison.
            std::vector<std::int64_t> all{run.front().New};
            all.insert(all.end(), c.shown.begin(), c.shown.end());
            return all;
        }();
        EXPECT_EQ(shown, expected);
        for (std::size_t i = 0; i < c.averaged.size(); ++i)
            EXPECT_DOUBLE_EQ(run[i].Averaged(), c.averaged[i]) << "update " << i + 1;
        for (std::size_t i = 0; i < c.blinking.size(); ++i)
            EXPECT_EQ(run[i].Blinking, c.blinking[i]) << "update " << i + 1;
        for (std::size_t i = 0; i < c.jump.size(); ++i)
            EXPECT_EQ(run[i].Jump, c.jump[i]) << "update " << i + 1;
    }
}

TEST(DisplayModel, EachSignalMovesAsItsNameSays)
{
    struct SignalCase
    {
        const char* name;
        TModelSignal signal;
        std::vector<int> inputs;
    };
    // No noise, seed 1, and 12 updates unless a case gives its own number.
    const auto signal = [](int x0, int x1, TSignalKind kind, int updates = 12) {
        return TModelSignal{x0, x1, 0, 1, updates, kind};
    };
    // In the steps and ramps the first five updates stand at the old level and the change follows.
    // The small step of 20 starts at 780 for X1 = 800, but for X1 = 10 that would be -10, so it
    // starts at 30 and comes down. The ramp spreads the change over 40 updates: 20 counts make
    // half a count each, so 0.5 gives 1 and 1.5 gives 2.
    const SignalCase cases[] = {
        {"large step",
         signal(200, 800, skLargeStep),
         {200, 200, 200, 200, 200, 800, 800, 800, 800, 800, 800, 800}},
        {"large step down", signal(800, 200, skLargeStep, 7), {800, 800, 800, 800, 800, 200, 200}},
        {"small step: 20 counts up to X1, X0 aside",
         signal(200, 800, skSmallStep, 7),
         {780, 780, 780, 780, 780, 800, 800}},
        {"small step near 0 comes down to X1", signal(900, 10, skSmallStep, 7), {30, 30, 30, 30, 30, 10, 10}},
        {"ramp: one count an update", signal(0, 40, skRamp), {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7}},
        {"ramp down", signal(40, 0, skRamp), {40, 40, 40, 40, 40, 39, 38, 37, 36, 35, 34, 33}},
        {"ramp: half counts rounded away from X0",
         signal(0, 20, skRamp),
         {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4}},
        {"noise alone stands at X1", signal(200, 800, skNoise, 7), {800, 800, 800, 800, 800, 800, 800}},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SignalInputs(c.signal), c.inputs);
    }

    // The ramp reaches X1 on its last update and stays there.
    const std::vector<int> ramp = SignalInputs(signal(100, 700, skRamp, 60));
    // The ramp's first move is at index StepAfter, so its last is RampUpdates - 1 further on. One
    // update earlier 39 / 40 of the 600 counts are done: 100 + 585 = 685.
    EXPECT_EQ(ramp[StepAfter + RampUpdates - 2], 685);
    EXPECT_EQ(ramp[StepAfter + RampUpdates - 1], 700);
    EXPECT_EQ(ramp.back(), 700);

    // The noise is the same whatever the signal under it.
    TModelSignal noisy = signal(200, 800, skNoise, 40);
    noisy.Noise = 3;
    TModelSignal step = noisy;
    step.Kind = skLargeStep;
    const std::vector<int> alone = SignalInputs(noisy);
    const std::vector<int> stepped = SignalInputs(step);
    // The updates before the step are left out because there the step stands at 200 and the noise
    // alone at 800.
    for (std::size_t i = StepAfter; i < alone.size(); ++i)
        EXPECT_EQ(alone[i], stepped[i]) << "update " << i + 1;
}

// The worked example's options against the same signal without rounding: the gap between the
// two is what the options do, and for firmware 4 there is nothing to compare.
TEST(DisplayModel, ComparesWithTheSameSignalWithoutRounding)
{
    const TModelSettings worked = CheckModelInput(WorkedExample(nbHex)).Value();
    const TModelSettings plain = WithoutRounding(worked);
    // Only the rounding goes: these values become those of the neutral settings, while the formula
    // stays, as the divisor shows.
    EXPECT_EQ(plain.SmoothK, 1000);
    EXPECT_EQ(plain.JumpK, 1000);
    EXPECT_EQ(plain.JumpThreshold, 999);
    EXPECT_EQ(plain.StepTenths, 0);
    EXPECT_EQ(plain.Formula.Divisor, 20);

    struct CompareCase
    {
        const char* name;
        TModelSettings settings;
        TSignalKind kind;
        int noise;
        std::optional<int> settle;
        std::optional<int> plainSettle; // none: no comparison
        bool noiseLeftOut;
    };
    const CompareCase cases[] = {
        {"large step: the jump K brings it most of the way", worked, skLargeStep, 3, 25, 1, true},
        // 390 to 400: one jump to 397,5 (398 shown), then K: 397,75 ... 398,52 shows 399, and only
        // eleven updates later does Averaged pass 399,5: 400 from the 17th on.
        {"small step: K alone after one jump", worked, skSmallStep, 0, 17, 1, false},
        {"small step with K 0,500: 398, 399 (398,75), 399 (399,375), 400 (399,6875)",
         With(worked, 500, 750, 5, 5), skSmallStep, 3, 4, 1, true},
        // 7,5 a update: the large-jump K lags 2,5 behind, which K then closes as after the small step.
        {"ramp: settles after the ramp's end", worked, skRamp, 0, 56, 40, false},
        {"noise alone: at its level from the start", worked, skNoise, 5, 1, 1, true},
        {"firmware 4: no rounding, nothing beside it", Firmware4(worked), skSmallStep, 3, 1, std::nullopt,
         true},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With A = 10 and B = 20, X from 200 to 800 is New from 100 to 400, and the small step
        // from 780 is New from 390. The kinds share X1, so they share the target.
        const TModelSignal signal{200, 800, c.noise, 1, DefaultModelUpdates, c.kind};
        const TModelSummaries all = SummarizeSignal(c.settings, signal);
        EXPECT_EQ(all.Rounded.Target, 400);
        EXPECT_EQ(all.Rounded.SettleUpdates, c.settle);
        EXPECT_EQ(all.NoiseLeftOut, c.noiseLeftOut);
        EXPECT_EQ(all.Plain.has_value(), c.plainSettle.has_value());
        // Firmware 4 has no plain run, and a mismatch was already reported above; either way there
        // is nothing to dereference.
        if (!all.Plain || !c.plainSettle)
            continue;
        EXPECT_EQ(all.Plain->SettleUpdates, c.plainSettle);
        // Without rounding the display is New itself, noise and all.
        std::vector<std::int64_t> news;
        // The differences between the number shown and New are gathered, not the values, so
        // DefaultModelUpdates zeros are expected below.
        for (const TModelUpdate& u : RunDisplayModel(WithoutRounding(c.settings), SignalInputs(signal)))
            news.push_back(u.Shown - u.New);
        EXPECT_EQ(std::count(news.begin(), news.end(), 0), DefaultModelUpdates);
    }

    // Readings are compared the same way, from the first one on.
    const std::vector<int> readings = {200, 800, 800, 800, 800, 800, 800};
    const TModelSummaries read = SummarizeReadings(worked, readings);
    ASSERT_TRUE(read.Plain);
    EXPECT_EQ(read.Plain->SettleUpdates, 2);
    EXPECT_EQ(read.Rounded.SettleUpdates, std::nullopt);
    EXPECT_FALSE(read.NoiseLeftOut);
    EXPECT_FALSE(SummarizeReadings(Firmware4(worked), readings).Plain);
}

TEST(DisplayModel, TakesTheValuesThatCheckInputAccepts)
{
    const TRefusalOr<TModelSettings> worked = CheckModelInput(WorkedExample(nbHex));
    ASSERT_TRUE(worked.IsAccepted());
    const TModelSettings& s = worked.Value();
    EXPECT_EQ(s.Formula.Multiplier, 10);
    EXPECT_EQ(s.Formula.Divisor, 20);
    EXPECT_EQ(s.SmoothK, 100);
    EXPECT_EQ(s.JumpK, 750);
    EXPECT_EQ(s.JumpThreshold, 5);
    EXPECT_EQ(s.StepTenths, 5);
    EXPECT_EQ(s.BlinkLow, 0);
    EXPECT_EQ(s.BlinkHigh, 999);

    TCalcInput tooLarge = WorkedExample(nbHex);
    tooLarge.Multiplier = 32;
    EXPECT_EQ(CheckModelInput(tooLarge).Refusal(), "Слишком большое значение\n\rнапряжения");

    // A zero divisor is refused before the model can run the formula and divide by it.
    TCalcInput noDivisor = WorkedExample(nbHex);
    noDivisor.Divisor = 0;
    EXPECT_EQ(CheckModelInput(noDivisor).Refusal(), "B = 0: прошивка будет делить на ноль!");

    // A text that is no number is not turned into a refusal: the exception from the conversion
    // passes through CheckModelInput.
    TCalcInput broken = WorkedExample(nbHex);
    broken.SmoothText = "0,1 5";
    EXPECT_THROW(CheckModelInput(broken), TConvertError);
}

TEST(DisplayModel, SettlingCountsFromTheStep)
{
    struct SettleCase
    {
        const char* name;
        TModelSettings settings;
        TModelSignal signal;
        std::optional<int> settle;
    };
    // The signals give X0, X1, noise, seed and updates; without a kind the signal is a step after
    // five updates. The first update at the new level counts as 1. With K of 0,001 the gap of 500
    // shrinks by half a count at first, far too slowly for the 15 updates left after the step.
    const SettleCase cases[] = {
        {"neutral: the first update after the step", Neutral(), {0, 64, 0, 1, 20}, 1},
        // 32, 48, 56, 60, 62, 63, then 63,5 rounds to 64.
        {"K 0,500: 64 at the seventh", With(Neutral(), 500, 1000, 999, 0), {0, 64, 0, 1, 20}, 7},
        {"no step: still the first update", With(Neutral(), 500, 1000, 999, 0), {64, 64, 0, 1, 20}, 1},
        {"K 0,001 does not settle in 20 updates", With(Neutral(), 1, 1000, 999, 0), {0, 500, 0, 1, 20}, {}},
        // Noise must not count: the settling is that of the step alone.
        {"noise left out of the settling", Neutral(), {0, 64, 50, 7, 20}, 1},
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SummarizeSignal(c.settings, c.signal).Rounded.SettleUpdates, c.settle);
    }
}

// The window's signal, the small step to X1 800 (New 400) with a noise of 3, and the same without
// noise: each of K, the large-jump K, its threshold and the step moves a number of the summary.
TEST(DisplayModel, EachOptionMovesANumber)
{
    const TModelSettings worked = CheckModelInput(WorkedExample(nbHex)).Value();
    struct OptionCase
    {
        const char* name;
        TModelSettings settings;
        int noise;
        // Taken from the run without noise, so it is the same for a noise of 0 and of 3.
        int settle;
        std::int64_t final;
        int onFinal;
        int measured;
        std::int64_t lowest;
        std::int64_t highest;
    };
    // The step is 10 of New. In the worked example the first update takes the jump K and leaves
    // 2.5, then K takes a tenth of the rest each time: 2.5 * 0.9^16 = 0.46 is the first gap below
    // 0.5, hence 17. A jump K of 0,500 leaves 5, no longer above the threshold, and K needs 22
    // more updates: 23. With a threshold of 15 K works alone, and 10 * 0.9^29 = 0.47 gives 29.
    const OptionCase cases[] = {
        // Without noise the display sits on 399 for eleven updates with K 0,100, for two with 0,500.
        {"K 0,100 without noise", worked, 0, 17, 400, 59, 59, 400, 400},
        {"K 0,500 without noise", With(worked, 500, 750, 5, 5), 0, 4, 400, 72, 72, 400, 400},
        {"the worked example", worked, 3, 17, 400, 45, 59, 399, 400},
        {"K 0,500: sooner, and more of the noise", With(worked, 500, 750, 5, 5), 3, 4, 400, 41, 72, 398, 401},
        {"K 1,000: the noise itself", With(worked, 1000, 750, 5, 5), 3, 2, 400, 21, 74, 398, 401},
        {"large-jump K 0,500: a shorter jump", With(worked, 100, 500, 5, 5), 3, 23, 400, 39, 53, 399, 400},
        {"threshold 15: the jump of 10 is K's", With(worked, 100, 750, 15, 5), 3, 29, 400, 30, 47, 399, 400},
        // A step of 01,0 holds 399: Averaged comes to rest below 400, never a whole count from it.
        {"step 01,0: one below, whatever the noise", With(worked, 100, 750, 5, 10), 3, 10, 399, 66, 66, 399,
         399},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TModelSummary s =
            SummarizeSignal(c.settings, {200, 800, c.noise, 1, DefaultModelUpdates, skSmallStep}).Rounded;
        EXPECT_EQ(s.Target, 400);
        EXPECT_EQ(s.SettleUpdates, c.settle);
        EXPECT_EQ(s.Final, c.final);
        EXPECT_EQ(s.OnFinal, c.onFinal);
        EXPECT_EQ(s.Measured, c.measured);
        EXPECT_EQ(s.Lowest, c.lowest);
        EXPECT_EQ(s.Highest, c.highest);
        // The measured part runs from the settling to the end of the run.
        EXPECT_EQ(c.settle + c.measured - 1, DefaultModelUpdates - StepAfter);
    }
    // The same noise: the texts tell K 0,500 from 1,000, where the spread alone read 3 for both.
    const auto text = [](const TModelSettings& settings) {
        return SpreadText(SummarizeSignal(settings, {200, 800, 3, 1, DefaultModelUpdates, skSmallStep}));
    };
    // Both settings spread from 398 to 401, but 41 of 72 updates show 400 with 0,500 and 21 of 74
    // with 1,000.
    EXPECT_NE(text(With(worked, 500, 750, 5, 5)), text(With(worked, 1000, 750, 5, 5)));
}

// Where the display comes to rest when X stays: the averaged value stops once a move rounds to
// nothing, and the step may hold the display off the formula's value for good.
TEST(DisplayModel, ComesToRestWhereTheLastMoveRoundsToNothing)
{
    struct RestCase
    {
        const char* name;
        TModelSettings settings;
        std::vector<int> inputs;
        // Held after the inputs until the display moves no more.
        int x;
        std::int64_t rest;
    };
    // A change passes when it is greater than the step. With 01,0 and New at 10 the display goes
    // from 8 to 9 once the average passes 9, but 10 would need an average above 10, which it
    // approaches from below; coming down it stops at 11 in the same way. A step of 99,9 holds the
    // whole change of 64 back.
    const RestCase cases[] = {
        {"neutral: New at once", Neutral(), {0}, 64, 64},
        {"K 0,500 reaches 64", With(Neutral(), 500, 1000, 999, 0), {0}, 64, 64},
        {"K 0,001 from 0 to 1000, some 15000 updates", With(Neutral(), 1, 1000, 999, 0), {0}, 1000, 1000},
        {"step 01,0 stays one below", With(Neutral(), 100, 1000, 999, 10), {0, 10}, 10, 9},
        {"step 01,0 stays one above, coming down", With(Neutral(), 100, 1000, 999, 10), {20, 10}, 10, 11},
        {"step 99,9 keeps the start", With(Neutral(), 100, 1000, 999, 999), {0}, 64, 0},
        {"firmware 4: New", Firmware4(With(Neutral(), 1, 1000, 999, 999)), {0}, 64, 64},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The run supplies the state to go on from, so the same x can rest at 9 or at 11 depending
        // on where the display came from.
        EXPECT_EQ(RestingShown(c.settings, RunDisplayModel(c.settings, c.inputs), c.x), c.rest);
    }

    // A run that has not come to rest within its updates has not settled, though it stands still.
    const TModelSummaries slow = SummarizeSignal(With(Neutral(), 1, 1000, 999, 5), {0, 500, 0, 1, 20});
    // Final is where the display would rest if X stayed at 500, not the number at the end of the
    // run: with K of 0,001, 15 updates cover about 7 of the 500 counts.
    EXPECT_EQ(slow.Rounded.Final, 500);
    EXPECT_EQ(slow.Rounded.SettleUpdates, std::nullopt);
}

TEST(DisplayModel, SpreadIsThatOfTheNoisySignalOnceSettled)
{
    // With every option off Shown is X, so the spread is that of the input after the step.
    const TModelSignal signal{200, 800, 3, 7, 60};
    const std::vector<int> inputs = SignalInputs(signal);
    // The first StepAfter values belong to the level before the step and would widen the spread to
    // some 600.
    const auto [lo, hi] = std::minmax_element(inputs.begin() + StepAfter, inputs.end());
    const TModelSummary neutral = SummarizeSignal(Neutral(), signal).Rounded;
    EXPECT_EQ(neutral.Target, 800);
    EXPECT_EQ(neutral.Lowest, *lo);
    EXPECT_EQ(neutral.Highest, *hi);
    // Noise that happened to be flat would make the comparison below meaningless.
    EXPECT_GT(*hi - *lo, 0);

    // A slow K smooths it away: the same noise, a smaller spread.
    const TModelSummary slow =
        SummarizeSignal(With(Neutral(), 100, 1000, 999, 5), {200, 800, 3, 7, 400}).Rounded;
    ASSERT_TRUE(slow.SettleUpdates);
    EXPECT_LT(slow.Highest - slow.Lowest, *hi - *lo);
}

TEST(DisplayModel, NoiseIsSeededAndBounded)
{
    // The two levels lie within five counts of the ends of 0..1023, so a noise of five has to be
    // cut at both.
    const TModelSignal signal{2, 1021, 5, 42, 500};
    const std::vector<int> noisy = SignalInputs(signal);
    EXPECT_EQ(noisy, SignalInputs(signal));
    EXPECT_NE(noisy, SignalInputs({2, 1021, 5, 43, 500}));
    const std::vector<int> clean = SignalInputs(signal, false);
    EXPECT_EQ(clean.size(), 500u);
    // X0 occurs in the updates before the step alone, which also shows that a signal without a
    // kind steps from X0 to X1.
    EXPECT_EQ(std::count(clean.begin(), clean.end(), 2), StepAfter);
    std::vector<int> seen;
    for (std::size_t i = 0; i < noisy.size(); ++i) {
        EXPECT_LE(std::abs(noisy[i] - clean[i]), 5);
        EXPECT_GE(noisy[i], 0);
        EXPECT_LE(noisy[i], 1023);
        // Before the step the cut is at 0, not at 1023, so those differences could reach 5 and
        // hide the maximum of 1023 - 1021 = 2.
        if (i >= StepAfter)
            seen.push_back(noisy[i] - clean[i]);
    }
    // Near the top the noise is cut at 1023; both ends of its range occur below that.
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 2);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), -5);
}

TEST(DisplayModel, SummaryTexts)
{
    // Target 400; where the display rests; settling; the updates measured, those on Final; the range.
    const auto summary = [](std::int64_t final, std::optional<int> settle, int measured, int onFinal,
                            std::int64_t lo, std::int64_t hi) {
        // The target is fixed at 400, so a final of 399 stands for a display held one below it.
        return TModelSummary{400, final, settle, measured, onFinal, lo, hi};
    };
    const TModelSummary notSettled = summary(400, {}, 0, 0, 0, 0);
    struct TextCase
    {
        TModelSummaries summaries;
        int cycles;
        const char* settle;
        const char* spread;
    };
    // The cycles are the updates times the cycles of one, 17 * 200 = 3400, and are left out when
    // the latter is 0. Shares are rounded, 41 of 72 to 57, but 199 of 200 stays at 99 and 1 of 300
    // at 1. The second summary, when there is one, is the run without rounding and adds the part
    // after the semicolon.
    const TextCase cases[] = {
        {{summary(400, 1, 75, 75, 400, 400), {}, false},
         200,
         "Установление: 1 обновление (200 циклов) до 400.",
         "После установления: 100 % обновлений на 400 (75 из 75), разброс 0."},
        {{summary(400, 3, 72, 41, 398, 401), {}, false},
         1,
         "Установление: 3 обновления (3 цикла) до 400.",
         "После установления: 57 % обновлений на 400 (41 из 72), разброс 3 (от 398 до 401)."},
        {{summary(399, 11, 66, 66, 399, 399), {}, false},
         0,
         "Установление: 11 обновлений до 399 (формула даёт 400).",
         "После установления: 100 % обновлений на 399 (66 из 66), разброс 0."},
        // A share is 0 or 100 % only when it is exactly that.
        {{summary(400, 21, 200, 199, 399, 400), {}, false},
         7,
         "Установление: 21 обновление (147 циклов) до 400.",
         "После установления: 99 % обновлений на 400 (199 из 200), разброс 1 (от 399 до 400)."},
        {{summary(400, 2, 300, 1, 398, 401), {}, false},
         1,
         "Установление: 2 обновления (2 цикла) до 400.",
         "После установления: 1 % обновлений на 400 (1 из 300), разброс 3 (от 398 до 401)."},
        {{notSettled, {}, false},
         200,
         "Установление: за 80 обновлений показание не дошло до 400.",
         "После установления: показание не установилось."},
        // Beside the run without rounding; the settling says when the noise was left out of it.
        {{summary(400, 17, 59, 45, 399, 400), summary(400, 1, 75, 21, 398, 401), true},
         200,
         "Установление без шума: 17 обновлений (3400 циклов) до 400; без скругления — 1 обновление (200 "
         "циклов).",
         "После установления: 76 % обновлений на 400 (45 из 59), разброс 1 (от 399 до 400); без скругления — "
         "28 % обновлений на 400 (21 из 75), разброс 3 (от 398 до 401)."},
        {{notSettled, summary(400, 2, 74, 74, 400, 400), true},
         0,
         "Установление без шума: за 80 обновлений показание не дошло до 400; без скругления — 2 обновления.",
         "После установления: показание не установилось; без скругления — 100 % обновлений на 400 (74 из "
         "74), "
         "разброс 0."},
        {{summary(400, 5, 71, 71, 400, 400), notSettled, false},
         1000,
         "Установление: 5 обновлений (5000 циклов) до 400; без скругления — не установилось.",
         "После установления: 100 % обновлений на 400 (71 из 71), разброс 0; без скругления — не "
         "установилось."},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(SettleText(c.summaries, c.cycles, 80), c.settle);
        EXPECT_EQ(SpreadText(c.summaries), c.spread);
    }
    // The noise in the window's words agrees with its number.
    const std::pair<int, const char*> counts[] = {
        {1, "1 отсчёт"},   {3, "3 отсчёта"},      {5, "5 отсчётов"}, {11, "11 отсчётов"},
        {21, "21 отсчёт"}, {112, "112 отсчётов"}, {0, "0 отсчётов"}};
    for (const auto& [n, text] : counts)
        EXPECT_EQ(Counted(n, "отсчёт", "отсчёта", "отсчётов"), text);
}

TEST(DisplayModel, ReadsOneXPerLine)
{
    struct ReadCase
    {
        const char* text;
        std::vector<int> readings;
        // 0 when the refusal concerns the text as a whole and names no line.
        int line;
        const char* message;
    };
    // Line numbers count the blank lines too, and CR, LF or the pair ends one line. Ctrl-Z ends
    // the text, so the abc after it is not read. A number beyond 64 bits is still reported as out
    // of range, not as no number. Some literals are split because a hexadecimal escape takes in
    // the hex digits after it: without the split 5 would join BF, and abc would join 1A.
    const ReadCase cases[] = {
        {"100\n200\n", {100, 200}, 0, ""},
        {"  5\r\n\r\n7\t", {5, 7}, 0, ""},
        {"0\n+1023", {0, 1023}, 0, ""},
        // As Windows editors leave them: a byte order mark, lines ended by CR alone, Ctrl-Z last.
        {"\xEF\xBB\xBF"
         "5\r\n7\r\n",
         {5, 7},
         0,
         ""},
        {"5\r7\r\r9", {5, 7, 9}, 0, ""},
        {"5\r\n7\r\n\x1A", {5, 7}, 0, ""},
        {"5\r7\x1A"
         "abc",
         {5, 7},
         0,
         ""},
        {"\xEF\xBB\xBF"
         "5\r\rabc\r",
         {},
         3,
         "«abc» — не целое число"},
        {"", {}, 0, "Нет ни одного показания X"},
        {"\n \r\n", {}, 0, "Нет ни одного показания X"},
        {"1\nabc\n", {}, 2, "«abc» — не целое число"},
        {"1\n5.0", {}, 2, "«5.0» — не целое число"},
        {"1\n+-5", {}, 2, "«+-5» — не целое число"},
        {"1\n\n1024\n", {}, 3, "X = 1024 вне пределов 0..1023"},
        {"-1", {}, 1, "X = -1 вне пределов 0..1023"},
        {"99999999999999999999", {}, 1, "X = 99999999999999999999 вне пределов 0..1023"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = ParseReadings(c.text);
        if (c.readings.empty()) {
            const std::string at = c.line > 0 ? "Строка " + std::to_string(c.line) + ": " : "";
            EXPECT_EQ(result.Refusal(), at + c.message);
        } else {
            EXPECT_EQ(result.Value(), c.readings);
        }
    }
}

using DisplayModelInEnglish = InEnglish;

// English counts one and many: 21 is "updates", not the Russian one-form.
TEST_F(DisplayModelInEnglish, SummaryTexts)
{
    const auto summary = [](std::int64_t final, std::optional<int> settle, int measured, int onFinal,
                            std::int64_t lo, std::int64_t hi) {
        return TModelSummary{400, final, settle, measured, onFinal, lo, hi};
    };
    const TModelSummary notSettled = summary(400, {}, 0, 0, 0, 0);
    struct TextCase
    {
        TModelSummaries summaries;
        int cycles;
        const char* settle;
        const char* spread;
    };
    // The layout is that of the Russian texts, but with no space before the percent sign. 60 of 66
    // is 90.9 and rounds to 91.
    const TextCase cases[] = {
        {{summary(400, 1, 75, 75, 400, 400), {}, false},
         1,
         "Settling: 1 update (1 cycle) to 400.",
         "Once settled: 100% of the updates on 400 (75 of 75), spread 0."},
        {{summary(399, 21, 66, 60, 399, 400), {}, false},
         0,
         "Settling: 21 updates to 399 (the formula gives 400).",
         "Once settled: 91% of the updates on 399 (60 of 66), spread 1 (from 399 to 400)."},
        {{notSettled, {}, false},
         200,
         "Settling: the reading did not reach 400 within 80 updates.",
         "Once settled: the reading did not settle."},
        {{summary(400, 17, 59, 45, 399, 400), summary(400, 1, 75, 21, 398, 401), true},
         200,
         "Settling without noise: 17 updates (3400 cycles) to 400; without smoothing: 1 update (200 cycles).",
         "Once settled: 76% of the updates on 400 (45 of 59), spread 1 (from 399 to 400); without smoothing: "
         "28% of the updates on 400 (21 of 75), spread 3 (from 398 to 401)."},
        {{notSettled, summary(400, 2, 74, 74, 400, 400), true},
         0,
         "Settling without noise: the reading did not reach 400 within 80 updates; without smoothing: 2 "
         "updates.",
         "Once settled: the reading did not settle; without smoothing: 100% of the updates on 400 (74 of "
         "74), "
         "spread 0."},
        {{summary(400, 5, 71, 71, 400, 400), notSettled, false},
         1000,
         "Settling: 5 updates (5000 cycles) to 400; without smoothing: did not settle.",
         "Once settled: 100% of the updates on 400 (71 of 71), spread 0; without smoothing: did not settle."},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(SettleText(c.summaries, c.cycles, 80), c.settle);
        EXPECT_EQ(SpreadText(c.summaries), c.spread);
    }
    // The calls pass the Russian words, and Counted answers with the English ones. Both 1 and -1
    // are singular here.
    const std::pair<int, const char*> counts[] = {{1, "1 count"},     {-1, "-1 count"},  {0, "0 counts"},
                                                  {3, "3 counts"},    {11, "11 counts"}, {21, "21 counts"},
                                                  {112, "112 counts"}};
    for (const auto& [n, text] : counts)
        EXPECT_EQ(Counted(n, "отсчёт", "отсчёта", "отсчётов"), text);
}

TEST_F(DisplayModelInEnglish, ReadingsRefusedInEnglish)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"", 0, "Not a single reading of X"},
        {"1\nabc\n", 2, "“abc” is not a whole number"},
        {"1\n5.0", 2, "“5.0” is not a whole number"},
        {"1\n\n1024\n", 3, "X = 1024 is outside 0..1023"},
    };
    for (const auto& [text, line, message] : cases) {
        const auto result = ParseReadings(text);
        ASSERT_FALSE(result.IsAccepted()) << text;
        const std::string at = line > 0 ? "Line " + std::to_string(line) + ": " : "";
        EXPECT_EQ(result.Refusal(), at + message) << text;
    }
}

// The model's refusals are CheckInput's and the scale's, in English too.
TEST_F(DisplayModelInEnglish, RefusesInEnglish)
{
    TCalcInput in;
    in.Multiplier = 10;
    in.Divisor = 0;
    in.UpdateCycles = 200;
    in.BlinkHigh = 999;
    // Points are needed in these texts, since with commas they would be no numbers in English.
    in.SmoothText = "0.100";
    in.JumpSmoothText = "0.750";
    in.StepText = "00.5";
    EXPECT_EQ(CheckModelInput(in).Refusal(), "B = 0: the firmware will divide by zero!");
    // The divisor alone changes, so acceptance shows that the zero was the one thing refused.
    in.Divisor = 20;
    EXPECT_TRUE(CheckModelInput(in).IsAccepted());
    in.SmoothText = "1.001";
    EXPECT_EQ(CheckModelInput(in).Refusal(), "The proportional smoothing\n\rcoefficient is too large.\n\r"
                                             "The coefficient must be within 0.001 - 1.000");
}

} // namespace
