#pragma once

#include "CalcEnglish.h"
#include "Cyrillic.h"
#include "EnglishTest.h"

using InEnglish = TInEnglish<AddCalcEnglish>;
