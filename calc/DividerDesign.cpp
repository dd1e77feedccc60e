#include "DividerDesign.h"

#include "Formula.h"
#include "Language.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

// How the parts are chosen, by a search over the series:
// 1. R1 is n equal parts, n as small as the rules below allow. With every tolerance at its worst
//    (one part high and the others low, the lower arm and the supply at their limits) each part
//    sees at most 80 % of its working voltage and dissipates at most half its rated power.
// 2. About 1 mA flows at V, so the lower arm comes to about 5 kOhm, as in the preset; less where
//    half the power of the fewest parts allows no more (six 0,25 W parts at 1000 V carry about
//    0,55 mA), but never so little that the ADC's source impedance passes 10 kOhm; at most 1,25 mA.
// 3. R2 and a usual trimmer R3 reach the needed lower arm with R1, R2, R3 and the supply at any
//    corner of their tolerances, without the last 5 % of the track at either end, while the
//    full-scale range the whole track covers stays within DividerLargestSpan: a trimmer that
//    spans no more than the tolerances need sets the meter finely.
// Of what keeps these rules, the current nearest 1 mA and the narrowest span win, weighed alike:
// a span 10 % narrower is worth a current 10 % off 1 mA. The usual trimmers are a factor of two
// apart, so the current that fits them best may lie a step or two away from 1 mA.

std::optional<TESeries> SeriesNamed(std::string_view name)
{
    const std::pair<const char*, TESeries> names[] = {{"E12", esE12}, {"E24", esE24}, {"E96", esE96}};
    for (const auto& [known, series] : names)
        if (name.size() == 3 && std::toupper(static_cast<unsigned char>(name[0])) == known[0] &&
            name.substr(1) == known + 1)
            return series;
    return std::nullopt;
}

std::optional<TResistorSize> ResistorSizeNamed(std::string_view name)
{
    const std::pair<const char*, TResistorSize> names[] = {{"0.25", rsQuarterWatt},
                                                           {"0,25", rsQuarterWatt},
                                                           {"0.5", rsHalfWatt},
                                                           {"0,5", rsHalfWatt},
                                                           {"1", rsOneWatt}};
    for (const auto& [known, size] : names)
        if (name == known)
            return size;
    return std::nullopt;
}

namespace {

constexpr double TargetAmperes = 1e-3;
constexpr double MostAmperes = 1.25e-3;
constexpr int MostParts = 32; // a bound on the search: 1000 V never needs more than a few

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

double TotalR1(const TDividerParts& parts)
{
    return parts.R1Count * parts.R1Ohms;
}

// The lower arm needed at voltage, at its extremes over the tolerances of R1 and the supply.
struct TArmRange
{
    double Least;
    double Most;
};

TArmRange NeededArm(double voltage, double tolerance, double r1)
{
    return {LowerArm(r1 * (1 - tolerance), voltage, DividerSupply * (1 - DividerSupplyTolerance)),
            LowerArm(r1 * (1 + tolerance), voltage, DividerSupply * (1 + DividerSupplyTolerance))};
}

// Full scale with the trimmer at share of its track, nominal values.
double FullScale(const TDividerParts& parts, double share)
{
    return DividerSupply * (1 + TotalR1(parts) / (parts.R2Ohms + share * parts.R3Ohms));
}

double Span(const TDividerParts& parts)
{
    return FullScale(parts, 0) / FullScale(parts, 1);
}

struct TStress
{
    double Volts;
    double Watts;
};

// The part of R1 under the most stress at voltage. The node stands at its lowest: the supply at
// its least with the trimmer set, or lower still with the lower arm at its least (R2 low and the
// wiper at zero, as before the meter is set). One part high and the others low takes the largest
// share of the voltage; all parts low draw the most current, which may heat a part more.
TStress WorstPart(double voltage, double tolerance, const TDividerParts& parts)
{
    const double high = parts.R1Ohms * (1 + tolerance);
    const double low = parts.R1Ohms * (1 - tolerance);
    const double leastArm = parts.R2Ohms * (1 - tolerance);
    const double leastSupply = DividerSupply * (1 - DividerSupplyTolerance);
    const auto across = [&](double r1) {
        return voltage - std::min(leastSupply, voltage * leastArm / (r1 + leastArm));
    };
    const double highVolts =
        across(high + (parts.R1Count - 1) * low) * high / (high + (parts.R1Count - 1) * low);
    const double lowVolts = across(parts.R1Count * low) / parts.R1Count;
    return {highVolts, std::max(highVolts * highVolts / high, lowVolts * lowVolts / low)};
}

// Two significant digits at least, so that small powers still show: 0,097 and 0,49 and 98.
std::string Significant(double value, int digits)
{
    const int magnitude = value > 0 ? int(std::floor(std::log10(value))) : 0;
    return FormatDecimal(value, std::max(0, digits - 1 - magnitude));
}

// A number already written, with its unit.
std::string WithVolts(const std::string& number)
{
    return Fill(Tr("%1 В"), {number});
}

std::string Volts(double volts)
{
    return WithVolts(FormatDecimal(volts, volts < 100 ? 1 : 0));
}

std::string Percent(double share)
{
    return Fill(Tr("%1 %"), {FormatDecimal(share * 100, 0)});
}

std::string Millimetres(double mm)
{
    return Fill(Tr("%1 мм"), {FormatDecimal(mm, 2)});
}

} // namespace

double DividerLargestSpan(TESeries series)
{
    return SeriesTolerance(series) < 0.05 ? 1.3 : 1.75;
}

double BoardSpacingMm(double volts)
{
    if (volts <= 300)
        return 1.25;
    if (volts <= 500)
        return 2.5;
    return volts * 0.005;
}

double CreepageMm(double volts)
{
    static const std::pair<double, double> rows[] = {
        {50, 1.2},  {63, 1.25}, {100, 1.4}, {125, 1.5}, {160, 1.6}, {200, 2.0},  {250, 2.5},
        {320, 3.2}, {400, 4.0}, {500, 5.0}, {630, 6.3}, {800, 8.0}, {1000, 10.0}};
    for (const auto& [rowVolts, mm] : rows)
        if (volts <= rowVolts)
            return mm;
    return volts / 100; // the table goes on in proportion above 1000 V
}

bool TrimmerReaches(double voltage, const TDividerOptions& options, const TDividerParts& parts)
{
    const double t = SeriesTolerance(options.Series);
    const TArmRange arm = NeededArm(voltage, t, TotalR1(parts));
    // The share of the track the wiper needs, at its extremes over the tolerances.
    const double leastShare = (arm.Least - parts.R2Ohms * (1 + t)) / (parts.R3Ohms * (1 + TrimmerTolerance));
    const double mostShare = (arm.Most - parts.R2Ohms * (1 - t)) / (parts.R3Ohms * (1 - TrimmerTolerance));
    return leastShare >= DividerTrimmerEndMargin && mostShare <= 1 - DividerTrimmerEndMargin;
}

TDivider EvaluateDivider(double voltage, const TDividerOptions& options, const TDividerParts& parts)
{
    TDivider d;
    d.Voltage = voltage;
    d.Options = options;
    d.Parts = parts;
    const double t = SeriesTolerance(options.Series);
    const double r1 = TotalR1(parts);
    const double arm = LowerArm(r1, voltage, DividerSupply);
    const double across = voltage - DividerSupply;
    d.FullScaleMin = FullScale(parts, 1);
    d.FullScaleMax = FullScale(parts, 0);
    d.Setting = (arm - parts.R2Ohms) / parts.R3Ohms;
    const double tenthFrom = std::clamp(d.Setting - 0.05, 0.0, 0.9);
    d.VoltsPerTenth = FullScale(parts, tenthFrom) - FullScale(parts, tenthFrom + 0.1);
    d.CurrentMilliamps = across / r1 * 1e3;
    d.R1VoltsEach = across / parts.R1Count;
    d.R1WattsEach = d.R1VoltsEach * d.R1VoltsEach / parts.R1Ohms;
    const TStress worst = WorstPart(voltage, t, parts);
    d.R1WorstVoltsEach = worst.Volts;
    d.R1WorstWattsEach = worst.Watts;
    d.SourceOhms = r1 * arm / (r1 + arm);
    d.R1SpacingMm = BoardSpacingMm(worst.Volts);
    d.InputSpacingMm = BoardSpacingMm(voltage);
    // VD1 holds the node a drop above the supply; at its least R1 passes the most, and with
    // the lower arm at its most (the wiper at the far end) the least of that goes down the arm.
    const double clamped = DividerSupply * (1 - DividerSupplyTolerance) + DividerClampDrop;
    const double mistake = (2.0 * voltage - clamped) / (r1 * (1 - t));
    d.MistakeMilliamps = mistake * 1e3;
    d.ClampMilliamps =
        std::max(0.0, mistake - clamped / (parts.R2Ohms * (1 + t) + parts.R3Ohms * (1 + TrimmerTolerance))) *
        1e3;

    const TResistorRating rating = SizeRating(options.Size);
    if (voltage > DividerTouchSafeVolts)
        d.Warnings.push_back(dwTouchDanger);
    if (d.R1WorstVoltsEach > rating.Volts * DividerVoltsShare)
        d.Warnings.push_back(dwR1Volts);
    if (d.R1WorstWattsEach > rating.Watts * DividerWattsShare)
        d.Warnings.push_back(dwR1Watts);
    if (!TrimmerReaches(voltage, options, parts))
        d.Warnings.push_back(dwTrimmerShort);
    if (Span(parts) > DividerLargestSpan(options.Series))
        d.Warnings.push_back(dwCoarseTrimmer);
    if (d.SourceOhms > DividerLargestSource)
        d.Warnings.push_back(dwSourceImpedance);
    if (voltage > DividerHighVolts && d.MistakeMilliamps > DividerLargestMistakeMilliamps)
        d.Warnings.push_back(dwMistakeCurrent);
    return d;
}

std::string DividerVoltageRefusal(double voltage)
{
    if (voltage <= 0)
        return Tr(NotPositive);
    if (voltage <= DividerSupply)
        return Tr(NoDividerNeeded);
    if (voltage > DividerLargestVoltage)
        return Tr(TooHigh);
    return {};
}

TRefusalOr<TDivider> DesignDivider(double voltage, const TDividerOptions& options)
{
    if (std::string refusal = DividerVoltageRefusal(voltage); !refusal.empty())
        return TRefusalOr<TDivider>::Refused(std::move(refusal));

    const double t = SeriesTolerance(options.Series);
    const TResistorRating rating = SizeRating(options.Size);
    const double largestSpan = DividerLargestSpan(options.Series);
    const double across = voltage - DividerSupply;
    // R1 in all: no more than the most current, and the source impedance, R1 * 5 / V, in bounds.
    const double leastR1 = across / MostAmperes;
    const double mostR1 = DividerLargestSource * voltage / DividerSupply;
    const std::vector<double> values =
        SeriesValues(options.Series, 0, std::numeric_limits<double>::infinity());

    for (int count = 1; count <= MostParts; ++count) {
        // R1 takes at least V less the lowest supply, and one part high its largest share of it.
        const double share = (1 + t) / ((1 + t) + (count - 1) * (1 - t));
        if ((voltage - DividerSupply * (1 - DividerSupplyTolerance)) * share >
            rating.Volts * DividerVoltsShare)
            continue;
        std::optional<TDividerParts> best;
        double bestCost = std::numeric_limits<double>::infinity();
        TDividerParts parts;
        parts.R1Count = count;
        for (auto each = std::lower_bound(values.begin(), values.end(), leastR1 / count);
             each != values.end() && *each * count < mostR1; ++each) {
            parts.R1Ohms = *each;
            const double r1 = TotalR1(parts);
            const double currentCost = std::abs(std::log(across / r1 / TargetAmperes));
            const TArmRange arm = NeededArm(voltage, t, r1);
            for (const double trimmer : TrimmerValues()) {
                parts.R3Ohms = trimmer;
                // The R2 that TrimmerReaches accepts, found from its two conditions; a little
                // wider, so that rounding leaves none out, and each one checked by it again.
                const double leastR2 =
                    (arm.Most - (1 - DividerTrimmerEndMargin) * trimmer * (1 - TrimmerTolerance)) / (1 - t);
                const double mostR2 =
                    (arm.Least - DividerTrimmerEndMargin * trimmer * (1 + TrimmerTolerance)) / (1 + t);
                for (auto r2 = std::lower_bound(values.begin(), values.end(), leastR2 * (1 - 1e-9));
                     r2 != values.end() && *r2 <= mostR2 * (1 + 1e-9); ++r2) {
                    parts.R2Ohms = *r2;
                    const double span = Span(parts);
                    if (span > largestSpan)
                        continue;
                    const double cost = std::log(span) + currentCost;
                    if (cost >= bestCost || !TrimmerReaches(voltage, options, parts))
                        continue;
                    const TStress worst = WorstPart(voltage, t, parts);
                    if (worst.Volts > rating.Volts * DividerVoltsShare ||
                        worst.Watts > rating.Watts * DividerWattsShare)
                        continue;
                    best = parts;
                    bestCost = cost;
                }
            }
        }
        if (best)
            return TRefusalOr<TDivider>::Accepted(EvaluateDivider(voltage, options, *best));
    }
    return TRefusalOr<TDivider>::Refused(Tr(NotReached));
}

std::string R1Value(const TDividerParts& parts)
{
    if (parts.R1Count == 1)
        return FormatOhms(parts.R1Ohms);
    return std::to_string(parts.R1Count) + " × " + FormatOhms(parts.R1Ohms);
}

bool MultiTurnAdvised(const TDivider& d)
{
    return d.VoltsPerTenth > d.Voltage * DividerMultiTurnShare;
}

std::string DividerReport(const TDivider& d)
{
    const TResistorRating rating = SizeRating(d.Options.Size);
    const TDividerParts& p = d.Parts;
    const auto line = [](const char* russian, std::initializer_list<std::string_view> values) {
        return Fill(Tr(russian), values) + "\n";
    };
    // A full scale designed for a display formula may have two decimals: 6,01 V.
    std::string text =
        line("Делитель на %1: ряд %2, части R1 %3", {WithVolts(FormatDecimal(d.Voltage, 2)),
                                                     SeriesName(d.Options.Series), SizeName(d.Options.Size)});
    text += "R1 = " + R1Value(p) + (p.R1Count > 1 ? " = " + FormatOhms(TotalR1(p)) : "") + "\n";
    text += "R2 = " + FormatOhms(p.R2Ohms) + "\n";
    text += line("R3 = %1, подстроечный: движок около %2 хода", {FormatOhms(p.R3Ohms), Percent(d.Setting)});
    text += line("Полная шкала подстройкой R3: от %1 до %2", {Volts(d.FullScaleMin), Volts(d.FullScaleMax)});
    const double tenthShare = d.VoltsPerTenth / d.Voltage;
    const std::string tenth =
        d.VoltsPerTenth < 10 ? WithVolts(Significant(d.VoltsPerTenth, 2)) : Volts(d.VoltsPerTenth);
    text += line("Десятая доля хода R3 сдвигает полную шкалу на %1 (%2 % от %3)",
                 {tenth, FormatDecimal(tenthShare * 100, 1), Volts(d.Voltage)});
    if (MultiTurnAdvised(d))
        text += line("Это больше %1: для точной установки возьмите многооборотный R3 того же номинала",
                     {Percent(DividerMultiTurnShare)});
    text += line("Ток при %1: %2 мА", {Volts(d.Voltage), Significant(d.CurrentMilliamps, 2)});
    const std::string part = p.R1Count > 1 ? Tr("Каждая часть R1") : "R1";
    text += line("%1: %2 Вт (%3 от %4 Вт), %5 (%6 от %7)",
                 {part, Significant(d.R1WattsEach, 2), Percent(d.R1WattsEach / rating.Watts),
                  FormatDecimal(rating.Watts, 2), Volts(d.R1VoltsEach), Percent(d.R1VoltsEach / rating.Volts),
                  Volts(rating.Volts)});
    text += line("%1 при худших допусках: %2 Вт (%3, не больше %4), %5 (%6, не больше %7)",
                 {part, Significant(d.R1WorstWattsEach, 2), Percent(d.R1WorstWattsEach / rating.Watts),
                  Percent(DividerWattsShare), Volts(d.R1WorstVoltsEach),
                  Percent(d.R1WorstVoltsEach / rating.Volts), Percent(DividerVoltsShare)});
    text += line("Сопротивление источника для АЦП: %1 (не больше %2)",
                 {FormatOhms(d.SourceOhms), FormatOhms(DividerLargestSource)});
    if (d.Voltage > DividerHighVolts) {
        const bool one = p.R1Count == 1;
        text += line(one ? "R1 ставьте вдоль входа, от входного зажима к R2"
                         : "Части R1 ставьте в линию вдоль входа, от входного зажима к R2",
                     {});
        text += line(one ? "Зазор на плате без покрытия между выводами R1: не меньше %1"
                         : "Зазор на плате без покрытия между соседними частями R1: не меньше %1",
                     {Millimetres(d.R1SpacingMm)});
        text += line("Зазор на плате без покрытия от входа и R1 до остальной схемы: не меньше %1",
                     {Millimetres(d.InputSpacingMm)});
        text += line(
            "Если по ошибке подать %1: через R1 до %2 мА, из них через VD1 на питание до %3 мА",
            {Volts(2.0 * d.Voltage), Significant(d.MistakeMilliamps, 2), Significant(d.ClampMilliamps, 2)});
    }
    text += line("Допуски учтены: резисторы %1, подстроечный %2, питание %3",
                 {Percent(SeriesTolerance(d.Options.Series)), Percent(TrimmerTolerance),
                  Percent(DividerSupplyTolerance)});
    return text;
}

std::string DividerWarningText(const TDivider& d, TDividerWarning warning)
{
    // The texts say "half" of the power in words.
    static_assert(DividerWattsShare == 0.5);
    switch (warning) {
    case dwTouchDanger:
        return Fill(Tr("Выше %1 опасно для жизни: изолируйте вход и всю схему от касания!"),
                    {Volts(DividerTouchSafeVolts)});
    case dwR1Volts:
        return Fill(Tr("Части R1 при худших допусках работают выше %1 своего рабочего напряжения: "
                       "нужно больше частей!"),
                    {Percent(DividerVoltsShare)});
    case dwR1Watts:
        return Tr("Части R1 при худших допусках рассеивают больше половины своей мощности: "
                  "нужно больше частей!");
    case dwTrimmerShort:
        return Fill(Tr("При худших допусках R3 может не достать до полной шкалы %1!"), {Volts(d.Voltage)});
    case dwCoarseTrimmer:
        return Fill(Tr("R3 охватывает шкалу шире %1 : 1: настраивать будет грубо!"),
                    {FormatDecimal(DividerLargestSpan(d.Options.Series), 2)});
    case dwSourceImpedance:
        return Fill(Tr("Сопротивление источника для АЦП больше %1: показания будут неточны!"),
                    {FormatOhms(DividerLargestSource)});
    case dwMistakeCurrent:
        return Fill(Tr("При ошибочном двойном напряжении через R1 потечёт больше %1 мА: возьмите R1 "
                       "больше!"),
                    {FormatDecimal(DividerLargestMistakeMilliamps, 2)});
    }
    return {};
}

std::vector<std::string> DividerWarningTexts(const TDivider& d)
{
    std::vector<std::string> texts;
    for (const TDividerWarning warning : d.Warnings)
        texts.push_back(DividerWarningText(d, warning));
    return texts;
}
