#include "MainWindowTest.h"

#include "Unit1.h"

#include <QApplication>
#include <QTest>

void TMainWindowTest::OpenWindow()
{
    dialogs.clear();
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TMainWindowTest::CloseWindow()
{
    const bool modalLeftOpen = QApplication::activeModalWidget() != nullptr;
    delete form;
    form = nullptr;
    QVERIFY2(!modalLeftOpen, "a test left a modal box open");
}
