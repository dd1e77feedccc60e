/*
 * Judges whether a calibration changes the slope by more than part and supply tolerances can
 * explain, and if so returns a warning to check the decimal point. An empty string means the
 * change is plausible.
 */
#include "CalibrationCheck.h"

#include "DividerDesign.h"
#include "Language.h"
#include "ResistorSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

double LargestTrimmerCorrection()
{
    const double parts = SeriesTolerance(TDividerOptions{}.Series);
    const double supply = DividerSupplyTolerance;
    // Highest over lowest, both tolerances at opposite ends: 0.01 and 0.05 would give
    // 1.0605/0.9405, about 1.13.
    return (1 + parts) * (1 + supply) / ((1 - parts) * (1 - supply));
}

double CorrectionFactor(const TFormula& readUnder, const TCalibration& calibration)
{
    const double slope = double(readUnder.Multiplier) / readUnder.Divisor;
    const double factor = calibration.Ratio / slope;
    // Too high and too low count alike: 0.1 and 10 both give 10. A and B of readUnder must not be
    // zero.
    return std::max(factor, 1 / factor);
}

std::string CalibrationSlip(const TFormula& readUnder, const TCalibration& calibration)
{
    const double factor = CorrectionFactor(readUnder, calibration);
    if (factor <= LargestTrimmerCorrection())
        return {};
    // A fraction takes "раза"; a whole number the word its plural gives: в 2 раза, в 10 раз, в 21 раз.
    const double tenths = std::round(factor * 10);
    const bool whole = std::fmod(tenths, 10) == 0;
    const bool few = !whole || RussianPlural(std::int64_t(tenths / 10)) == rpFew;
    return Fill(Tr(few ? "Показания различаются в %1 раза: проверьте запятую"
                       : "Показания различаются в %1 раз: проверьте запятую"),
                {FormatDecimal(factor, 1)}) +
           "\n" +
           Fill(Tr("Подстройка R3 объясняет расхождение не больше чем на %1 %."),
                {FormatDecimal((LargestTrimmerCorrection() - 1) * 100, 0)});
}
