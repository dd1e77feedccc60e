#pragma once

// The window's values as the part of a web address after "#", so that a link opens the same fields:
// "multiplier=10&divisor=41&offset=0&update=200&blink=0:999&k=0.100&jump-k=0.750&jump-threshold=5&step=00.5&base=hex&voltage=50".
// The names are the command line's options; decimals are written with a point, so a link reads the
// same in every language.

#include "CalcTypes.h"
#include "Fields.h"
#include "RefusalOr.h"

#include <string>
#include <string_view>

struct TFragmentValues
{
    TFieldValues Values = DefaultFieldValues();
    TNumberBase Base = nbHex;
    std::string VoltageText; // the voltage field's text as typed
};

// Every field's value; a masked text that is no value of its field is written as it is, so that the
// link shows the same refusal.
std::string FormatValuesFragment(const TCalcInput& input, std::string_view voltageText);

// The values of a fragment, with or without its "#"; a name left out keeps the window's initial
// value. Refuses, in the current language, a name it does not know and a value its field cannot hold,
// so that nothing of a link half read reaches the fields.
TRefusalOr<TFragmentValues> ParseValuesFragment(std::string_view fragment);
