#pragma once

#include "RecordingDialogs.h"
#include "Unit1.h"

#include <QApplication>
#include <QTest>

// The main window as the user finds it at start, shown and active, with every modal box
// recorded. A test class derives from it after QObject and calls these from init() and cleanup().
class TMainWindowFixture
{
protected:
    void OpenWindow()
    {
        dialogs.clear();
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void CloseWindow()
    {
        const bool modalLeftOpen = QApplication::activeModalWidget() != nullptr;
        delete form;
        form = nullptr;
        QVERIFY2(!modalLeftOpen, "a test left a modal box open");
    }

    TRecordingDialogs dialogs;
    TForm1* form = nullptr;
};
