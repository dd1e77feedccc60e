#include "DividerDesign.h"

#include "Formula.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// How the parts are chosen:
// 1. R1 in all is (V - 5) V / 1 mA: at V the node stands at 5 V, so about 1 mA flows and the lower
//    arm comes to about 5 kOhm, as in the preset. R1 is n equal parts of the series value nearest
//    to R1 / n, or of the next one up when that alone keeps the power within bounds; n grows from
//    1 until each part sees at most its working voltage and dissipates at most half its rated
//    power.
// 2. R3 is the smallest trimmer that, together with some R2 from the series, reaches the needed
//    lower arm with R1, R2, R3 and the supply at any corner of their tolerances, without using the
//    last 5 % of the track at either end, and puts the nominal setting within 30..70 % of the
//    track. A smaller trimmer sets more finely and drifts less. R2 is the value that brings the
//    nominal setting nearest the middle; it is kept at 1 kOhm or more, where it still carries a
//    real share of the arm.

namespace {

constexpr double TargetAmperes = 1e-3;
constexpr double MiddleBand = 0.2; // off the middle of the track by at most this share
constexpr double SmallestR2 = 1e3;

const char* const NotPositive = "Максимальное входное напряжение должно быть больше 0 В";
const char* const NoDividerNeeded =
    "До 5 В делитель не нужен: подайте вход на АЦП через резистор 1 кОм (вместо R1), без R2 и R3";
const char* const TooHigh = "Выше 1000 В делитель не подбирается: нужны высоковольтные резисторы и "
                            "другая изоляция";
const char* const NotReached = "Подстроечный резистор нужного диапазона не найден";

// The lower arm that puts the node at supply when the input is at voltage.
double LowerArm(double r1, double voltage, double supply)
{
    return r1 * supply / (voltage - supply);
}

// The smallest series value not below ohms: a little less current, to spare a part.
double NearestAbove(TESeries series, double ohms)
{
    return SeriesValues(series, ohms, std::numeric_limits<double>::infinity()).front();
}

double TotalR1(const TDividerParts& parts)
{
    return parts.R1Count * parts.R1Ohms;
}

// Two significant digits at least, so that small powers still show: 0,097 and 0,49 and 98.
std::string Significant(double value, int digits)
{
    const int magnitude = value > 0 ? int(std::floor(std::log10(value))) : 0;
    return FormatDecimal(value, std::max(0, digits - 1 - magnitude));
}

std::string Volts(double volts)
{
    return FormatDecimal(volts, volts < 100 ? 1 : 0) + " В";
}

std::string Percent(double share)
{
    return FormatDecimal(share * 100, 0) + " %";
}

} // namespace

bool TrimmerReaches(int voltage, const TDividerOptions& options, const TDividerParts& parts)
{
    const double t = SeriesTolerance(options.Series);
    const double r1 = TotalR1(parts);
    const double leastArm = LowerArm(r1 * (1 - t), voltage, DividerSupply * (1 - DividerSupplyTolerance));
    const double mostArm = LowerArm(r1 * (1 + t), voltage, DividerSupply * (1 + DividerSupplyTolerance));
    // The share of the track the wiper needs, at its extremes over the tolerances.
    const double leastShare = (leastArm - parts.R2Ohms * (1 + t)) / (parts.R3Ohms * (1 + TrimmerTolerance));
    const double mostShare = (mostArm - parts.R2Ohms * (1 - t)) / (parts.R3Ohms * (1 - TrimmerTolerance));
    return leastShare >= DividerTrimmerEndMargin && mostShare <= 1 - DividerTrimmerEndMargin;
}

TDivider EvaluateDivider(int voltage, const TDividerOptions& options, const TDividerParts& parts)
{
    TDivider d;
    d.Voltage = voltage;
    d.Options = options;
    d.Parts = parts;
    const double r1 = TotalR1(parts);
    const double arm = LowerArm(r1, voltage, DividerSupply);
    const double across = voltage - DividerSupply;
    d.FullScaleMin = DividerSupply * (1 + r1 / (parts.R2Ohms + parts.R3Ohms));
    d.FullScaleMax = DividerSupply * (1 + r1 / parts.R2Ohms);
    d.Setting = (arm - parts.R2Ohms) / parts.R3Ohms;
    d.CurrentMilliamps = across / r1 * 1e3;
    d.R1VoltsEach = across / parts.R1Count;
    d.R1WattsEach = d.R1VoltsEach * d.R1VoltsEach / parts.R1Ohms;
    d.SourceOhms = r1 * arm / (r1 + arm);

    const TResistorRating rating = SizeRating(options.Size);
    if (voltage > DividerTouchSafeVolts)
        d.Warnings.push_back("Выше 60 В опасно для жизни: изолируйте вход и всю схему от касания!");
    if (d.R1VoltsEach > rating.Volts)
        d.Warnings.push_back("Части R1 работают выше своего рабочего напряжения: нужно больше частей!");
    if (d.R1WattsEach > rating.Watts / 2)
        d.Warnings.push_back("Части R1 рассеивают больше половины своей мощности: нужно больше частей!");
    if (!TrimmerReaches(voltage, options, parts))
        d.Warnings.push_back("При худших допусках R3 может не достать до полной шкалы " + Volts(voltage) +
                             "!");
    if (d.SourceOhms > DividerLargestSource)
        d.Warnings.push_back("Сопротивление источника для АЦП больше 10 кОм: показания будут неточны!");
    return d;
}

TDividerResult DesignDivider(int voltage, const TDividerOptions& options)
{
    if (voltage <= 0)
        return TDividerResult::Refused(NotPositive);
    if (voltage <= DividerSupply)
        return TDividerResult::Refused(NoDividerNeeded);
    if (voltage > DividerLargestVoltage)
        return TDividerResult::Refused(TooHigh);

    TDividerParts parts;
    const double across = voltage - DividerSupply;
    const TResistorRating rating = SizeRating(options.Size);
    // Ends: a part's voltage and power both fall as the count grows.
    for (;; ++parts.R1Count) {
        const double volts = across / parts.R1Count;
        const double ohms = across / TargetAmperes / parts.R1Count;
        const double nearest = NearestInSeries(options.Series, ohms);
        const double above = NearestAbove(options.Series, ohms);
        const auto fits = [&](double r) {
            return volts <= rating.Volts && volts * volts / r <= rating.Watts / 2;
        };
        if (fits(nearest) || fits(above)) {
            parts.R1Ohms = fits(nearest) ? nearest : above;
            break;
        }
    }

    const double arm = LowerArm(TotalR1(parts), voltage, DividerSupply);
    for (const double trimmer : TrimmerValues()) {
        parts.R3Ohms = trimmer;
        std::optional<double> bestR2;
        double bestOff = std::numeric_limits<double>::infinity();
        for (const double r2 : SeriesValues(options.Series, SmallestR2, arm)) {
            parts.R2Ohms = r2;
            const double off = std::abs((arm - r2) / trimmer - 0.5);
            if (off < bestOff && TrimmerReaches(voltage, options, parts)) {
                bestOff = off;
                bestR2 = r2;
            }
        }
        if (bestR2 && bestOff <= MiddleBand) {
            parts.R2Ohms = *bestR2;
            return TDividerResult::Accepted(EvaluateDivider(voltage, options, parts));
        }
    }
    return TDividerResult::Refused(NotReached);
}

std::string R1Value(const TDividerParts& parts)
{
    if (parts.R1Count == 1)
        return FormatOhms(parts.R1Ohms);
    return std::to_string(parts.R1Count) + " × " + FormatOhms(parts.R1Ohms);
}

std::string DividerReport(const TDivider& d)
{
    const TResistorRating rating = SizeRating(d.Options.Size);
    const TDividerParts& p = d.Parts;
    std::string text = "Делитель на " + Volts(d.Voltage) + ": ряд " + SeriesName(d.Options.Series) +
                       ", части R1 " + SizeName(d.Options.Size) + "\n";
    text += "R1 = " + R1Value(p) + (p.R1Count > 1 ? " = " + FormatOhms(TotalR1(p)) : "") + "\n";
    text += "R2 = " + FormatOhms(p.R2Ohms) + "\n";
    text += "R3 = " + FormatOhms(p.R3Ohms) + ", подстроечный: движок около " + Percent(d.Setting) + " хода\n";
    text +=
        "Полная шкала подстройкой R3: от " + Volts(d.FullScaleMin) + " до " + Volts(d.FullScaleMax) + "\n";
    text += "Ток при " + Volts(d.Voltage) + ": " + Significant(d.CurrentMilliamps, 2) + " мА\n";
    text += (p.R1Count > 1 ? "Каждая часть R1: " : "R1: ") + Significant(d.R1WattsEach, 2) + " Вт (" +
            Percent(d.R1WattsEach / rating.Watts) + " от " + FormatDecimal(rating.Watts, 2) + " Вт), " +
            Volts(d.R1VoltsEach) + " (" + Percent(d.R1VoltsEach / rating.Volts) + " от " +
            Volts(rating.Volts) + ")\n";
    text += "Сопротивление источника для АЦП: " + FormatOhms(d.SourceOhms) + " (не больше 10 кОм)\n";
    text += "Допуски учтены: резисторы " + Percent(SeriesTolerance(d.Options.Series)) + ", подстроечный " +
            Percent(TrimmerTolerance) + ", питание " + Percent(DividerSupplyTolerance) + "\n";
    return text;
}
