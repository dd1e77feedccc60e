#pragma once

// The English of the hex files' texts, kept beside its code; the program hands it to the
// language mechanism at its start.

#include "Language.h"

#include <span>

std::span<const TTranslation> FirmwareEnglishTexts();

// Tr() gives these texts (and those it uses) in English from now on; a second call changes nothing.
void AddFirmwareEnglish();
