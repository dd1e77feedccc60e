#pragma once

// Whether a calibration looks like a slip in the readings rather than a meter to correct. R3 is
// there to take up the tolerances of the divider's parts and of the supply; once it is set, what a
// calibration still has to correct is small. A correction beyond what those tolerances can give
// is more likely a comma dropped in one field (297 for 29,7) than a meter that far off.

#include "Calibrate.h"
#include "Formula.h"

#include <string>

// The largest factor the tolerances of a 5 % divider and the supply can put on full scale: about
// 1,22, with the divider designer's constants.
double LargestTrimmerCorrection();

// The factor, 1 or more, by which the calibration changes the slope of the formula it was read
// under. B of that formula must not be 0.
double CorrectionFactor(const TFormula& readUnder, const TCalibration& calibration);

// For a correction beyond LargestTrimmerCorrection, two lines in the current language:
// "Показания различаются в 9,9 раза: проверьте запятую" and the limit; empty for the rest.
std::string CalibrationSlip(const TFormula& readUnder, const TCalibration& calibration);
