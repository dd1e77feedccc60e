#pragma once

#include "Language.h"

#include <QStringList>

class TForm1;

// The language of this run: "--lang en" or "--lang ru" (also "--lang=en"), else the one last
// chosen in the About box, else Russian whatever the system's locale. Every --lang is taken out
// of the arguments with its value, so that a file named after it is still the first argument; an
// unknown language counts as no choice, and the last known one counts, as in marvesto-cli.
TLanguage ChooseLanguage(QStringList& arguments);

// The language chosen in the About box, Russian when none was.
TLanguage SavedLanguage();

// Every text in this language from now on: the core's, the windows' and Qt's own, with numbers
// and Qt's formats to match. Windows built before keep their texts.
void UseLanguage(TLanguage language);

// What the program sets up once the application object exists and before its windows are built:
// its own name for its settings, the language (Russian unless chosen), and the windows' font for
// everything Qt draws by itself (its dialogs, and the line edits' first layout), so no other font
// is loaded.
void PrepareApplication(TLanguage language = TLanguage::Russian);

// A file named on the command line, as "Открыть с помощью" and a file dropped onto the program
// give it, is loaded as "Загрузить из файла…" loads it, once the window is up. Only the first
// counts: the window holds one block.
void OpenFileArgument(TForm1& form, const QStringList& arguments);
