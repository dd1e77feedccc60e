#pragma once

// The English of the command line's texts, kept beside its code; the program hands it to the
// language mechanism at its start.

#include "Language.h"

#include <span>

std::span<const TTranslation> CliEnglishTexts();

// Tr() gives these texts and every core library's in English from now on; a second call changes
// nothing.
void AddCliEnglish();
