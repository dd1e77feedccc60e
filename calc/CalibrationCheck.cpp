#include "CalibrationCheck.h"

#include "DividerDesign.h"
#include "Language.h"
#include "ResistorSeries.h"

#include <algorithm>

double LargestTrimmerCorrection()
{
    const double parts = SeriesTolerance(TDividerOptions{}.Series);
    const double supply = DividerSupplyTolerance;
    return (1 + parts) * (1 + supply) / ((1 - parts) * (1 - supply));
}

double CorrectionFactor(const TFormula& readUnder, const TCalibration& calibration)
{
    const double slope = double(readUnder.Multiplier) / readUnder.Divisor;
    const double factor = calibration.Ratio / slope;
    return std::max(factor, 1 / factor);
}

std::string CalibrationSlip(const TFormula& readUnder, const TCalibration& calibration)
{
    const double factor = CorrectionFactor(readUnder, calibration);
    if (factor <= LargestTrimmerCorrection())
        return {};
    // One decimal, so that the word after it is always "раза".
    return Fill(Tr("Показания различаются в %1 раза: проверьте запятую"), {FormatDecimal(factor, 1)}) +
           "\n" +
           Fill(Tr("Подстройка R3 объясняет расхождение не больше чем на %1 %."),
                {FormatDecimal((LargestTrimmerCorrection() - 1) * 100, 0)});
}
