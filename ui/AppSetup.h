#pragma once

// What the program sets up once the application object exists and before its windows are built:
// Qt's own Russian texts and formats whatever the system's language, and the windows' font for
// everything Qt draws by itself (its dialogs, and the line edits' first layout), so no other font
// is loaded; and the organisation and name under which QSettings keeps what the windows remember.
void PrepareApplication();
