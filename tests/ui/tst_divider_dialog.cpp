// The divider dialog, opened from the voltage tab as a user opens it and driven by its own
// controls; what it shows is compared with the designer's own report for the same choices.

#include "ClickOnPage.h"
#include "DisplayFormula.h"
#include "DividerDialog.h"
#include "DividerSchematic.h"
#include "FileBytes.h"
#include "MainWindowTest.h"
#include "PartsList.h"
#include "SpinEdit.h"
#include "StdText.h"
#include "Unit1.h"

#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Compared with the palette's text colour of the warning label, so the exact RGB value matters and
// not just a reddish look.
const QColor Maroon(0x80, 0x00, 0x00);

// What the dialog should show for a voltage the designer serves.
struct TExpected
{
    // The divider's report followed by the display formula line. The sentence naming a loaded
    // block as the voltage's source is not part of it; afterLoadingABlock puts that in front
    // itself.
    QString report;
    // One entry per line of the warning label. The tests join them with a newline, so their order
    // counts too.
    QStringList warnings;
    // R1, R2, R3 in that order, to match what TDividerSchematic::Values() returns.
    QStringList values;
};

// Designed for the full scale of the display's formula; where that stops short of the voltage,
// the warnings say so first.
TExpected Expected(int volts, TDividerOptions options)
{
    // Value() is taken without asking IsAccepted(), so callers must pass a voltage the designer
    // accepts. Where a row may be refused, afterLoadingABlock asks first and calls this only on
    // acceptance.
    const TDisplayDivider design = DesignDisplayDivider(volts, options).Value();
    const TDivider& d = design.Divider;
    TExpected e;
    e.report = FromStd(DividerReport(d) + DisplayFormulaLine(design.Display));
    // Comes before the divider's own warnings because the label's text is compared as one joined
    // string.
    if (!design.Display.ReachesVoltage)
        e.warnings << FromStd(DisplayLimitText(design.Display));
    for (const std::string& w : DividerWarningTexts(d))
        e.warnings << FromStd(w);
    // R1 is formatted from the whole parts set by R1Value, while R2 and R3 are plain resistances.
    e.values = {FromStd(R1Value(d.Parts)), FromStd(FormatOhms(d.Parts.R2Ohms)),
                FromStd(FormatOhms(d.Parts.R3Ohms))};
    return e;
}

// A saved text of the worked example's block with the formula A, B, C.
QByteArray SavedBlock(int a, int b, int c)
{
    // Each word becomes two hex bytes, high byte first: 10, 34, 0 gives "00 0A 00 22 00 00 ". C
    // alone is masked to 16 bits because it may be negative: -11 becomes FFF5 and is written "FF
    // F5", where shifting the bare -11 would give -1 instead of a byte. A and B must already lie
    // in 0..65535.
    QString text;
    for (const int word : {a, b, c & 0xFFFF})
        text += QStringLiteral("%1 %2 ")
                    .arg(word >> 8, 2, 16, QLatin1Char('0'))
                    .arg(word & 0xFF, 2, 16, QLatin1Char('0'))
                    .toUpper();
    // The rest of the block is the same for every formula, so the rows of afterLoadingABlock
    // differ in A, B and C alone.
    return (text + QStringLiteral("00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05\n")).toLatin1();
}

} // namespace

// Most tests type a voltage into Edit1, click DesignDividerButton and read the dialog's widgets by
// object name, taking the expected text from direct calls to the designer. They therefore check
// the wiring between window, dialog and designer, not the arithmetic. The dialog is built once per
// form and reused, so widget pointers stay good after it is closed. Tests count on starting with a
// fresh form and empty dialog records: one leaves SpinEdit2 at 1, and the next expects 0 and no
// dialog built yet.
class TestDividerDialog : public TMainWindowTest
{
    Q_OBJECT

private slots:
    // The new button takes free space beside the preset's caption; nothing there moves.
    void buttonSitsBesideThePresetsCaption()
    {
        // Widgets are looked up by object name here and in every other test, so renaming one in
        // the form breaks the lookup.
        auto* button = findNamed<QPushButton>(form, "DesignDividerButton");
        QCOMPARE(button->text(), QStringLiteral("Подобрать резисторы…"));
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("TabSheet1"));
        QVERIFY(button->parentWidget()->rect().contains(button->geometry()));
        // A button narrower than its size hint would cut the caption.
        QVERIFY(button->width() >= button->sizeHint().width());
        // The neighbours are pinned to exact coordinates, so a layout change that shifts them to
        // make room for the button fails here. Label6 is held by its corner alone, the other two
        // by their size as well.
        QCOMPARE(findNamed<QLabel>(form, "Label6")->geometry().topLeft(), QPoint(152, 216));
        QCOMPARE(findNamed<QLabel>(form, "Label18")->geometry(), QRect(112, 264, 181, 13));
        QCOMPARE(findNamed<QWidget>(form, "Image1")->geometry(), QRect(8, 40, 291, 236));
        // The scale line at its longest: both of its warnings.
        for (const auto& [name, value] :
             {std::pair{"SpinEdit1", 65535}, {"SpinEdit2", 1}, {"SpinEdit3", 32767}})
            findNamed<TSpinEdit>(form, name)->setValue(value);
        // The names are gathered instead of failing at the first overlap, so the list holds every
        // widget in the way.
        QStringList covered;
        // Direct children only: geometry() is relative to a widget's own parent, so a rectangle
        // from deeper down could not be compared with the button's. Hidden widgets are included
        // too, and must also keep clear of the button.
        for (QWidget* other : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != button && other->geometry().intersects(button->geometry()))
                covered << other->objectName();
        QCOMPARE(covered, QStringList());
        // Setting the three fields by hand does not fill in the preset's resistor values.
        QCOMPARE(findNamed<QLabel>(form, "Label6")->text(), QStringLiteral("R1=\nR2=\nR3="));
    }

    // Built on the first click, not at start, and the same dialog every time after.
    void opensForTheVoltageField()
    {
        // Must run before the first click, since the dialog stays a child of the form from then
        // on.
        QVERIFY(!form->findChild<TDividerDialog*>());
        auto* edit = findNamed<QLineEdit>(form, "Edit1");
        edit->setText(QStringLiteral("300"));
        QTest::mouseClick(findNamed<QPushButton>(form, "DesignDividerButton"), Qt::LeftButton);
        // The dialogs object records what the form shows, which gives the test the dialog without
        // searching the screen.
        QCOMPARE(dialogs.shownDialogs.size(), 1);
        auto* dialog = qobject_cast<TDividerDialog*>(dialogs.shownDialogs[0]);
        QVERIFY(dialog);
        QCOMPARE(dialog, form->DividerDialog());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Подбор резисторов делителя"));
        QCOMPARE(dialog->font(), form->font());
        QVERIFY(dialog->isVisible());

        // Empty options stand for the dialog's initial choices, so this also checks that the two
        // sets of defaults agree.
        const TExpected at300 = Expected(300, {});
        QCOMPARE(findNamed<QPlainTextEdit>(dialog, "ReportText")->toPlainText(), at300.report);
        QVERIFY(findNamed<QPlainTextEdit>(dialog, "ReportText")->isReadOnly());
        QCOMPARE(findNamed<TDividerSchematic>(dialog, "Schematic")->Values(), at300.values);
        auto* warnings = findNamed<QLabel>(dialog, "WarningLabel");
        QCOMPARE(warnings->text(), at300.warnings.join(QLatin1Char('\n')));
        QCOMPARE(warnings->palette().color(QPalette::WindowText), Maroon);
        // The label wraps its text, so the height needed depends on the width it was given; a
        // smaller height would hide the last lines.
        QVERIFY(warnings->height() >= warnings->heightForWidth(warnings->width()));

        // The preset and its caption are left as they were.
        QCOMPARE(findNamed<TSpinEdit>(form, "SpinEdit2")->value(), 0);
        QCOMPARE(findNamed<QLabel>(form, "Label6")->text(), QStringLiteral("R1=\nR2=\nR3="));

        QTest::mouseClick(findNamed<QPushButton>(dialog, "CloseButton"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // Typed while the dialog is closed: the voltage has to be read afresh at the click, not
        // kept from the first opening.
        edit->setText(QStringLiteral("12"));
        QTest::mouseClick(findNamed<QPushButton>(form, "DesignDividerButton"), Qt::LeftButton);
        QCOMPARE(dialogs.shownDialogs.size(), 2);
        // The same pointer as before, so the second opening reused the dialog. The count on the
        // form then rules out a spare one that was built and never shown.
        QCOMPARE(dialogs.shownDialogs[1], dialog);
        QCOMPARE(form->findChildren<TDividerDialog*>().size(), 1);
        QCOMPARE(findNamed<QPlainTextEdit>(dialog, "ReportText")->toPlainText(), Expected(12, {}).report);
        // 300 V left text in this label and 12 V has no warnings, so the old text must be cleared,
        // not merely left unwritten.
        QVERIFY(warnings->text().isEmpty());
        dialog->close();
    }

    void choicesRecomputeAtOnce_data()
    {
        // Each row changes one choice and leaves the other at its default, E24 or a quarter watt.
        // The enums travel as int, which the test data can hold without registering a type, and
        // are cast back when the options are built.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("size");
        QTest::newRow("E12") << "E12Button" << int(esE12) << int(rsQuarterWatt);
        QTest::newRow("E96") << "E96Button" << int(esE96) << int(rsQuarterWatt);
        QTest::newRow("0,5 W") << "HalfWattButton" << int(esE24) << int(rsHalfWatt);
        QTest::newRow("1 W") << "OneWattButton" << int(esE24) << int(rsOneWatt);
    }
    void choicesRecomputeAtOnce()
    {
        QFETCH(QString, button);
        QFETCH(int, series);
        QFETCH(int, size);
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("1000"));
        QTest::mouseClick(findNamed<QPushButton>(form, "DesignDividerButton"), Qt::LeftButton);
        TDividerDialog* dialog = form->DividerDialog();
        // The rows rely on these defaults: a row that names only the size expects E24 to stay
        // chosen, and the other way round.
        QVERIFY(findNamed<QRadioButton>(dialog, "E24Button")->isChecked());
        QVERIFY(findNamed<QRadioButton>(dialog, "QuarterWattButton")->isChecked());
        QCOMPARE(findNamed<QRadioButton>(dialog, "QuarterWattButton")->text(),
                 QStringLiteral("0,25 Вт / 250 В"));

        auto* radio = findNamed<QRadioButton>(dialog, button.toLatin1().constData());
        // Clicked near the left edge, on the indicator. The default click point is the widget's
        // centre, which on a button stretched wider than its caption can fall outside the part
        // that reacts.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        QVERIFY(radio->isChecked());
        // No other button is pressed between the choice and the comparison, so the report must
        // follow from the radio button alone.
        const TExpected e = Expected(1000, {TESeries(series), TResistorSize(size)});
        auto* report = findNamed<QPlainTextEdit>(dialog, "ReportText");
        QCOMPARE(report->toPlainText(), e.report);
        // 1000 V gives the longest reports: all of it in sight, nothing to scroll.
        QApplication::processEvents();
        // A maximum of 0 means the scroll bar has no range, so the whole text fits. The events are
        // processed first so that the layout has settled for the new text.
        QCOMPARE(report->verticalScrollBar()->maximum(), 0);
        QCOMPARE(findNamed<TDividerSchematic>(dialog, "Schematic")->Values(), e.values);
        QCOMPARE(findNamed<QLabel>(dialog, "WarningLabel")->text(), e.warnings.join(QLatin1Char('\n')));
        dialog->close();
    }

    // The copy holds the report and its warnings, as marvesto-cli divider prints them.
    void copyPutsTheWholeReportOnTheClipboard()
    {
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("230"));
        QTest::mouseClick(findNamed<QPushButton>(form, "DesignDividerButton"), Qt::LeftButton);
        TDividerDialog* dialog = form->DividerDialog();
        // Emptied so that text left by an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(findNamed<QPushButton>(dialog, "CopyButton"), Qt::LeftButton);
        const TDisplayDivider design = DesignDisplayDivider(230).Value();
        const TDivider& d = design.Divider;
        // Unlike the label's text, every warning here ends in a newline, the last one included.
        // Expected() would also add the display's limit text where it applies; this string has no
        // such line, so the voltage must be one the display reaches.
        QString expected = FromStd(DividerReport(d) + DisplayFormulaLine(design.Display) + "\n");
        for (const std::string& w : DividerWarningTexts(d))
            expected += FromStd(w) + QLatin1Char('\n');
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        dialog->close();
    }

    // Enter presses the focused button, as in the main window: copying leaves the dialog open.
    void takeFormulaPutsItIntoTheFieldsAndCalculates_data()
    {
        // In each row the display's formula must differ from what "=" gives, because the test
        // requires the panels to change when it is taken.
        QTest::addColumn<QString>("volts");
        QTest::newRow("300 V, which \"=\" overflows") << QStringLiteral("300");
        QTest::newRow("7 V, in hundredths") << QStringLiteral("7");
        QTest::newRow("1000 V, the display stops at 991") << QStringLiteral("1000");
    }
    void takeFormulaPutsItIntoTheFieldsAndCalculates()
    {
        QFETCH(QString, volts);
        findNamed<QLineEdit>(form, "Edit1")->setText(volts);
        // Button2 is "=": it fills the fields and panels with the preset's formula, and the memo
        // text is kept as the state to compare with.
        click("Button2");
        const QString preset = memo();
        click("DesignDividerButton");
        TDividerDialog* dialog = form->DividerDialog();
        // Asked of DisplayFormula directly, so the three fields are checked against the source and
        // not against the dialog's own label.
        const TDisplayFormula display = DisplayFormula(volts.toInt());
        QTest::mouseClick(findNamed<QPushButton>(dialog, "TakeFormulaButton"), Qt::LeftButton);
        QCOMPARE(spin("SpinEdit1")->value(), display.Formula.Multiplier);
        QCOMPARE(spin("SpinEdit2")->value(), display.Formula.Divisor);
        QCOMPARE(spin("SpinEdit3")->value(), display.Formula.Offset);
        QVERIFY(dialogs.errors.isEmpty());
        // Calculated: the panels show what "Рассчитать" gives for the fields now.
        const QString taken = memo();
        // Without this the next comparison would prove little: panels never touched since "=" must
        // not count as calculated.
        QVERIFY(taken != preset);
        // The fields have not changed since the formula was taken, so calculating again must give
        // the same text. A difference would mean that taking the formula filled the fields but
        // left the panels stale.
        click("Button1");
        QCOMPARE(memo(), taken);
        QVERIFY(!findNamed<QLabel>(form, "ScaleLabel")->text().contains(QStringLiteral("999")));
        dialog->close();
    }

    // "=" above 99 V overflows the display; the line under the formula offers its own formula.
    void theLineUnderTheFormulaOffersTheDisplaysFormula()
    {
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("300"));
        // "=" gives A 10, B 3 here: 10 * 1023 / 3 = 3410, four digits on a three-digit display,
        // hence the offer.
        click("Button2");
        auto* link = findNamed<QLabel>(form, "DisplayFormulaLink");
        QVERIFY(link->isVisible());
        const QRect scale = findNamed<QLabel>(form, "ScaleLabel")->geometry();
        QVERIFY(link->geometry().top() >= scale.bottom());
        QVERIFY(
            !link->geometry().intersects(findNamed<QPushButton>(form, "DesignDividerButton")->geometry()));
        // The signal is emitted directly, which spares the test from finding the link's pixels
        // inside the label.
        emit link->linkActivated(QStringLiteral("display"));
        // 22 * 1023 / 75 = 300.08, so full scale reads 300, which three digits can hold.
        QCOMPARE(spin("SpinEdit1")->value(), 22);
        QCOMPARE(spin("SpinEdit2")->value(), 75);
        QVERIFY(!link->isVisible()); // the formula fits now
        // None while the formula fits, nor for a voltage the designer does not serve.
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("50"));
        // For 50 V "=" gives A 10, B 20: 10 * 1023 / 20 = 511 after dropping the fraction, which
        // fits.
        click("Button2");
        QVERIFY(!link->isVisible());
        // With B at 1 the same A gives 10230, too long again. The link has to appear on the change
        // of the field itself, with no button pressed.
        spin("SpinEdit2")->setValue(1);
        QVERIFY(link->isVisible());
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("5"));
        // B was left at 1, so it is the voltage that takes the link away: at 5 V the designer
        // offers no divider.
        click("Button1");
        QVERIFY(!link->isVisible());
    }

    // The sheet holds the formula taken and the block the panels then show, as real text; a block
    // of another formula is marked as a trap.
    void buildSheetWritesThePdf()
    {
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("300"));
        click("Button2"); // "=": A 10, B 3, which three digits cannot show
        click("DesignDividerButton");
        TDividerDialog* dialog = form->DividerDialog();
        // Removes itself and the sheet on leaving the test, including when a check fails and
        // returns early.
        QTemporaryDir dir;
        // A Cyrillic file name also checks that the path survives the way from the save dialog to
        // the file.
        const QString path = dir.filePath(QStringLiteral("лист.pdf"));
        // Writes the sheet through the button and reads it back with pdftotext, whose last
        // argument "-" sends the text to standard output. The tool must be on the PATH; without it
        // the result is empty and the check for "Внимание" below fails. The save dialog is
        // answered in advance through nextSaveFileName.
        const auto sheetText = [&] {
            dialogs.nextSaveFileName = path;
            QTest::mouseClick(findNamed<QPushButton>(dialog, "SheetButton"), Qt::LeftButton);
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
            text.waitForFinished(30000);
            return QString::fromUtf8(text.readAllStandardOutput());
        };
        // The fields still hold A 10, B 3 while the sheet's divider wants 22 and 75, so the block
        // on the sheet belongs to another formula and must be marked.
        QVERIFY(sheetText().contains(QStringLiteral("Внимание")));

        // Brings the fields into line with the divider. The second sheet then overwrites the first
        // at the same path.
        QTest::mouseClick(findNamed<QPushButton>(dialog, "TakeFormulaButton"), Qt::LeftButton);
        const QString shown = sheetText();
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join(QLatin1Char('\n'))));
        // One request for each call of sheetText: neither writing asked twice or skipped asking.
        QCOMPARE(dialogs.saveRequestsMade.size(), 2);
        QCOMPARE(dialogs.saveRequestsMade[0].defaultSuffix, QStringLiteral("pdf"));
        QVERIFY(ReadAll(path).startsWith("%PDF-"));
        QVERIFY2(shown.contains(QStringLiteral("A = 22, B = 75, C = 0")), qPrintable(shown));
        // Every non-empty panel line must be found in the sheet. Lines are trimmed because the
        // layout mode of pdftotext sets its own indentation.
        for (const QString& line : memo().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            QVERIFY2(shown.contains(line.trimmed()), qPrintable(line));
        QVERIFY(!shown.contains(QStringLiteral("Внимание")));

        // The dialog says what it wrote and where, until it is opened again.
        auto* written = findNamed<QLabel>(dialog, "SheetWrittenLabel");
        QVERIFY(written->isVisible());
        QCOMPARE(written->text(), QStringLiteral("Записано: ") + QDir::toNativeSeparators(path));

        // Cancelled: nothing written, nothing said.
        QFile::remove(path);
        // An empty name stands for a save dialog that was cancelled.
        dialogs.nextSaveFileName.clear();
        QTest::mouseClick(findNamed<QPushButton>(dialog, "SheetButton"), Qt::LeftButton);
        QVERIFY(!QFile::exists(path));
        QVERIFY(dialogs.errors.isEmpty());
        dialog->close();
        // Reopening has to hide the note, since the dialog object is the same one that wrote the
        // sheet.
        click("DesignDividerButton");
        QVERIFY(!written->isVisible());
        dialog->close();
    }

    void partsListShownAndCopied()
    {
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("300"));
        click("DesignDividerButton");
        TDividerDialog* dialog = form->DividerDialog();
        // The rows are compared by index, so the tree must keep the order in which PartsList
        // returns the parts.
        const std::vector<TPart> parts = PartsList(DesignDisplayDivider(300).Value().Divider);
        auto* list = findNamed<QTreeWidget>(dialog, "PartsList");
        QCOMPARE(list->topLevelItemCount(), int(parts.size()));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QCOMPARE(list->topLevelItem(i)->text(0), FromStd(parts[i].Position));
            // A part without a value shows a dash in the tree, though its Value is an empty
            // string.
            QCOMPARE(list->topLevelItem(i)->text(2),
                     parts[i].Value.empty() ? QStringLiteral("—") : FromStd(parts[i].Value));
        }
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(findNamed<QPushButton>(dialog, "CopyPartsButton"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), FromStd(PartsListText(parts)));

        // Nothing to list or take for a voltage the designer refuses.
        dialog->close();
        // Just past the 1000 V that the designer still accepts.
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("1001"));
        click("DesignDividerButton");
        // The list pointer is still good because the dialog is reused, and the rows of 300 V must
        // be gone from it.
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(!findNamed<QPushButton>(dialog, "CopyPartsButton")->isEnabled());
        QVERIFY(!findNamed<QPushButton>(dialog, "TakeFormulaButton")->isEnabled());
        dialog->close();
    }

    // Every column of the parts list in view at the dialog's first size, the notes wrapped.
    void partsListWholeAtTheDefaultSize_data()
    {
        // 300 and 1000 V list a divider's parts, 3 V only the protection parts, so both kinds of
        // list are measured.
        QTest::addColumn<QString>("typed");
        QTest::newRow("300 V") << "300";
        QTest::newRow("1000 V") << "1000";
        QTest::newRow("3 V") << "3";
    }
    void partsListWholeAtTheDefaultSize()
    {
        QFETCH(QString, typed);
        findNamed<QLineEdit>(form, "Edit1")->setText(typed);
        click("DesignDividerButton");
        TDividerDialog* dialog = form->DividerDialog();
        auto* list = findNamed<QTreeWidget>(dialog, "PartsList");
        // The list sits on a tab page. It is made current and the events are processed before
        // measuring, so that the column widths are those of a page laid out on screen.
        findNamed<QTabWidget>(dialog, "ReportPages")->setCurrentWidget(list);
        QApplication::processEvents();
        // With an empty list the loop over the rows would check nothing and pass.
        QVERIFY(list->topLevelItemCount() > 0);
        // A column that wraps is as wide as its longest word at least; the others as their texts.
        const auto needed = [&](const QString& text, bool wraps) {
            // For a wrapping column the text is split at spaces and the widest word counts;
            // otherwise the whole text is one piece. "1 кОм" thus needs its full width in a plain
            // column but only that of its wider word in a wrapping one.
            int width = 0;
            for (const QString& word : wraps ? text.split(QLatin1Char(' ')) : QStringList{text})
                width = std::max(width, list->fontMetrics().horizontalAdvance(word));
            return width;
        };
        for (int column = 0; column < list->columnCount(); ++column) {
            // These indexes must be kept in step with the columns that wrap in the dialog. A
            // wrapping column missing here would be asked to hold its longest text on one line.
            const bool wraps = column == 1 || column == 3 || column == 7;
            QVERIFY(list->columnWidth(column) >= needed(list->headerItem()->text(column), wraps));
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QString text = list->topLevelItem(i)->text(column);
                // Strictly less, unlike the header above: a cell needs some room beyond the bare
                // advance of its text.
                QVERIFY2(needed(text, wraps) < list->columnWidth(column), qPrintable(text));
            }
        }
        // The header's length is the sum of the column widths, so no column reaches past the
        // visible area.
        QVERIFY(list->header()->length() <= list->viewport()->width());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        dialog->close();
    }

    // From 1 V to 5 V no divider is needed, but the display's formula is offered all the same,
    // with the parts that protect the input.
    void belowSixVoltsTheFormulaAndTheProtection()
    {
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("3"));
        click("DesignDividerButton");
        TDividerDialog* dialog = form->DividerDialog();
        // The two calls part ways at this voltage: DisplayFormula gives a formula, while
        // DesignDivider below gives a refusal whose text goes into the warning label.
        const TDisplayFormula display = DisplayFormula(3);
        // The reading has two decimals at 3 V, so full scale is 300 on the display's digits.
        QCOMPARE(findNamed<QLabel>(dialog, "DisplayFormulaLabel")->text(),
                 QStringLiteral("A = %1, B = %2, C = 0\nпри X = 1023: 3,00")
                     .arg(display.Formula.Multiplier)
                     .arg(display.Formula.Divisor));
        QCOMPARE(findNamed<QLabel>(dialog, "WarningLabel")->text(), FromStd(DesignDivider(3).Refusal()));
        QVERIFY(findNamed<QLabel>(dialog, "WarningLabel")
                    ->text()
                    .startsWith(QStringLiteral("До 5 В делитель не нужен")));
        // Only the formula line, as there is no divider to report on.
        QCOMPARE(findNamed<QPlainTextEdit>(dialog, "ReportText")->toPlainText(),
                 FromStd(DisplayFormulaLine(display)));
        auto* list = findNamed<QTreeWidget>(dialog, "PartsList");
        QStringList positions;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            positions << list->topLevelItem(i)->text(0);
        // Order matters: the list is compared as a whole with R1 first, which the next check
        // relies on for its value.
        QCOMPARE(positions, (QStringList{"R1", "VD1", "VD2", "C1"}));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("1 кОм"));
        QCOMPARE(dialog->PartsText(), FromStd(PartsListText(ProtectionParts(3))));
        // R1 remains as the protecting resistor; "нет" marks the two places of the schematic that
        // have no part, as opposed to the empty strings shown for a refused voltage.
        QCOMPARE(findNamed<TDividerSchematic>(dialog, "Schematic")->Values(),
                 (QStringList{"1 кОм", "нет", "нет"}));
        // A refusal alone does not disable copying: there are parts to copy here, while at 1001 V
        // the same button is off.
        QVERIFY(findNamed<QPushButton>(dialog, "CopyPartsButton")->isEnabled());
        QVERIFY(!findNamed<QPushButton>(dialog, "SheetButton")->isEnabled()); // a sheet is of a divider

        QTest::mouseClick(findNamed<QPushButton>(dialog, "TakeFormulaButton"), Qt::LeftButton);
        QCOMPARE(spin("SpinEdit1")->value(), display.Formula.Multiplier);
        QCOMPARE(spin("SpinEdit2")->value(), display.Formula.Divisor);
        dialog->close();
    }

    void enterPressesTheFocusedButton()
    {
        // No voltage is typed, so the field's initial value is used; the test depends on the keys
        // and not on the report.
        QTest::mouseClick(findNamed<QPushButton>(form, "DesignDividerButton"), Qt::LeftButton);
        TDividerDialog* dialog = form->DividerDialog();
        dialog->activateWindow();
        // Keyboard focus takes effect only in an active window, and activation is asynchronous, so
        // the test waits for it before setting the focus.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QGuiApplication::clipboard()->clear();
        auto* copy = findNamed<QPushButton>(dialog, "CopyButton");
        copy->setFocus();
        QTest::keyClick(copy, Qt::Key_Return);
        // Proves that Return pressed the focused button, and the dialog staying visible proves
        // that it pressed nothing else.
        QCOMPARE(QGuiApplication::clipboard()->text(), dialog->ReportText());
        QVERIFY(dialog->isVisible());
        // The report is not a button, so the same key closes the dialog from there. This must come
        // last, as it ends the test's dialog.
        QTest::keyClick(findNamed<QPlainTextEdit>(dialog, "ReportText"), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    }

    void voltagesWithoutADivider_data()
    {
        QTest::addColumn<QString>("typed");
        // One value on each side of what is served. Voltages from 1 to 5 are refused a divider too
        // but still get a formula, so belowSixVoltsTheFormulaAndTheProtection covers them.
        QTest::newRow("0 V") << "0";
        QTest::newRow("1001 V") << "1001";
    }
    void voltagesWithoutADivider()
    {
        QFETCH(QString, typed);
        findNamed<QLineEdit>(form, "Edit1")->setText(typed);
        QTest::mouseClick(findNamed<QPushButton>(form, "DesignDividerButton"), Qt::LeftButton);
        TDividerDialog* dialog = form->DividerDialog();
        QVERIFY(dialog->isVisible());
        const QString reason = FromStd(DesignDivider(typed.toInt()).Refusal());
        QCOMPARE(findNamed<QLabel>(dialog, "WarningLabel")->text(), reason);
        QVERIFY(findNamed<QPlainTextEdit>(dialog, "ReportText")->toPlainText().isEmpty());
        // Three empty strings, not an empty list: the schematic keeps its three places.
        QCOMPARE(findNamed<TDividerSchematic>(dialog, "Schematic")->Values(), QStringList(3, QString()));
        // Copying a refusal still gives something to paste: the reason, ended by a newline as the
        // warnings are.
        QCOMPARE(dialog->ReportText(), reason + QLatin1Char('\n'));
        // A voltage out of range is explained inside the dialog; the error report is kept for text
        // that is not a number.
        QVERIFY(dialogs.errors.isEmpty());
        dialog->close();
    }

    // A block loaded over a field whose "=" gives another formula: the caption's values were for
    // that one, and the divider serves the loaded formula's full scale (Y at X = 1023 in tenths
    // of a volt), saying so. What "=" gives is the field's formula as the fields hold it.
    void afterLoadingABlock_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("caption"); // Label6 after loading
        QTest::addColumn<int>("volts");       // designed for; 0 for none
        QTest::addColumn<QString>("source");  // the report's first line, or none

        const QString preset50 = QStringLiteral("R1=45к\nR2=3,3к\nR3=4,7к");
        // The caption as it stands before any "=", to which it returns when the loaded block is
        // not the one "=" gives.
        const QString initial = QStringLiteral("R1=\nR2=\nR3=");
        // The placeholder takes the full scale as the report words it, which can be finer than the
        // whole volts designed for.
        const QString loaded = QStringLiteral(
            "Напряжение взято из загруженного блока: его A, B, C при X = 1023 показывают %1 В");
        // 10 * 1023 / 34 = 300 after dropping the fraction, in tenths of a volt: 30 V.
        QTest::newRow("30 V block over 50") << "50" << 10 << 34 << 0 << initial << 30 << loaded.arg("30");
        QTest::newRow("the block of 50 over 50") << "50" << 10 << 20 << 0 << preset50 << 50 << QString();
        // "=" gives A 10, B 20 for 51 as for 50, so the block counts as the field's own formula
        // and the field's 51 V is served, with no source line.
        QTest::newRow("the block of 50 over 51: = gives it too")
            << "51" << 10 << 20 << 0 << QStringLiteral("R1=46к\nR2=3,3к\nR3=4,7к") << 51 << QString();
        // The field holds a letter O, not a zero. Full scale is 10 * 1023 / 20 = 511 tenths: the
        // report says 51,1 and the divider is designed for 51.
        QTest::newRow("the block of 50 over a field that is no number")
            << "5O" << 10 << 20 << 0 << initial << 51 << loaded.arg("51,1");
        // 511 tenths less 11 gives 500, so 50 V exactly. The voltage equals the field's, yet C
        // differs from what "=" gives and the source line is still due.
        QTest::newRow("an offset moves full scale")
            << "50" << 10 << 20 << -11 << initial << 50 << loaded.arg("50");
        QTest::newRow("1000 V block: 1023 V, refused")
            << "50" << 10 << 1 << 0 << initial << 1023 << loaded.arg("1023");
        // The block matches what "=" leaves in the fields, so the voltage is the field's -7 and
        // the designer refuses it; no source line appears.
        QTest::newRow("B 0 over -7 V, whose = brings B to 0")
            << "-7" << 10 << 0 << 0 << QStringLiteral("R1=-12к\nR2=3,3к\nR3=4,7к") << -7 << QString();
        // Same block, but it does not match the field's formula. With B at 0 there is no full
        // scale to compute, hence no voltage and the division warning in place of a refusal.
        QTest::newRow("B 0 over 50: no full scale")
            << "50" << 10 << 0 << 0 << initial << 0
            << QStringLiteral("Напряжение взято из загруженного блока, но его формула не даёт полной шкалы");
    }
    void afterLoadingABlock()
    {
        QFETCH(QString, field);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, volts);
        QFETCH(QString, source);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("block.txt"));
        WriteAll(path, SavedBlock(a, b, c));
        auto* edit = findNamed<QLineEdit>(form, "Edit1");
        edit->setText(field);
        // Pressed before loading, so the fields and the caption first hold the field's own preset
        // and the block then has something to replace.
        click("Button2");
        dialogs.errors.clear(); // "=" refuses a field that is no number
        dialogs.nextOpenFileName = path;
        click("LoadBlockButton");
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(findNamed<TSpinEdit>(form, "SpinEdit2")->value(), b);
        // QTEST compares with the row's "caption" column by name, which is why that column is not
        // fetched above.
        QTEST(findNamed<QLabel>(form, "Label6")->text(), "caption");
        // Loading changes the formula fields but leaves the typed voltage alone.
        QCOMPARE(edit->text(), field);

        click("DesignDividerButton");
        QVERIFY(dialogs.errors.isEmpty());
        TDividerDialog* dialog = form->DividerDialog();
        // Built from up to two parts, the source line and the design's report. Joining them later
        // means that a missing part leaves no blank line.
        QStringList report;
        if (!source.isEmpty())
            report << source;
        // Holds only for rows whose volts is 0; every other row replaces it below, with the
        // design's warnings or with the refusal.
        QStringList warnings{QStringLiteral("B = 0: прошивка будет делить на ноль!")};
        const TRefusalOr<TDisplayDivider> designed = DesignDisplayDivider(volts);
        if (designed.IsAccepted())
            report << Expected(volts, {}).report;
        if (volts != 0)
            warnings = designed.IsAccepted() ? Expected(volts, {}).warnings
                                             : QStringList{FromStd(designed.Refusal())};
        QCOMPARE(findNamed<QPlainTextEdit>(dialog, "ReportText")->toPlainText(),
                 report.join(QLatin1Char('\n')));
        QCOMPARE(findNamed<QLabel>(dialog, "WarningLabel")->text(), warnings.join(QLatin1Char('\n')));
        dialog->close();

        // "=" refusing the field changes no field: the loaded formula is still served.
        if (!source.isEmpty()) {
            edit->setText(QStringLiteral("abc"));
            click("Button2");
            QCOMPARE(dialogs.errors, QStringList{QStringLiteral("'abc' is not a valid integer value.")});
            click("DesignDividerButton");
            // Still the one error from "=": opening the dialog does not complain about "abc",
            // because the voltage comes from the loaded formula and not from the field.
            QCOMPARE(dialogs.errors.size(), 1);
            QCOMPARE(findNamed<QPlainTextEdit>(dialog, "ReportText")->toPlainText(),
                     report.join(QLatin1Char('\n')));
            dialog->close();
            // Restored for the last step, which presses "=" on the row's own field.
            edit->setText(field);
        }

        // "=" gives the field's formula again, and the divider serves the field once more.
        if (field.toInt() > 5) {
            // Reached for the fields 50 and 51: "5O" converts to 0 and -7 is below the limit. "="
            // has to come before the dialog is opened, since it is what makes the fields match the
            // typed voltage again.
            click("Button2");
            click("DesignDividerButton");
            QCOMPARE(findNamed<QPlainTextEdit>(dialog, "ReportText")->toPlainText(),
                     Expected(field.toInt(), {}).report);
            dialog->close();
        }
    }

    // As for "=": the error report, and no dialog.
    void aVoltageThatIsNotANumber()
    {
        // A decimal comma is enough to fail the integer conversion; the fraction is not cut off to
        // 12.
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("12,5"));
        QTest::mouseClick(findNamed<QPushButton>(form, "DesignDividerButton"), Qt::LeftButton);
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("'12,5' is not a valid integer value.")});
        QVERIFY(dialogs.shownDialogs.isEmpty());
    }

    // The values stand on white beside their parts, where no line of the schematic runs.
    void valuesAreDrawnAtTheParts()
    {
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("1000"));
        QTest::mouseClick(findNamed<QPushButton>(form, "DesignDividerButton"), Qt::LeftButton);
        auto* schematic = findNamed<TDividerSchematic>(form->DividerDialog(), "Schematic");
        // Taken with the values drawn; the picture without them is grabbed next, after SetValues
        // clears all three. The two are compared pixel by pixel, so the widget must not be resized
        // in between.
        const QImage bare = schematic->grab().toImage();
        QVERIFY(!bare.isNull());
        schematic->SetValues({}, {}, {});
        const QImage empty = schematic->grab().toImage();
        // Ink added by the values, by rows: under R1's name, under R2's and under R3's.
        QList<int> rows;
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x)
                if (bare.pixel(x, y) != empty.pixel(x, y)) {
                    // Judged on the picture without values: the spot must be light there, or a
                    // value was drawn over a line of the schematic.
                    QVERIFY2(qGray(empty.pixel(x, y)) > 200,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    // A row is noted once, at its first changed pixel from the left, and the scan
                    // moves on to the next row.
                    rows << y;
                    break;
                }
        QVERIFY(!rows.isEmpty());
        // Both bounds are included. They are rows of the grabbed image, so the numbers below hold
        // when one image pixel equals one widget unit.
        const auto inkBetween = [&](int top, int bottom) {
            return std::any_of(rows.begin(), rows.end(), [&](int y) { return y >= top && y <= bottom; });
        };
        // The band starts in the lower part of the resistor's own 32..64 span, below its name, and
        // runs a little past its end. The other two bands are placed the same way.
        QVERIFY(inkBetween(54, 68));   // R1: 32..64
        QVERIFY(inkBetween(130, 144)); // R2: 108..140
        QVERIFY(inkBetween(182, 196)); // R3: 160..192
        form->DividerDialog()->close();
    }
};

// Supplies main() with the application object the widgets need. The generated moc code is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDividerDialog)
#include "tst_divider_dialog.moc"
