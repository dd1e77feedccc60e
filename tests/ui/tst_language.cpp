// The main window in the language chosen before it is built: in English no Cyrillic letter is left
// in anything it shows, whatever the user does; in Russian no English word appears that the
// window has not always had; and numbers take the language's decimal mark while the block they
// give stays the same.

#include "AppSetup.h"
#include "CellPanel.h"
#include "ClickOnPage.h"
#include "CutTexts.h"
#include "Cyrillic.h"
#include "FileDialog.h"
#include "FirmwareFileGroup.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "Picture.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

Q_DECLARE_METATYPE(TLanguage)

namespace {

// What a widget shows or tells: its text, title, tooltip, tab names, placeholder; one line each,
// named after the widget, so a failure says where the text was.
QStringList ShownTexts(QWidget* root)
{
    QStringList texts;
    const auto add = [&texts](const QWidget* w, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 %2: %3").arg(w->objectName(), QLatin1String(what), text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (const QWidget* w : std::as_const(widgets)) {
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        add(w, "tooltip", w->toolTip());
        add(w, "status tip", w->statusTip());
        add(w, "what's this", w->whatsThis());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(w, "text",
                label->textFormat() == Qt::RichText
                    ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                    : label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, "text", button->text());
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            add(w, "text", edit->text());
            add(w, "placeholder", edit->placeholderText());
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(w))
            add(w, "title", group->title());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, "tab", tabs->tabText(i));
                add(w, "tab tooltip", tabs->tabToolTip(i));
            }
        if (const auto* memo = qobject_cast<const TMemo*>(w))
            add(w, "text", memo->text());
        for (const QAction* action : w->actions())
            add(w, "action", action->text());
        if (const auto* picture = qobject_cast<const TPicture*>(w)) {
            QFile svg(picture->svg());
            if (!svg.open(QIODevice::ReadOnly))
                add(w, "picture", QStringLiteral("unreadable ") + picture->svg());
            static const QRegularExpression words(QStringLiteral("<(?:text|title)[^>]*>([^<]*)<"));
            for (const QRegularExpressionMatch& m : words.globalMatch(QString::fromUtf8(svg.readAll())))
                add(w, "picture", m.captured(1));
        }
    }
    return texts;
}

QStringList RequestTexts(const QList<TFileRequest>& requests)
{
    QStringList texts;
    for (const TFileRequest& request : requests)
        texts << QStringLiteral("file dialog: ") + request.caption
              << QStringLiteral("file filter: ") + request.filter;
    return texts;
}

// The core's English is in the core libraries' own tables (with English chosen); where a table has
// none yet, the window has none of it to show.
bool CoreHasEnglish(std::string_view coreText)
{
    return Tr(coreText) != coreText;
}

// A Latin word: letters and digits holding at least one Latin letter.
const QRegularExpression LatinWord(QStringLiteral("[A-Za-z0-9]*[A-Za-z][A-Za-z0-9]*"));
// The Latin the Russian window has always shown: the chip names, the bases, the formula's letters
// and the English formula of the proportional rounding, the schematic's parts, the hex file's kind
// and suffixes, the hexadecimal cells.
const QRegularExpression AlwaysLatin(
    QStringLiteral("^(?:[A-Za-z]|EEPROM|HEX|INT|PIC16F676|PIC16F688|Display|New|R[123]|VD[12]|C1|100n|Intel|"
                   "hex|txt|[0-9A-F]{2})$"));
const QRegularExpression Address(QStringLiteral("https?://\\S+"));

QStringList WithCyrillic(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts)
        if (HasCyrillic(text.section(QStringLiteral(": "), 1).toStdString()))
            found << text;
    return found;
}

QStringList WithNewLatin(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts) {
        QString shown = text.section(QStringLiteral(": "), 1);
        shown.remove(Address);
        for (const QRegularExpressionMatch& word : LatinWord.globalMatch(shown))
            if (!AlwaysLatin.match(word.captured()).hasMatch()) {
                found << text;
                break;
            }
    }
    return found;
}

} // namespace

class TestLanguage : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        CloseWindow();
        UseLanguage(TLanguage::Russian);
    }

    // Start, every tab, a calculation in both bases, the file buttons' dialogs and their
    // line, a block loaded back, and the window's own message on a firmware 4 block.
    void windowsOwnTexts_data() { languages(); }
    void windowsOwnTexts()
    {
        QFETCH(TLanguage, language);
        reopenIn(language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList texts;
        auto* pages = findNamed<QTabWidget>(form, "PageControl1");
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            texts += ShownTexts(form);
        }
        click("Button1");
        click("RadioButton1");
        texts += ShownTexts(form);

        dialogs.nextSaveFileName = dir.filePath(QStringLiteral("1.txt"));
        click("Button3");
        dialogs.nextSaveFileName = dir.filePath(QStringLiteral("2.hex"));
        dialogs.nextAnswer = true; // B = 0: the block is written all the same
        click("SaveEepromButton");
        texts += ShownTexts(form);
        click("PatchFirmwareButton"); // cancelled at the choice of the firmware
        QCOMPARE(dialogs.questions.size(), 2);
        texts += dialogs.questions;
        dialogs.nextOpenFileName = dir.filePath(QStringLiteral("1.txt"));
        click("LoadBlockButton");
        QCOMPARE(dialogs.saveRequests, 2);
        QCOMPARE(dialogs.openRequestsMade.size(), 2);
        texts += RequestTexts(dialogs.saveRequestsMade) + RequestTexts(dialogs.openRequestsMade);
        texts += ShownTexts(form);

        // Cells 16..23 erased, as a chip for firmware 4 keeps them.
        const QString erased = dir.filePath(QStringLiteral("3.txt"));
        QFile file(erased);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("00 0A 00 14 00 00 03 E8 00 00 03 E7 00 00 00 00 \r\nFF FF FF FF FF FF FF FF\r\n");
        file.close();
        form->FirmwareFiles()->Load(erased);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join(QLatin1Char('|'))));
        texts += ShownTexts(form);
        for (const QString& message : std::as_const(dialogs.messages))
            texts << QStringLiteral("message: ") + message;

        // The file names are the user's own; the scale line is the core's (coreTextsInTheWindow).
        for (QString& text : texts)
            text.remove(dir.path());
        texts.removeIf([](const QString& text) { return text.startsWith(QLatin1String("ScaleLabel ")); });
        verifyIn(language, texts);
    }

    // What the core says reaches the window in the same language: the resistors' caption and the
    // scale line after "=", a refusal, the scale line's warning, a calibration applied and one
    // refused, a value that is no number.
    void coreTextsInTheWindow_data() { languages(); }
    void coreTextsInTheWindow()
    {
        QFETCH(TLanguage, language);
        reopenIn(language);
        if (language == TLanguage::English && !CoreHasEnglish("Слишком большое значение\n\rнапряжения"))
            QSKIP("the calculation's table has no English in this build");
        QStringList texts;
        click("Button2");
        texts += ShownTexts(form);
        spin("SpinEdit1")->setValue(32);
        click("Button1");
        QCOMPARE(dialogs.messages.size(), 1);
        spin("SpinEdit1")->setValue(10);
        spin("SpinEdit2")->setValue(0);
        texts += ShownTexts(form);
        click("Button2");
        enter("ShownEdit", "493");
        enter("TrueEdit", "500");
        click("CalibrateButton");
        texts += ShownTexts(form);
        enter("TrueEdit", "5,0");
        click("CalibrateButton");
        QCOMPARE(dialogs.messages.size(), 2);
        for (const QString& message : std::as_const(dialogs.messages))
            texts << QStringLiteral("message: ") + message;
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join(QLatin1Char('|'))));
        verifyIn(language, texts);
    }

    // The error report of a value that is no number has always been in English; in English the
    // whole report is.
    void errorReportsInEnglish()
    {
        reopenIn(TLanguage::English);
        if (!CoreHasEnglish("нет такого файла или папки"))
            QSKIP("the files library's table has no English in this build");
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("abc"));
        click("Button2");
        dialogs.nextSaveFileName = QStringLiteral("/nonexistent-folder/block.txt");
        click("Button3");
        QCOMPARE(dialogs.errors.size(), 2);
        QStringList texts;
        for (const QString& error : std::as_const(dialogs.errors))
            texts << QStringLiteral("error: ") + error;
        verifyIn(TLanguage::English, texts);
    }

    // Longer words cut nothing off: every label as large as its text and inside its parent, every
    // button's and switch's caption within it, the tabs clear of "About".
    void nothingCutOff_data() { languages(); }
    void nothingCutOff()
    {
        QFETCH(TLanguage, language);
        reopenIn(language);
        click("Button2");
        enter("ShownEdit", "493");
        enter("TrueEdit", "500");
        click("CalibrateButton");
        QStringList cut = CutTexts(form);
        auto* pages = findNamed<QTabWidget>(form, "PageControl1");
        const QRect lastTab = pages->tabBar()->tabRect(pages->count() - 1);
        if (pages->tabBar()->mapTo(form, lastTab.topRight()).x() >= findNamed<QWidget>(form, "Button5")->x())
            cut << QStringLiteral("PageControl1");
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char(' '))));
    }

    // A number in either language's form gives the same block: typed, as the window starts, and
    // as an option switched off leaves it.
    void numbersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("switchName"); // clicked instead of typing when given
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("K at start") << "MaskEdit1"
                                    << ""
                                    << "0,100"
                                    << "0.100";
        QTest::newRow("large-jump K at start") << "MaskEdit2"
                                               << ""
                                               << "0,750"
                                               << "0.750";
        QTest::newRow("step at start") << "MaskEdit4"
                                       << ""
                                       << "00,5"
                                       << "00.5";
        QTest::newRow("K 0.500 typed") << "MaskEdit1"
                                       << ""
                                       << "0,500"
                                       << "0.500";
        QTest::newRow("large-jump K 0.025 typed") << "MaskEdit2"
                                                  << ""
                                                  << "0,025"
                                                  << "0.025";
        QTest::newRow("step 12.5 typed") << "MaskEdit4"
                                         << ""
                                         << "12,5"
                                         << "12.5";
        QTest::newRow("K switched off") << "MaskEdit1"
                                        << "CheckBox2"
                                        << "1,000"
                                        << "1.000";
        QTest::newRow("step switched off") << "MaskEdit4"
                                           << "CheckBox4"
                                           << "00,0"
                                           << "00.0";
    }
    void numbersFollowTheLanguage()
    {
        QFETCH(QString, field);
        QFETCH(QString, switchName);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QString blocks[2];
        for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
            reopenIn(language);
            const QString text = language == TLanguage::English ? english : russian;
            auto* edit = findNamed<TMaskEdit>(form, field.toLatin1().constData());
            if (!switchName.isEmpty()) {
                // On its box: the English caption is shorter than the control.
                auto* box = findNamed<QCheckBox>(form, switchName.toLatin1().constData());
                findNamed<QTabWidget>(form, "PageControl1")->setCurrentIndex(2);
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            } else if (edit->MaskedText() != text)
                enter(field, text);
            QCOMPARE(edit->MaskedText(), text);
            click("Button1");
            QVERIFY2(dialogs.messages.isEmpty() && dialogs.errors.isEmpty(),
                     qPrintable((dialogs.messages + dialogs.errors).join(QLatin1Char('|'))));
            blocks[int(language)] = findNamed<TMemo>(form, "Memo1")->text();
        }
        QVERIFY(!blocks[0].isEmpty());
        QCOMPARE(blocks[1], blocks[0]);
    }

    // A block saved and loaded back in English: the fields show the point, and give the block again.
    void aLoadedBlockTakesTheLanguagesMark()
    {
        reopenIn(TLanguage::English);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        enter("MaskEdit1", "0.250");
        enter("MaskEdit2", "0.500");
        enter("MaskEdit4", "02.5");
        click("Button1");
        const QString block = findNamed<TMemo>(form, "Memo1")->text();
        dialogs.nextSaveFileName = dir.filePath(QStringLiteral("block.txt"));
        click("Button3");
        reopenIn(TLanguage::English);
        form->FirmwareFiles()->Load(dir.filePath(QStringLiteral("block.txt")));
        QVERIFY2(dialogs.messages.isEmpty() && dialogs.errors.isEmpty(),
                 qPrintable((dialogs.messages + dialogs.errors).join(QLatin1Char('|'))));
        QCOMPARE(findNamed<TMaskEdit>(form, "MaskEdit1")->MaskedText(), QStringLiteral("0.250"));
        QCOMPARE(findNamed<TMaskEdit>(form, "MaskEdit2")->MaskedText(), QStringLiteral("0.500"));
        QCOMPARE(findNamed<TMaskEdit>(form, "MaskEdit4")->MaskedText(), QStringLiteral("02.5"));
        QCOMPARE(findNamed<TMemo>(form, "Memo1")->text(), block);
    }

    // The file dialog's list gives sizes in English with the point and English units.
    void fileSizesInEnglish_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "0 bytes";
        QTest::newRow("one") << qint64(1) << "1 byte";
        QTest::newRow("two") << qint64(2) << "2 bytes";
        QTest::newRow("twenty-one") << qint64(21) << "21 bytes";
        QTest::newRow("165") << qint64(165) << "165 bytes";
        QTest::newRow("1023, no separator") << qint64(1023) << "1023 bytes";
        QTest::newRow("one KiB") << qint64(1024) << "1.0 KiB";
        QTest::newRow("52.3 KiB") << qint64(53555) << "52.3 KiB";
        QTest::newRow("largest in KiB") << qint64(1024 * 1024 - 52) << "1023.9 KiB";
        QTest::newRow("GiB") << (qint64(7) << 30) << "7.0 GiB";
    }
    void fileSizesInEnglish()
    {
        QFETCH(qint64, bytes);
        UseLanguage(TLanguage::English);
        QTEST(FileSizeText(bytes), "text");
    }

private:
    void languages()
    {
        QTest::addColumn<TLanguage>("language");
        QTest::newRow("English") << TLanguage::English;
        QTest::newRow("Russian") << TLanguage::Russian;
    }

    void reopenIn(TLanguage language)
    {
        CloseWindow();
        UseLanguage(language);
        OpenWindow();
    }

    void verifyIn(TLanguage language, const QStringList& texts)
    {
        QVERIFY(!texts.isEmpty());
        const QStringList wrong = language == TLanguage::English ? WithCyrillic(texts) : WithNewLatin(texts);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
