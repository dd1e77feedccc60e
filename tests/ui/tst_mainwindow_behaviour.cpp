// The main window doing its job end to end, with only the modal boxes, the file dialog and the
// URL opener replaced.

#include "About.h"
#include "CellPanel.h"
#include "ClickOnPage.h"
#include "FileBytes.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "ProgramFacts.h"
#include "SpinEdit.h"
#include "Unit1.h"
#include "UnwritableDir.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rows of sixteen and eight cells; the first row keeps a trailing space before its line break.
// Cells pair up high byte first: 00 0A is 10, 00 14 is 20, 00 C8 is 200, 03 E7 is 999 and 02 EE is
// 750. The four zeros closing the first row appear in the text but have no panel.
const QString WorkedHex =
    QStringLiteral("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05");
// The same 24 cells byte by byte in decimal, so a pair is not merged into one number: 999 reads as
// 3 231, because 3 * 256 + 231 = 999, and 750 reads as 2 238.
const QString WorkedInt = QStringLiteral("0 10 0 20 0 0 0 200 0 0 3 231 0 0 0 0 \r\n0 100 2 238 0 5 0 5");
// The break inside this message is a line feed followed by a carriage return, the reverse of the
// block's row break. The tests compare the whole string, so the order counts.
const QString VoltageRefusal = QStringLiteral("Слишком большое значение\n\rнапряжения");

} // namespace

// Drives the real window through clicks and keys, then reads panels, the memo, the clipboard and
// files to see the effect. The inherited dialogs object supplies answers for the modal boxes and
// records what was asked, so a test sets the answer first, clicks, and then checks the record.
class TestMainWindowBehaviour : public TMainWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row
    // inherits field values, recorded messages or clipboard text from the one before.
    void init()
    {
        // The fields, the form and the dialog records used below belong to the window opened here,
        // so this has to come before any other access to them.
        OpenWindow();
        // A known text in the clipboard lets a test tell a copy of empty text from no copy at all.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    }

    void presetThenWorkedExampleInBothBases()
    {
        // Edit1 starts at 50, and the expected numbers follow from it: B is 1024 / 50 cut to 20,
        // and R1 is 50 - 5 = 45. The preset also calculates, which is why panels and memo are
        // filled without a click on Button1.
        click("Button2");
        QCOMPARE(spin("SpinEdit1")->value(), 10);
        QCOMPARE(spin("SpinEdit2")->value(), 20);
        QCOMPARE(spin("SpinEdit3")->value(), 0);
        QCOMPARE(findNamed<QLabel>(form, "Label6")->text(), QStringLiteral("R1=45к\nR2=3,3к\nR3=4,7к"));
        QCOMPARE(panelTexts(), QStringLiteral("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 64 02 EE 00 05 00 05"));
        QCOMPARE(memo(), WorkedHex);

        // Choosing the other base recalculates by itself: both outputs change to decimal with no
        // click on Button1.
        click("RadioButton1");
        QCOMPARE(panelTexts(), QStringLiteral("0 10 0 20 0 0 0 200 0 0 3 231 0 100 2 238 0 5 0 5"));
        QCOMPARE(memo(), WorkedInt);

        click("RadioButton1"); // already chosen: nothing runs
        click("Button1");
        QCOMPARE(memo(), WorkedInt);
        QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
    }

    // A refused or failed calculation changes no panel and not the text, even after a base switch.
    void refusalsAndErrorsChangeNothing()
    {
        // A good calculation comes first, so that there are results which a refusal could wrongly
        // overwrite.
        click("Button2");
        // With B at 20 from the preset, raising A from 10 to 32 is enough to bring the voltage
        // refusal.
        spin("SpinEdit1")->setValue(32);
        click("RadioButton1");
        // The base button stays on INT although the recalculation was refused, so for now the
        // button and the hexadecimal results on display disagree. That is the expected state.
        QVERIFY(findNamed<QRadioButton>(form, "RadioButton1")->isChecked());
        QCOMPARE(dialogs.messages, QStringList{VoltageRefusal});
        QCOMPARE(memo(), WorkedHex);
        QCOMPARE(panel(2)->text(), QStringLiteral("0A"));

        // Putting A back removes the cause of the refusal, which leaves the damaged coefficient as
        // the one thing that can stop the next calculation.
        spin("SpinEdit1")->setValue(10);
        auto* k = findNamed<TMaskEdit>(form, "MaskEdit1");
        // MaskEdit1 lives on the third page, and a widget on a hidden page cannot take keyboard
        // focus, so the page is turned before setFocus.
        findNamed<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
        k->SetMaskedText(QStringLiteral("0,105"));
        k->setFocus();
        // Position 3 of "0,105" is the middle 0. Delete blanks that place and does not pull the 5
        // left, so the text keeps its width and becomes "0,1 5".
        k->setCursorPosition(3);
        QTest::keyClick(k, Qt::Key_Delete);
        QCOMPARE(k->MaskedText(), QStringLiteral("0,1 5"));
        click("Button1");
        // The blank is passed to the number conversion as typed, neither skipped nor read as zero,
        // and the message quotes the field text unchanged.
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("'0,1 5' is not a valid floating point value.")});
        QCOMPARE(memo(), WorkedHex);
        QCOMPARE(panel(2)->text(), QStringLiteral("0A"));
    }

    // The column multiplierAfter shows how far the preset got: 10 means A was already written when
    // the error came, 3 means the voltage text was rejected before any field changed.
    void presetRefusesZeroAndNonNumbers_data()
    {
        QTest::addColumn<QString>("volts");
        QTest::addColumn<int>("multiplierAfter");
        QTest::addColumn<QString>("error");
        // Zero is a valid integer, so A receives its 10 before the division by the voltage fails.
        // B and the resistor caption come later and keep their old state.
        QTest::newRow("0 V: A already set") << "0" << 10 << "Division by zero.";
        QTest::newRow("not a number") << "abc" << 3 << "'abc' is not a valid integer value.";
        QTest::newRow("decimal") << "4,5" << 3 << "'4,5' is not a valid integer value.";
    }
    void presetRefusesZeroAndNonNumbers()
    {
        QFETCH(QString, volts);
        // 3 and 7 differ both from the starting zeros and from the preset's 10 and 20, so an
        // untouched field can be told from one that was reset or rewritten.
        spin("SpinEdit1")->setValue(3);
        spin("SpinEdit2")->setValue(7);
        findNamed<QLineEdit>(form, "Edit1")->setText(volts);
        click("Button2");
        QTEST(spin("SpinEdit1")->value(), "multiplierAfter");
        QCOMPARE(spin("SpinEdit2")->value(), 7);
        QCOMPARE(findNamed<QLabel>(form, "Label6")->text(), QStringLiteral("R1=\nR2=\nR3="));
        QFETCH(QString, error);
        QCOMPARE(dialogs.errors, QStringList{error});
        QCOMPARE(memo(), QString());
        // A single "0" is the panel's text at start; a hexadecimal calculation would have left two
        // digits here, so this shows that none ran.
        QCOMPARE(panel(1)->text(), QStringLiteral("0"));
    }

    // Expected values follow 1024 / volts for B and volts - 5 for R1. For 3 V that gives 341.33,
    // cut to 341, and -2; R2 and R3 do not depend on the voltage.
    void presetForOtherVoltages_data()
    {
        QTest::addColumn<QString>("volts");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QString>("caption");
        QTest::newRow("3 V") << "3" << 341 << "R1=-2к\nR2=3,3к\nR3=4,7к";
        // 1024 / 2000 is below one, so cutting to a whole number gives 0. This is an ordinary
        // result and raises no error.
        QTest::newRow("above 1024 V") << "2000" << 0 << "R1=1995к\nR2=3,3к\nR3=4,7к";
        QTest::newRow("negative: B clamped to 0") << "-7" << 0 << "R1=-12к\nR2=3,3к\nR3=4,7к";
    }
    void presetForOtherVoltages()
    {
        QFETCH(QString, volts);
        findNamed<QLineEdit>(form, "Edit1")->setText(volts);
        click("Button2");
        QTEST(spin("SpinEdit2")->value(), "divisor");
        QTEST(findNamed<QLabel>(form, "Label6")->text(), "caption");
        QFETCH(int, divisor);
        // Panels 3 and 4 hold B as high and low byte. Padding to four upper-case digits lets one
        // comparison cover both: 341 is 0155, shown as 01 and 55.
        QCOMPARE(panel(3)->text() + panel(4)->text(),
                 QStringLiteral("%1").arg(divisor, 4, 16, QLatin1Char('0')).toUpper());
        QVERIFY(dialogs.errors.isEmpty() && dialogs.messages.isEmpty());
    }

    // The fields, offValues and onValues lists run in parallel, so a new field needs an entry in
    // the same place of all three.
    void optionSwitches_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("offValues");
        QTest::addColumn<QStringList>("onValues");
        // 1,000 is neutral for this coefficient: in Display * (1-K) + New * K the old value drops
        // out and the new measurement passes through unfiltered.
        QTest::newRow("proportional")
            << "CheckBox2" << QStringList{"MaskEdit1"} << QStringList{"1,000"} << QStringList{"0,100"};
        QTest::newRow("large jumps") << "CheckBox3" << QStringList{"MaskEdit2", "SpinEdit7"}
                                     << QStringList{"1,000", "999"} << QStringList{"0,750", "5"};
        QTest::newRow("stepped") << "CheckBox4" << QStringList{"MaskEdit4"} << QStringList{"00,0"}
                                 << QStringList{"00,5"};
    }
    // Off puts neutral values in, on restores the initial ones over whatever was typed.
    void optionSwitches()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, offValues);
        QFETCH(QStringList, onValues);
        // Kept in a named variable because constData points into this array, and both clicks below
        // use the pointer.
        const QByteArray boxName = box.toLatin1();
        // The typed values 17, 12,3 and 0,333 match neither the off nor the on values, so a field
        // the switch fails to touch shows up in the comparison.
        for (const QString& field : fields)
            setField(field, field.startsWith(QLatin1String("Spin")) ? QStringLiteral("17")
                            : field == QLatin1String("MaskEdit4")   ? QStringLiteral("12,3")
                                                                    : QStringLiteral("0,333"));
        QCOMPARE(dialogs.errors, QStringList());

        const auto texts = [&] {
            QStringList shown;
            for (const QString& field : fields)
                shown << fieldText(field);
            return shown;
        };
        // Returns the names of the disabled fields in list order, so equality with the full list
        // means that the whole group is greyed, and an empty list that none is.
        const auto greyed = [&] {
            QStringList names;
            for (const QString& field : fields)
                if (!findNamed<QWidget>(form, field.toLatin1().constData())->isEnabled())
                    names << field;
            return names;
        };
        // These three boxes start checked, so the first click switches the option off and the
        // second switches it on again.
        click(boxName.constData());
        QCOMPARE(texts(), offValues);
        QCOMPARE(greyed(), fields);
        click(boxName.constData());
        QCOMPARE(texts(), onValues);
        QCOMPARE(greyed(), QStringList());
        QCOMPARE(memo(), QString()); // no switch calculates
    }

    // This switch differs from the other three: it starts off, and turning it on leaves the field
    // values alone instead of restoring initial ones.
    void blinkSwitchKeepsValuesOnAndNeutralisesOff()
    {
        click("CheckBox1");
        QVERIFY(spin("SpinEdit5")->isEnabled() && spin("SpinEdit6")->isEnabled());
        QVERIFY(findNamed<QLabel>(form, "Label8")->isEnabled());
        spin("SpinEdit5")->setValue(12);
        spin("SpinEdit6")->setValue(340);
        click("CheckBox1");
        // 0 and 999 are the ends of both fields' range, so the neutral blink window spans
        // everything the fields can hold.
        QCOMPARE(spin("SpinEdit5")->value(), 0);
        QCOMPARE(spin("SpinEdit6")->value(), 999);
        QVERIFY(!spin("SpinEdit5")->isEnabled() && !findNamed<QLabel>(form, "Label8")->isEnabled());
        // Disabling a field stops the user, not setValue. The value set while the option is off
        // must survive the next click, which proves that switching on resets nothing.
        spin("SpinEdit5")->setValue(12);
        click("CheckBox1");
        QCOMPARE(spin("SpinEdit5")->value(), 12);
    }

    // A switched-off option is written into the block as its neutral value.
    void switchedOffOptionFeedsItsNeutralValue()
    {
        click("CheckBox2");
        click("Button1");
        // With the option off the coefficient is 1,000, stored in thousandths as 1000, which is
        // 03E8: high byte 03 in panel 13 and low byte E8 in panel 14.
        QCOMPARE(panel(13)->text() + panel(14)->text(), QStringLiteral("03E8"));
    }

    void copying()
    {
        click("Button4");
        // Copying before any calculation replaces the clipboard with the empty memo text; the
        // "untouched" from init must be gone.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        click("Button2");
        // A click on a panel copies that one cell. Panel 2 holds the low byte of A, 0A, and panel
        // 16 the low byte of 750, EE.
        QTest::mouseClick(panel(2), Qt::LeftButton, {}, panel(2)->rect().center());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0A"));
        QTest::mouseClick(panel(16), Qt::LeftButton, {}, panel(16)->rect().center());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("EE"));
        click("Button4");
        QCOMPARE(QGuiApplication::clipboard()->text(), WorkedHex);
    }

    void saving()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("block"));

        click("Button3"); // cancelled
        QCOMPARE(dialogs.saveRequests, 1);
        QVERIFY(!QFile::exists(path));

        // The dialogs object goes on giving this path to later save requests, so the clicks below
        // meet the file that this first save creates.
        dialogs.nextSaveFileName = path;
        click("Button3");
        // The question asked at the next save shows that the file really exists and that this is
        // not merely the empty result of reading nothing.
        QCOMPARE(ReadAll(path), QByteArray()); // nothing calculated yet
        QVERIFY(dialogs.questions.isEmpty());  // nothing to replace

        // The dialog replaces silently; the window asks, and "Нет", the default, keeps the file.
        click("Button2");
        click("Button3");
        QCOMPARE(dialogs.questions,
                 QStringList{QStringLiteral("Файл «block» уже существует.\nЗаменить его?")});
        QCOMPARE(ReadAll(path), QByteArray());
        QCOMPARE(dialogs.saveRequestsMade.last().filter, QString()); // the plain dialog still
        dialogs.nextAnswer = true;
        click("Button3");
        QCOMPARE(dialogs.questions.size(), 2);
        // The file ends with a line break that the memo and the clipboard copy do not have, so it
        // is added to the expected text here.
        QCOMPARE(ReadAll(path), (WorkedHex + QStringLiteral("\r\n")).toLatin1());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"block"}); // no extension, no leftovers
        QVERIFY(dialogs.errors.isEmpty());
    }

    void aFailedSaveKeepsTheOldFileAndSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.txt"));
        WriteAll(path, "old bytes");
        // Calculated before the folder is locked, so that the later save has real content that
        // could replace the old bytes.
        click("Button2");
        {
            // The inner block limits the lock's lifetime: it is destroyed before the old file is
            // read back and before the temporary folder is removed.
            TUnwritableDir locked(dir.path());
            if (!locked.Holds())
                QSKIP("this machine offers no way to make a folder unwritable");
            dialogs.nextSaveFileName = path;
            dialogs.nextAnswer = true; // replace it
            click("Button3");
        }
        QCOMPARE(ReadAll(path), QByteArray("old bytes"));
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors[0].startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)),
                 qPrintable(dialogs.errors[0]));
        // The fixed wording takes 23 characters besides the path, so a length above path + 25
        // means that at least three more characters follow it.
        QVERIFY(dialogs.errors[0].size() > path.size() + 25); // the system's reason follows
    }

    // "Сохранить" writes as every file of the program is written: a refusal keeps the window's
    // wording with the files library's reason, and nothing is written anywhere.
    void aRefusedSaveGivesTheLibrarysReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("in a missing folder") << "missing"
                                             << "нет такого файла или папки";
        QTest::newRow("over a folder") << "folder"
                                       << "это папка";
        QTest::newRow("over a read-only file") << "read-only"
                                               << "файл защищён от записи";
        QTest::newRow("through another user's link in a shared folder")
            << "planted link"
            << "чужая символьная ссылка в общей папке";
    }
    // Each kind prepares a different obstacle at the target path, then the same save runs. The
    // file kept.txt is present in all of them as the content that must survive. One run cannot
    // cover all rows: root skips the read-only one, and other users skip the one with the link.
    void aRefusedSaveGivesTheLibrarysReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString kept = dir.filePath(QStringLiteral("kept.txt"));
        WriteAll(kept, "old bytes");
        QString path = dir.filePath(QStringLiteral("block.txt"));
        if (kind == QLatin1String("missing")) {
            path = dir.filePath(QStringLiteral("no-such-folder/block.txt"));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("block.txt")));
        } else if (kind == QLatin1String("read-only")) {
            // Permission bits do not stop root from writing, so the refusal this row expects would
            // not occur.
            if (geteuid() == 0)
                QSKIP("root may write any file");
            // Here the save aims at the kept file itself, so its old bytes also show that the
            // replacement did not go through.
            path = kept;
            QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner));
        } else {
            const passwd* nobody = getpwnam("nobody");
            if (geteuid() != 0 || !nobody)
                QSKIP("needs root to leave a link that belongs to another user");
            const QString shared = dir.filePath(QStringLiteral("shared"));
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shared")));
            // Mode 01777 makes the folder writable for everyone with the sticky bit set, the usual
            // setup of a shared temporary folder.
            QCOMPARE(chmod(QFile::encodeName(shared).constData(), 01777), 0);
            path = shared + QStringLiteral("/block.txt");
            QVERIFY(QFile::link(kept, path));
            // lchown changes the owner of the link itself. Plain chown would follow the link and
            // give kept.txt away, leaving a link that still belongs to the current user.
            QCOMPARE(lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        click("Button2");
        dialogs.nextSaveFileName = path;
        dialogs.nextAnswer = true; // where it asks whether to replace
        click("Button3");
        // The error report ends the message with a full stop.
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("Cannot create file \"%1\". %2.")
                                                 .arg(QDir::toNativeSeparators(path), reason)});
        // In the row with the link this also shows that nothing was written through it, since the
        // link points at kept.txt.
        QCOMPARE(ReadAll(kept), QByteArray("old bytes"));
        // Hidden files are listed too, so a leftover temporary file with a leading dot would be
        // noticed. Folders are not listed, so those made above do not disturb the comparison.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
    }

    void linksOpenTheAddressTheyShow()
    {
        click("Label40");
        // The opened address and the caption are both compared with the same constant, so neither
        // can change without the other.
        QCOMPARE(dialogs.openedUrls, QStringList{QString::fromLatin1(DownloadAddress)});
        QCOMPARE(findNamed<QLabel>(form, "Label40")->text(), QString::fromLatin1(DownloadAddress));
    }

    void aboutBoxIsModalAndComesBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "OK" << int(QDialog::Accepted);
        QTest::newRow("Enter") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("close box") << "close" << int(QDialog::Rejected);
    }
    // A modal box blocks the click that opens it, so everything that happens inside it is
    // scheduled beforehand and its findings are carried out in local variables.
    void aboutBoxIsModalAndComesBack()
    {
        QFETCH(QString, how);
        TAboutBox* about = form->AboutBox();
        QVERIFY(!about->isVisible());
        for (int round = 0; round < 2; ++round) { // shown again on the next request
            // Looked at while modal, compared once the box is closed, so a failure cannot hang it.
            QWidget* modal = nullptr;
            QString title, version, product;
            QSize size;
            // Queued before the click on Button5, because that call returns only after the box
            // closes. The timer then fires inside the box's own event loop. Capturing by reference
            // works since these locals outlive that loop.
            QTimer::singleShot(0, this, [&] {
                modal = QApplication::activeModalWidget();
                title = about->windowTitle();
                size = about->size();
                version = findNamed<QLabel>(about, "Label7")->text();
                product = findNamed<QLabel>(about, "Label6")->text();
                auto* link = findNamed<QLabel>(about, "Label9");
                QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
                if (how == QLatin1String("OK"))
                    QTest::mouseClick(findNamed<QPushButton>(about, "OKButton"), Qt::LeftButton);
                else if (how == QLatin1String("Enter"))
                    QTest::keyClick(about, Qt::Key_Return);
                // Carries out the "close" row, where no key or button was used, and also ends the
                // box if OK or Enter had no effect. The click on Button5 could otherwise not
                // return.
                if (about->isVisible())
                    about->close();
            });
            click("Button5");
            QCOMPARE(modal, about);
            QCOMPARE(title, QStringLiteral("About"));
            QCOMPARE(size, QSize(321, 219));
            QCOMPARE(version, QStringLiteral("1.002.0010"));
            QCOMPARE(product, QStringLiteral("Марвесто"));
            QVERIFY(!about->isVisible());
            // Closing a dialog by its close box counts as rejection, while OK and Enter accept.
            // The result is checked in both rounds, so a stale value from the first would show.
            QTEST(about->result(), "result");
        }
        // The link is clicked once in each of the two rounds, which makes two equal entries.
        QCOMPARE(dialogs.openedUrls, QStringList(2, QString::fromLatin1(MakerSiteAddress)));
    }

    // A half-filled coefficient keeps the focus against every way out, but a panel click,
    // which takes no focus, still copies.
    void halfFilledFieldHoldsTheFocus()
    {
        click("Button2");
        auto* pages = findNamed<QTabWidget>(form, "PageControl1");
        pages->setCurrentIndex(2);
        auto* k = findNamed<TMaskEdit>(form, "MaskEdit1");
        k->setFocus();
        // Delete at position 0 blanks the leading digit while the comma stays in place, so the
        // text keeps its five characters.
        k->setCursorPosition(0);
        QTest::keyClick(k, Qt::Key_Delete);
        QCOMPARE(k->MaskedText(), QStringLiteral(" ,100"));

        QTest::keyClick(k, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(k, Qt::Key_PageDown, Qt::ControlModifier);
        // An angle delta of -120 is one wheel notch downwards, which on a tab bar would normally
        // turn to the next page.
        QWheelEvent wheel(QPointF(5, 5), pages->tabBar()->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event at once, so the page index can be checked on the next line
        // without waiting.
        QApplication::sendEvent(pages->tabBar(), &wheel);
        QCOMPARE(pages->currentIndex(), 2);
        QVERIFY(k->hasFocus());
        QCOMPARE(dialogs.errors.size(), 2); // the two keys; the wheel is only ignored

        QTest::mouseClick(panel(2), Qt::LeftButton, {}, panel(2)->rect().center());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0A"));
        QVERIFY(k->hasFocus());
        QCOMPARE(dialogs.errors.size(), 2);

        // Escape brings back the text from before the edit. With the field complete again, the
        // same Ctrl+Tab that was refused above now turns page 2 into page 3.
        QTest::keyClick(k, Qt::Key_Escape);
        QCOMPARE(k->MaskedText(), QStringLiteral("0,100"));
        QTest::keyClick(k, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 3);
    }

private:
    // Stops at 20 because Panel21 is the container of the second row of cells, not a cell itself.
    QString panelTexts()
    {
        QStringList texts;
        for (int i = 1; i <= 20; ++i)
            texts << panel(i)->text();
        return texts.join(QLatin1Char(' '));
    }
    // Types over the whole field and moves on; the field shows what was typed.
    void setField(const QString& name, const QString& text)
    {
        enter(name, text);
        // Reading the text back catches a value that the mask or the range has altered, before the
        // switch under test is clicked.
        QCOMPARE(fieldText(name), text);
    }
};

// Supplies main with a QApplication, so this file builds into a program of its own. The moc
// include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMainWindowBehaviour)
#include "tst_mainwindow_behaviour.moc"
