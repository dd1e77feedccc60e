// What keeps a builder from a wrong meter unawares: panels that no longer match the fields say so,
// a block the firmware cannot run is written to a hex file only when the user says so, a saved
// text shows in the load dialog whatever its name, and a copied cell says it was copied.

#include "CellPanel.h"
#include "ClickOnPage.h"
#include "FileDialog.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

class TestBuilderTraps : public TMainWindowTest
{
    Q_OBJECT

private slots:
    // Every kind of field makes the panels stale the moment it differs, and the next calculation
    // clears the mark; putting the value back clears it too.
    void editedFieldsMarkThePanels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("A") << "SpinEdit1"
                           << "11";
        QTest::newRow("C") << "SpinEdit3"
                           << "-1";
        QTest::newRow("update") << "SpinEdit4"
                                << "1000";
        QTest::newRow("K") << "MaskEdit1"
                           << "0,200";
        QTest::newRow("step") << "MaskEdit4"
                              << "01,0";
    }
    void editedFieldsMarkThePanels()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        click("Button2");
        QVERIFY(!isStale());
        const QString before = memo();
        const QString original = fieldText(field);

        type(field, text);
        QVERIFY(isStale());
        QCOMPARE(memo(), before); // what "Сохранить" and the copy give is still the old block
        type(field, original);
        QVERIFY(!isStale());

        type(field, text);
        click("Button1");
        QVERIFY(!isStale());
        QVERIFY(memo() != before);
    }

    void markIsVisibleAndReadable()
    {
        click("Button2");
        QVERIFY(findNamed<QLabel>(form, "StaleLabel")->isHidden());
        type("SpinEdit2", "21");
        auto* label = findNamed<QLabel>(form, "StaleLabel");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("Поля изменены: нажмите «Рассчитать»"));
        QCOMPARE(label->toolTip(),
                 QStringLiteral("Значения рассчитаны для прежних полей: нажмите «Рассчитать»"));
        QVERIFY(label->width() >= label->sizeHint().width());
        for (const char* name : {"Button3", "Button4", "RadioButton1", "Button1"})
            QVERIFY2(!label->geometry().intersects(findNamed<QWidget>(form, name)->geometry()), name);
        const QColor text = panel(1)->findChild<QLabel*>()->palette().color(QPalette::WindowText);
        QVERIFY(text != panel(1)->palette().color(QPalette::WindowText));
    }

    // Before the first calculation nothing was calculated from anything: no mark.
    void noMarkBeforeTheFirstCalculation()
    {
        type("SpinEdit1", "5");
        QVERIFY(!isStale());
    }

    // A refused base change leaves the hex texts although "INT" is chosen: they are stale.
    void refusedBaseChangeIsStale()
    {
        click("Button2");
        type("SpinEdit1", "32");
        dialogs.clear();
        click("RadioButton1");
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(isStale());
        type("SpinEdit1", "10");
        click("Button1");
        QVERIFY(!isStale());
        QCOMPARE(panel(2)->text(), QStringLiteral("10"));
    }

    // Both hex writers ask before a block the firmware cannot run; "Нет" writes nothing and
    // asks nothing more, "Да" goes on as before. A sound block is never asked about.
    void unrunnableBlockIsWrittenOnlyWhenConfirmed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("formula");
        QTest::addColumn<QString>("reason");
        const QString divides = QStringLiteral("B = 0: прошивка будет делить на ноль!");
        const QString overflows = QStringLiteral("Полная шкала больше 999: на индикаторе только три цифры!");
        for (const char* button : {"SaveEepromButton", "PatchFirmwareButton"}) {
            QTest::addRow("%s, B = 0", button) << button << QStringList{"10", "0", "0"} << divides;
            QTest::addRow("%s, full scale 1000", button)
                << button << QStringList{"1", "1", "-23"} << overflows;
            QTest::addRow("%s, sound", button) << button << QStringList{"1", "1", "-24"} << QString();
        }
    }
    void unrunnableBlockIsWrittenOnlyWhenConfirmed()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, formula);
        QFETCH(QString, reason);
        type("SpinEdit1", formula[0]);
        type("SpinEdit2", formula[1]);
        type("SpinEdit3", formula[2]);
        const auto asked = [&] { return dialogs.saveRequestsMade.size() + dialogs.openRequestsMade.size(); };

        click(button.toLatin1().constData()); // "Нет", the default
        if (reason.isEmpty()) {
            QVERIFY(dialogs.questions.isEmpty());
            QCOMPARE(asked(), 1);
            return;
        }
        QCOMPARE(
            dialogs.questions,
            QStringList{reason + QStringLiteral("\nПрошивка не сможет правильно работать с таким блоком. "
                                                "Всё равно записать?")});
        QCOMPARE(asked(), 0);
        QVERIFY(!isStale()); // calculated first all the same

        dialogs.nextAnswer = true;
        click(button.toLatin1().constData());
        QCOMPARE(dialogs.questions.size(), 2);
        QCOMPARE(asked(), 1);
        QVERIFY(dialogs.errors.isEmpty());
    }

    // "Сохранить" adds no extension; the load dialog opens on a filter that shows such a file,
    // and loading it gives the block back.
    void savedTextShowsInTheLoadDialog()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("блок 50"));
        click("Button2");
        const QString block = memo();
        dialogs.nextSaveFileName = saved;
        click("Button3");
        QVERIFY(QFile::exists(saved));

        click("LoadBlockButton"); // cancelled
        QCOMPARE(dialogs.openRequestsMade.size(), 1);
        const std::unique_ptr<QFileDialog> dialog =
            BuildFileDialog(form, dialogs.openRequestsMade[0], fdOpen);
        dialog->setDirectory(dir.path());
        const QString shownFilter = dialog->selectedNameFilter();
        const QString patterns =
            QRegularExpression(QStringLiteral("\\(([^)]*)\\)")).match(shownFilter).captured(1);
        QVERIFY2(QDir::match(patterns.split(QLatin1Char(' ')), QFileInfo(saved).fileName()),
                 qPrintable(shownFilter));

        type("SpinEdit1", "3");
        click("Button1");
        dialogs.nextOpenFileName = saved;
        click("LoadBlockButton");
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(memo(), block);
    }

    void copiedCellSaysSo()
    {
        click("Button2");
        QTest::mouseClick(panel(2), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0A"));
        QCOMPARE(QToolTip::text(), QStringLiteral("Скопировано: 0A"));
    }

    // Every control added to the original window says what it does.
    void addedControlsHaveTooltips()
    {
        for (const char* name : {"CalibrateButton", "ShownEdit", "TrueEdit", "SecondShownEdit",
                                 "SecondTrueEdit", "SaveEepromButton", "PatchFirmwareButton",
                                 "LoadBlockButton", "DisplayModelButton", "DesignDividerButton"})
            QVERIFY2(!findNamed<QWidget>(form, name)->toolTip().isEmpty(), name);
    }

private:
    bool isStale() const
    {
        bool anyGrey = false;
        for (int i = 1; i <= 20; ++i)
            anyGrey = panel(i)->isStale() || anyGrey;
        return !findNamed<QLabel>(form, "StaleLabel")->isHidden() && anyGrey;
    }
    TCellPanel* panel(int n) const
    {
        return findNamed<TCellPanel>(form, QStringLiteral("Panel%1").arg(n).toLatin1().constData());
    }
    QString memo() const { return findNamed<TMemo>(form, "Memo1")->text(); }
    QString fieldText(const QString& name) const
    {
        QWidget* w = findNamed<QWidget>(form, name.toLatin1().constData());
        if (auto* spin = qobject_cast<TSpinEdit*>(w))
            return spin->text();
        return qobject_cast<TMaskEdit*>(w)->MaskedText();
    }
    // Over the whole field, as a user types: a masked field is typed over from its start.
    void type(const QString& name, const QString& text)
    {
        QWidget* w = findNamed<QWidget>(form, name.toLatin1().constData());
        ClickOnPage(form, name.toLatin1().constData());
        w->setFocus();
        if (auto* mask = qobject_cast<TMaskEdit*>(w)) {
            mask->setCursorPosition(0);
        } else {
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Backspace);
        }
        QTest::keyClicks(w, text);
    }
    void click(const char* name) { ClickOnPage(form, name); }
};

QTEST_MAIN(TestBuilderTraps)
#include "tst_builder_traps.moc"
