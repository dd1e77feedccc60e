#pragma once

#include "RecordingDialogs.h"

#include <QObject>

class TForm1;

// The base of the window tests: each test function gets the main window as the user finds it at
// start, shown and active, with every modal box recorded, and may leave no modal box open.
class TMainWindowTest : public QObject
{
    Q_OBJECT

protected:
    void OpenWindow();
    void CloseWindow();

    TRecordingDialogs dialogs;
    TForm1* form = nullptr;

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }
};
