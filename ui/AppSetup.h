#pragma once

#include <QStringList>

class TForm1;

// What the program sets up once the application object exists and before its windows are built:
// its own name for its settings, Qt's own Russian texts and formats whatever the system's
// language, and the windows' font for everything Qt draws by itself (its dialogs, and the line
// edits' first layout), so no other font is loaded.
void PrepareApplication();

// A file named on the command line, as "Открыть с помощью" and a file dropped onto the program
// give it, is loaded as "Загрузить из файла…" loads it, once the window is up. Only the first
// counts: the window holds one block.
void OpenFileArgument(TForm1& form, const QStringList& arguments);
