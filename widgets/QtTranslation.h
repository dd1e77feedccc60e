#pragma once

#include "Language.h"

// The texts of Qt's standard dialogs, menus and buttons and the program's own, in the language
// chosen whatever the system's: for Russian, Qt's Russian translation (the program's texts are
// Russian already); for English, the program's translation built into it (Qt's texts are English
// already). Needs the application object; true when the translation was found and is in use. A
// later call replaces the earlier one.
bool InstallTranslations(TLanguage language);

// Dates, sizes and other values that Qt formats by itself (its file dialog among them) in the
// language chosen too.
void UseLanguageFormats(TLanguage language);
