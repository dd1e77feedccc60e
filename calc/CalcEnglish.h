#pragma once

// The English of the calculation core's texts, kept beside its code; the program hands it to the
// language mechanism at its start.

#include "Language.h"

#include <span>

std::span<const TTranslation> CalcEnglishTexts();

// Tr() gives these texts in English from now on; a second call changes nothing.
void AddCalcEnglish();
