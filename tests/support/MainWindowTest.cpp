/*
 * Drives the main window by its widgets' object names, typing with simulated key events. Every
 * helper looks its widget up in the form that OpenWindow makes, so none may be called before it or
 * after CloseWindow. A missing name ends the run inside findNamed, which is why results are used
 * unchecked.
 */
#include "MainWindowTest.h"

#include "CellPanel.h"
#include "ClickOnPage.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "SpinEdit.h"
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
    // Read before the window goes, since its child dialogs are deleted with it, and checked last,
    // since a failed QVERIFY2 returns at once and would leave the window behind.
    const bool modalLeftOpen = QApplication::activeModalWidget() != nullptr;
    delete form;
    form = nullptr;
    QVERIFY2(!modalLeftOpen, "a test left a modal box open");
}

TSpinEdit* TMainWindowTest::spin(const QString& name) const
{
    return findNamed<TSpinEdit>(form, name.toLatin1().constData());
}

TMaskEdit* TMainWindowTest::mask(const QString& name) const
{
    return findNamed<TMaskEdit>(form, name.toLatin1().constData());
}

TCellPanel* TMainWindowTest::panel(int n) const
{
    return findNamed<TCellPanel>(form, QStringLiteral("Panel%1").arg(n).toLatin1().constData());
}

QString TMainWindowTest::memo() const
{
    return findNamed<TMemo>(form, "Memo1")->text();
}

QString TMainWindowTest::fieldText(const QString& name) const
{
    QWidget* w = findNamed<QWidget>(form, name.toLatin1().constData());
    // The name must be of one of these two kinds, as whatever is not a TSpinEdit is read as a
    // TMaskEdit.
    if (auto* spinEdit = qobject_cast<TSpinEdit*>(w))
        return spinEdit->text();
    return qobject_cast<TMaskEdit*>(w)->MaskedText();
}

void TMainWindowTest::click(const QString& name)
{
    ClickOnPage(form, name.toLatin1().constData());
}

void TMainWindowTest::type(const QString& name, const QString& text)
{
    QWidget* w = findNamed<QWidget>(form, name.toLatin1().constData());
    ShowPageOf(form, w);
    w->setFocus();
    if (auto* maskEdit = qobject_cast<TMaskEdit*>(w)) {
        maskEdit->setCursorPosition(0);
    } else {
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Backspace);
    }
    QTest::keyClicks(w, text);
}

void TMainWindowTest::enter(const QString& name, const QString& text)
{
    type(name, text);
    QTest::keyClick(findNamed<QWidget>(form, name.toLatin1().constData()), Qt::Key_Tab);
}
