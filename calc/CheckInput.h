#pragma once

#include "CalcTypes.h"

// Converts the decimal texts and checks the values in a fixed order; the first refusal
// ends the check, so later texts are not even converted. Conversion failures throw
// TConvertError; refusals are returned.
TRefusalOr<TCheckedValues> CheckInput(const TCalcInput& input);
