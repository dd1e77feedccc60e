#pragma once

#include "Language.h"

// Qt's own texts for its standard dialogs, menus and buttons, and the program's own texts, in the
// language chosen whatever the system's: Qt's Russian and the program's Russian need nothing more,
// English comes from the program's translation built into it. Needs the application object; true
// when what the language needs was found and is in use. A later call replaces the earlier one.
bool InstallTranslations(TLanguage language);

// Dates, sizes and other values that Qt formats by itself (its file dialog among them) in the
// language chosen too.
void UseLanguageFormats(TLanguage language);
