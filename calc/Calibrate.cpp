/*
 * Works out new A, B and C from one or two readings of the meter set against true values.
 * CalibrateTexts turns the typed fields into readings and passes them to Calibrate, which refuses
 * a formula it cannot invert and then picks the one-point or the two-point rule. Both rules find
 * an ideal slope, have RatioProblem check it, and let Finish choose the nearest A/B and measure
 * how far the firmware's result strays from the ideal line. Failures travel as refusals holding a
 * finished text in the current language.
 */
#include "Calibrate.h"

#include "CalcTypes.h"
#include "Language.h"
#include "ParseNumbers.h"
#include "TextScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char* const Impossible = "Калибровка невозможна: ";

// cause is already in the current language.
TRefusalOr<TCalibration> Refuse(const std::string& cause)
{
    return TRefusalOr<TCalibration>::Refused(Tr(Impossible) + cause);
}

// The slope must be one that some A in 1..31 and B in 1..65535 can come near.
std::optional<std::string> RatioProblem(double ratio)
{
    // Written as a negation so that a NaN is refused too. Zero comes from a true value equal to C,
    // or from two equal true values.
    if (!(ratio > 0))
        return Tr("наклон A/B получается не больше нуля.\nПроверьте показания.");
    if (ratio > LargestMultiplier)
        return Tr("нужный наклон A/B больше 31,\nего не выразить при A не больше 31.");
    if (ratio < 1.0 / LargestDivisor)
        return Fill(Tr("нужный наклон A/B меньше 1/%1,\nего не выразить при B не больше %1."),
                    {std::to_string(LargestDivisor)});
    return std::nullopt;
}

// The ideal slope and offset are kept beside the rounded formula because MaxDifference is measured
// against them. It thus takes in the choice of A/B, the rounding of C and the firmware's
// truncation together.
TCalibration Finish(double ratio, double idealOffset, int offset)
{
    TCalibration result;
    const auto [a, b] = NearestFraction(ratio);
    result.Formula = {a, b, offset};
    result.Ratio = ratio;
    result.IdealOffset = idealOffset;
    result.MaxDifference = LargestDifference(result.Formula, ratio, idealOffset);
    return result;
}

TRefusalOr<TCalibration> CalibrateOne(const TFormula& f, const TReading& r)
{
    // Shown equal to C would make the divisor below zero. Example with A=1, B=2, C=0: shown 500,
    // true 493 gives 1*493/(2*500) = 0.493.
    if (r.Shown == f.Offset)
        return Refuse(Tr("показание «Показывает» равно C,\nпо такой точке наклон не найти."));
    // A/B*(T - C)/(S - C); every factor is an exact integer in a double.
    const double ratio = double(f.Multiplier) * (double(r.True) - f.Offset) /
                         (double(f.Divisor) * (double(r.Shown) - f.Offset));
    if (const auto problem = RatioProblem(ratio))
        return Refuse(*problem);
    return TRefusalOr<TCalibration>::Accepted(Finish(ratio, f.Offset, f.Offset));
}

TRefusalOr<TCalibration> CalibrateTwo(const TFormula& f, const TReading& p, const TReading& q)
{
    if (p.Shown == q.Shown)
        return Refuse(Tr("у двух точек одинаковые показания «Показывает»."));
    const double shownStep = double(q.Shown) - p.Shown;
    const double trueStep = double(q.True) - p.True;
    // (T2 - T1)/(X2 - X1) with X = (S - C)*B/A.
    const double ratio = trueStep * f.Multiplier / (shownStep * f.Divisor);
    // Example with A=1, B=2, C=0 and the points 100→110 and 200→230: the slope is 120*1/(100*2) =
    // 0.6 and the offset below 110 - 120*100/100 = -10.
    if (const auto problem = RatioProblem(ratio))
        return Refuse(*problem);
    // T1 - ratio*X1, in which A and B cancel out.
    const double idealOffset = p.True - trueStep * (double(p.Shown) - f.Offset) / shownStep;
    const double offset = std::round(idealOffset); // halves away from zero
    // Tested while still a double, because a steep line through distant readings can give an
    // offset that no int holds, and converting that is undefined.
    if (!(offset >= SmallestOffset && offset <= LargestOffset))
        return Refuse(
            Fill(Tr("новое C = %1 выходит за пределы %2..%3."),
                 {FormatDecimal(offset, 0), std::to_string(SmallestOffset), std::to_string(LargestOffset)}));
    return TRefusalOr<TCalibration>::Accepted(Finish(ratio, idealOffset, int(offset)));
}

// A field's reading, or the refusal that names the field (its name in the current language).
TRefusalOr<int> ReadField(std::string_view text, const std::string& field)
{
    const std::string_view s = TrimBlanks(text);
    if (s.empty())
        return TRefusalOr<int>::Refused(Fill(Tr("Не заполнено поле %1."), {field}));
    const std::optional<TWholeNumber> number = ScanWholeNumber(s);
    if (!number)
        return TRefusalOr<int>::Refused(
            Fill(Tr("В поле %1 не целое число: «%2».\nПоказания вводятся без точки, как на индикаторе: "
                    "49,3 — это 493."),
                 {field, text}));
    // The range is checked before the narrowing to int below, which would otherwise change the
    // value silently.
    if (number->TooLarge || number->Value < std::numeric_limits<int>::min() ||
        number->Value > std::numeric_limits<int>::max())
        return TRefusalOr<int>::Refused(
            Fill(Tr(s.front() == '-' ? "В поле %1 слишком большое по модулю число: «%2»."
                                     : "В поле %1 слишком большое число: «%2»."),
                 {field, text}));
    return TRefusalOr<int>::Accepted(int(number->Value));
}

} // namespace

TRefusalOr<TCalibration> Calibrate(const TFormula& current, const TReading& first,
                                   const std::optional<TReading>& second)
{
    // These two tests must come before the rules: the way back to X divides by A, and both rules
    // divide by B.
    if (current.Multiplier == 0)
        return Refuse(Tr("в текущей формуле A = 0,\nпо показаниям не восстановить вход X."));
    if (current.Divisor == 0)
        return Refuse(Tr("в текущей формуле B = 0,\nпрошивка делила бы на ноль."));
    return second ? CalibrateTwo(current, first, *second) : CalibrateOne(current, first);
}

TRefusalOr<TCalibration> CalibrateTexts(const TFormula& current, std::string_view shown,
                                        std::string_view wanted, std::string_view shown2,
                                        std::string_view wanted2)
{
    // One filled field is enough to count as a second point, so a half-filled pair is refused
    // instead of being quietly dropped.
    const bool secondGiven = !TrimBlanks(shown2).empty() || !TrimBlanks(wanted2).empty();
    if (secondGiven && (TrimBlanks(shown2).empty() || TrimBlanks(wanted2).empty()))
        return TRefusalOr<TCalibration>::Refused(
            Tr("Вторая точка заполнена не полностью:\nзаполните оба её поля или оставьте оба пустыми."));

    const std::pair<std::string_view, const char*> fields[] = {
        {shown, "«Показывает»"},
        {wanted, "«Должно быть»"},
        {shown2, "«Показывает» второй точки"},
        {wanted2, "«Должно быть» второй точки"},
    };
    int values[4] = {};
    // Fields are read in the order of the form, and the first bad one ends the work with its own
    // refusal, without the "Калибровка невозможна" opening.
    for (int i = 0; i < (secondGiven ? 4 : 2); ++i) {
        const TRefusalOr<int> read = ReadField(fields[i].first, Tr(fields[i].second));
        if (!read.IsAccepted())
            return TRefusalOr<TCalibration>::Refused(read.Refusal());
        values[i] = read.Value();
    }
    const TReading first{values[0], values[1]};
    if (!secondGiven)
        return Calibrate(current, first);
    return Calibrate(current, first, TReading{values[2], values[3]});
}

std::pair<int, int> NearestFraction(double ratio)
{
    // The ratio must be above zero, which RatioProblem has made sure of for Calibrate. Example:
    // 0.5 gives 1/2 with gap 0, and 2/4 later does not replace it, since its gap is not smaller.
    std::pair<int, int> best{1, 1};
    double bestGap = std::numeric_limits<double>::infinity();
    for (int a = 1; a <= LargestMultiplier; ++a) {
        // a/B falls as B grows, so the nearest B is one of the two around a/ratio.
        const double below = std::floor(a / ratio);
        for (const double candidate : {below, below + 1}) {
            // For a below the ratio the floor is 0, so the clamp prevents a division by zero. It
            // also keeps large quotients within B's range before the conversion to int.
            const int b = int(std::clamp(candidate, 1.0, double(LargestDivisor)));
            // Equal fractions give equal quotients, so a tie keeps the smaller A found first.
            const double gap = std::fabs(double(a) / b - ratio);
            if (gap < bestGap) {
                bestGap = gap;
                best = {a, b};
            }
        }
    }
    return best;
}

double LargestDifference(const TFormula& formula, double ratio, double offset)
{
    double worst = 0;
    // Even an exact fraction can differ: with A=1, B=2, C=0 each odd X loses half a count to
    // truncation, so the result is 0.5.
    for (int x = 0; x <= LargestInput; ++x)
        worst = std::max(worst, std::fabs(double(FirmwareY(formula, x)) - (ratio * x + offset)));
    return worst;
}

std::string CalibrationSummary(const TCalibration& c)
{
    return Fill(Tr("A=%1, B=%2, C=%3; отклонение до %4 ед. мл. разряда"),
                {std::to_string(c.Formula.Multiplier), std::to_string(c.Formula.Divisor),
                 std::to_string(c.Formula.Offset), FormatDecimal(c.MaxDifference, 2)});
}
