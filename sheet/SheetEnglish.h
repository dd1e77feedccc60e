#pragma once

// The English of the build sheet's texts, kept beside its code; a program that writes sheets hands
// it to the language mechanism at its start.

#include "Language.h"

#include <span>

std::span<const TTranslation> SheetEnglishTexts();

// Tr() gives these texts, and the calculation's, in English from now on; a second call changes
// nothing.
void AddSheetEnglish();
