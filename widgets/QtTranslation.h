#pragma once

// Qt's own Russian texts for its standard dialogs, menus and buttons, whatever the system's
// language, since the whole program speaks Russian. Needs the application object; true when
// the translation was found and is in use.
bool InstallQtTranslation();

// Dates, sizes and other values that Qt formats by itself (its file dialog among them) in Russian
// too. The program's own number fields follow the system's decimal mark and are not touched.
void UseRussianFormats();
