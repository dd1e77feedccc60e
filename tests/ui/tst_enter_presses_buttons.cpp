// Enter presses the focused push button of either window, as Space does, whatever the button;
// elsewhere Enter keeps its own meaning.

#include "About.h"
#include "ClickOnPage.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

// Sends Return and keypad Enter to controls of a live window and counts what comes of it, through
// click signals, recorded beeps and the state of the fields. The button tests gather their
// failures in a list and compare it with an empty one at the end, so one run names all the buttons
// that failed. The form and the dialogs recorder come from the base class. A control must have its
// page shown and hold the focus before the key is sent, or the test would say nothing about the
// focused control.
class TestEnterPressesButtons : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void everyButtonOfTheMainWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void everyButtonOfTheMainWindow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QList<QPushButton*> buttons;
        // findChildren also descends into child dialogs, so buttons whose window is not the form
        // are left out.
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (button->window() == form)
                buttons << button;
        // Without a lower bound an empty list would pass the loop with nothing tested.
        QVERIFY(buttons.size() >= 5);
        QStringList wrong;
        for (QPushButton* button : buttons) {
            ShowPageOf(form, button);
            button->setFocus();
            if (!button->hasFocus()) {
                wrong << button->objectName() + QStringLiteral(" takes no focus");
                continue;
            }
            QSignalSpy clicked(button, &QPushButton::clicked);
            // "О программе" opens the About box modally; whatever opens is closed at once.
            QTimer::singleShot(0, this, [] {
                // The timer is set before the key, because a modal box keeps keyClick from
                // returning. It fires inside the box's own event loop, and where nothing modal
                // opened it finds none and does nothing.
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
            QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            if (clicked.count() != 1)
                wrong << button->objectName() + QStringLiteral(" pressed %1 times").arg(clicked.count());
            // A closed box can leave the form inactive, and then the next button's hasFocus()
            // would be false although it accepts focus.
            if (!form->isActiveWindow()) {
                form->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(form));
            }
        }
        QCOMPARE(wrong, QStringList());
        QVERIFY(dialogs.beeps == 0);
    }

    void heldDownPressesOnce()
    {
        auto* button = findNamed<QPushButton>(form, "Button1");
        button->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // The last argument marks the event as auto-repeat, as a held key sends it. No release
        // follows, so the single click counted below must come from the first press.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(button, &first);
        QApplication::sendEvent(button, &repeated);
        QApplication::sendEvent(button, &repeated);
        QCOMPARE(clicked.count(), 1);
    }

    void everyButtonOfTheAboutBox()
    {
        TAboutBox* about = form->AboutBox();
        const QList<QPushButton*> buttons = about->findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        QStringList wrong;
        for (QPushButton* button : buttons) {
            // Shown anew for each button, since a press may have closed the box in the round
            // before.
            about->show();
            QVERIFY(QTest::qWaitForWindowActive(about));
            button->setFocus();
            QSignalSpy clicked(button, &QPushButton::clicked);
            QTest::keyClick(button, Qt::Key_Return);
            if (clicked.count() != 1)
                wrong << button->objectName() + QStringLiteral(" pressed %1 times").arg(clicked.count());
        }
        QCOMPARE(wrong, QStringList());
        // The last press must have closed the box as accepted.
        QVERIFY(!about->isVisible());
        QCOMPARE(about->result(), int(QDialog::Accepted));
    }

    // In the fields and on the other controls Enter does what it did: a spin field refuses it, a
    // half-filled masked field is not left, a check box is not switched; nothing is calculated.
    void enterElsewhereKeepsItsMeaning_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("beeps");
        QTest::newRow("spin field") << "SpinEdit1" << 1;
        QTest::newRow("masked field, half filled") << "MaskEdit1" << 0;
        QTest::newRow("check box") << "CheckBox2" << 0;
        QTest::newRow("text field") << "Edit1" << 0;
    }
    void enterElsewhereKeepsItsMeaning()
    {
        QFETCH(QString, name);
        auto* target = findNamed<QWidget>(form, name.toLatin1().constData());
        ShowPageOf(form, target);
        target->setFocus();
        if (auto* mask = qobject_cast<TMaskEdit*>(target)) {
            // Delete at position 0 empties the first place of the mask, which makes the field half
            // filled.
            mask->setCursorPosition(0);
            QTest::keyClick(mask, Qt::Key_Delete);
        }
        // Taken before the key, so that a calculation or a switched box shows up as a difference
        // afterwards.
        const QString memoBefore = findNamed<TMemo>(form, "Memo1")->text();
        const bool checked = findNamed<QCheckBox>(form, "CheckBox2")->isChecked();

        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(target->hasFocus());
        QTEST(dialogs.beeps, "beeps");
        QCOMPARE(findNamed<QCheckBox>(form, "CheckBox2")->isChecked(), checked);
        QCOMPARE(findNamed<TMemo>(form, "Memo1")->text(), memoBefore);
        QVERIFY(dialogs.errors.isEmpty() && dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestEnterPressesButtons)
#include "tst_enter_presses_buttons.moc"
