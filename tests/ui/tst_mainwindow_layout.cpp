// The main window as it stands at start: every control, its text, range and state.

#include "About.h"
#include "CellPanel.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "ProgramFacts.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// The columns of a control's picture where something is drawn over its background.
QList<int> InkColumns(const QImage& image)
{
    // The top-left pixel serves as the background sample, so the image must not be empty and
    // nothing may be drawn in that corner. A pixel counts as drawn when its grey level, from 0 to
    // 255, differs from the sample by more than 48.
    const int background = qGray(image.pixel(0, 0));
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAbs(qGray(image.pixel(x, y)) - background) > 48) {
                columns << x;
                // One drawn pixel settles the column, so it enters the list once. The list is
                // therefore in ascending order, and callers can use first and last as the edges of
                // the drawing.
                break;
            }
    return columns;
}

} // namespace

// Compares the untouched window with fixed expectations, most of them in data tables with one row
// per control. The few tests that type or press keys do so to see how fields settle and where the
// focus goes; none of them calculates.
class TestMainWindowLayout : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void windowIsFixedAndCaptioned()
    {
        QCOMPARE(form->size(), QSize(554, 447));
        // Equal minimum and maximum sizes are what keep the user from resizing the window; the
        // size check alone would pass for a resizable one too.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowTitle().startsWith(
            QStringLiteral("Расчёт параметров вольтметров на PIC16F676/688 версий 4 и 5          http")));
        // The caption has 59 characters of text and ten spaces, so the address starts at index 69.
        // A change to the text or to the spacing moves this number.
        QCOMPARE(form->windowTitle().mid(69), QLatin1String(MakerSiteAddress));
        QVERIFY(!form->windowIcon().isNull());
    }

    void everyControlExists()
    {
        // The mask fields are written out because their numbers skip 3, which the counted table
        // below cannot express.
        QStringList names = {"PageControl1", "Memo1",     "Image1",    "RadioButton1",
                             "RadioButton2", "MaskEdit1", "MaskEdit2", "MaskEdit4"};
        // The controls added to the original window, named for what they are.
        names << QStringList{
            "CalibrationGroup",  "ShownCaptionLabel",      "TrueCaptionLabel",    "ShownEdit",
            "TrueEdit",          "SecondShownEdit",        "SecondTrueEdit",      "CalibrateButton",
            "SecondPointLabel",  "CalibrationResultLabel", "ScaleLabel",          "DesignDividerButton",
            "FirmwareFileGroup", "SaveEepromButton",       "PatchFirmwareButton", "LoadBlockButton",
            "FileHintLabel",     "DisplayModelButton"};
        // Each pair expands to names from 1 up to its count: TabSheet with 4 gives TabSheet1 to
        // TabSheet4. A new numbered control needs its count raised here.
        const std::pair<const char*, int> numbered[] = {{"TabSheet", 4}, {"SpinEdit", 7}, {"Panel", 21},
                                                        {"Label", 41},   {"Button", 5},   {"CheckBox", 4},
                                                        {"GroupBox", 7}, {"Edit", 1}};
        for (const auto& [kind, count] : numbered)
            for (int i = 1; i <= count; ++i)
                names << QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(i);
        // Collects the offending names instead of stopping at the first, so one failure lists them
        // all. A name lands here when it is missing as well as when it occurs twice.
        QStringList notOnce;
        for (const QString& name : names) {
            // The About box, a child of the window, has controls of the same names.
            const auto found = form->findChildren<QWidget*>(name);
            // findChildren searches the whole tree, including child windows. Comparing window()
            // with the form leaves out widgets that belong to another top-level window.
            if (std::count_if(found.begin(), found.end(), [&](QWidget* w) { return w->window() == form; }) !=
                1)
                notOnce << name;
        }
        QCOMPARE(notOnce, QStringList());
    }

    void tabsInOrderFirstShown()
    {
        auto* pages = findNamed<QTabWidget>(form, "PageControl1");
        const QStringList expected = {QStringLiteral("Напряжение"), QStringLiteral("Обновление и мигание"),
                                      QStringLiteral("Округление (5 версия PIC16F688)"),
                                      QStringLiteral("Скачать")};
        QStringList texts;
        QStringList names;
        // Captions and page names are gathered separately, so a page placed under the wrong
        // caption is caught even when all captions are in order.
        for (int i = 0; i < pages->count(); ++i) {
            texts << pages->tabText(i);
            names << pages->widget(i)->objectName();
        }
        QCOMPARE(texts, expected);
        QCOMPARE(names, (QStringList{"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"}));
        QCOMPARE(pages->currentIndex(), 0);
    }

    // A and B cover the unsigned 16-bit range and C the signed one, matching the two cells that
    // each takes in the block.
    void spinFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("A") << "SpinEdit1" << 0 << 65535 << 0 << true;
        QTest::newRow("B") << "SpinEdit2" << 0 << 65535 << 0 << true;
        QTest::newRow("C") << "SpinEdit3" << -32768 << 32767 << 0 << true;
        QTest::newRow("update") << "SpinEdit4" << 0 << 32767 << 200 << true;
        // Both blink limits start disabled because their switch is off at start. They already hold
        // 0 and 999, the same values that switching the option off writes.
        QTest::newRow("blink low") << "SpinEdit5" << 0 << 999 << 0 << false;
        QTest::newRow("blink high") << "SpinEdit6" << 0 << 999 << 999 << false;
        QTest::newRow("threshold") << "SpinEdit7" << 0 << 999 << 5 << true;
    }
    void spinFields()
    {
        QFETCH(QString, name);
        auto* spin = findNamed<TSpinEdit>(form, name.toLatin1().constData());
        QTEST(spin->minimum(), "minimum");
        QTEST(spin->maximum(), "maximum");
        QTEST(spin->value(), "value");
        // The shown text must be the bare number, so a prefix, a suffix or digit grouping in the
        // field would fail here.
        QCOMPARE(spin->text(), QString::number(spin->value()));
        QTEST(spin->isEnabled(), "enabled");
    }

    // What the calculation will read after the user typed and moved on.
    void spinFieldsAfterTyping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<int>("valueAfter");
        // The value is pulled to the nearest bound instead of being refused, and the text follows
        // it: 70000 becomes 65535 in both.
        QTest::newRow("A above maximum") << "SpinEdit1"
                                         << "70000"
                                         << "65535" << 65535;
        // This number does not fit a 32-bit int, so it tests that overflow while reading still
        // ends at the upper bound and does not wrap to some other value.
        QTest::newRow("A too long to read") << "SpinEdit1"
                                            << "99999999999"
                                            << "65535" << 65535;
        QTest::newRow("C too long below") << "SpinEdit3"
                                          << "-99999999999"
                                          << "-32768" << -32768;
        // An emptied field stays empty on leaving it, so text and value part ways: nothing is
        // shown, yet 0 is read.
        QTest::newRow("A emptied") << "SpinEdit1"
                                   << ""
                                   << "" << 0;
        // The empty field reads as -32768 here and not as 0, because C's range reaches below zero.
        // A calculation after clearing this field uses that number.
        QTest::newRow("C emptied reads its minimum") << "SpinEdit3"
                                                     << ""
                                                     << "" << -32768;
        QTest::newRow("C below minimum") << "SpinEdit3"
                                         << "-40000"
                                         << "-32768" << -32768;
        // The decimal mark comes from the system locale, so the row types "1,5" or "1.5" depending
        // on the machine. The text is left as typed, and the value read is 0.
        const QString decimal = QStringLiteral("1") + QLocale::system().decimalPoint() + QStringLiteral("5");
        QTest::newRow("B with the decimal mark") << "SpinEdit2" << decimal << decimal << 0;
    }
    // Goes through real key presses rather than setValue, since setValue would bypass the reading
    // of typed text that these rows are about.
    void spinFieldsAfterTyping()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        auto* spin = findNamed<TSpinEdit>(form, name.toLatin1().constData());
        spin->setFocus();
        // Select all and Backspace clear the old number first; otherwise the typed digits would be
        // added to it. For the rows with empty text this clearing is the whole input.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClicks(spin, typed);
        // Leaving the field is part of the test: text and value are checked after the focus has
        // moved on, when the entry is settled.
        QTest::keyClick(spin, Qt::Key_Tab);
        QVERIFY(!spin->hasFocus());
        QTEST(spin->text(), "textAfter");
        QTEST(spin->value(), "valueAfter");
    }

    // The masks have fixed widths, so the leading zero in "00,5" belongs to the expected text. The
    // comma is part of the text whatever the system locale says.
    void maskedFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("K") << "MaskEdit1"
                           << "0,100";
        QTest::newRow("jump K") << "MaskEdit2"
                                << "0,750";
        QTest::newRow("step") << "MaskEdit4"
                              << "00,5";
    }
    void maskedFields()
    {
        QFETCH(QString, name);
        auto* edit = findNamed<TMaskEdit>(form, name.toLatin1().constData());
        QTEST(edit->MaskedText(), "text");
        QVERIFY(edit->isEnabled());
    }

    // Push buttons, radio buttons and check boxes share one table through their common base class.
    // A push button that cannot be checked reports false, hence the false in those rows.
    void buttonsAndSwitches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checked");
        QTest::newRow("calculate") << "Button1"
                                   << "Рассчитать" << false;
        QTest::newRow("preset") << "Button2"
                                << "=" << false;
        QTest::newRow("save") << "Button3"
                              << "Сохранить" << false;
        QTest::newRow("copy") << "Button4"
                              << "Скопировать в буфер" << false;
        QTest::newRow("about") << "Button5"
                               << "О программе" << false;
        QTest::newRow("save EEPROM") << "SaveEepromButton"
                                     << "Сохранить EEPROM (.hex)…" << false;
        QTest::newRow("insert into firmware") << "PatchFirmwareButton"
                                              << "Вставить в прошивку…" << false;
        QTest::newRow("load from file") << "LoadBlockButton"
                                        << "Загрузить из файла…" << false;
        QTest::newRow("divider") << "DesignDividerButton"
                                 << "Подобрать резисторы…" << false;
        QTest::newRow("display model") << "DisplayModelButton"
                                       << "Как будет показывать" << false;
        QTest::newRow("INT") << "RadioButton1"
                             << "INT" << false;
        // HEX is the base chosen at start, which is why the first calculation in a fresh window
        // gives two-digit hexadecimal cells.
        QTest::newRow("HEX") << "RadioButton2"
                             << "HEX" << true;
        // The one switch that starts off; the other three start on. Tests that toggle a switch
        // depend on this, because their first click reverses the state given here.
        QTest::newRow("blink") << "CheckBox1"
                               << "Использовать" << false;
        QTest::newRow("proportional") << "CheckBox2"
                                      << "Использовать" << true;
        QTest::newRow("large jumps") << "CheckBox3"
                                     << "Использовать" << true;
        QTest::newRow("stepped") << "CheckBox4"
                                 << "Использовать" << true;
    }
    void buttonsAndSwitches()
    {
        QFETCH(QString, name);
        auto* button = findNamed<QAbstractButton>(form, name.toLatin1().constData());
        QTEST(button->text(), "text");
        QTEST(button->isChecked(), "checked");
    }

    // Both base buttons keep their places, and a gap shows between "INT" and the circle of "HEX".
    void intCaptionClearsTheHexCircle()
    {
        auto* intButton = findNamed<QRadioButton>(form, "RadioButton1");
        auto* hexButton = findNamed<QRadioButton>(form, "RadioButton2");
        // INT covers columns 440 to 480 and HEX starts at 480, so the two widgets meet with no
        // room between them. Any visible gap must come from what is drawn inside them.
        QCOMPARE(intButton->geometry(), QRect(440, 102, 41, 17));
        QCOMPARE(hexButton->geometry(), QRect(480, 102, 49, 17));
        // grab renders the widget alone, so the columns count from the widget's own left edge and
        // need its x position added before they can be compared.
        const QList<int> intInk = InkColumns(intButton->grab().toImage());
        const QList<int> hexInk = InkColumns(hexButton->grab().toImage());
        QVERIFY(!intInk.isEmpty() && !hexInk.isEmpty());
        // Counts the blank columns strictly between the two drawings, hence the -1. If INT ended
        // at its column 34 and HEX began at its column 2, the gap would be 482 - 474 - 1 = 7.
        const int gap = (480 + hexInk.first()) - (440 + intInk.last()) - 1;
        QVERIFY2(gap >= 3, qPrintable(QStringLiteral("%1 pixels").arg(gap)));
    }

    // The parent column guards against a label that has the right text but sits on the wrong page
    // or in the wrong group.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parent");
        QTest::newRow("voltage") << "Label5"
                                 << "Максимальное входное напряжение"
                                 << "TabSheet1";
        // The three resistor names stand without values until the preset fills them in; a failed
        // preset must leave exactly this text.
        QTest::newRow("resistors") << "Label6"
                                   << "R1=\nR2=\nR3="
                                   << "TabSheet1";
        QTest::newRow("note") << "Label18"
                              << "Даны приблизительные номиналы!"
                              << "TabSheet1";
        QTest::newRow("blink range") << "Label8"
                                     << "< [значение] <"
                                     << "GroupBox4";
        QTest::newRow("download") << "Label39"
                                  << "Скачать прошивки вольтметров можно по следующим ссылкам:"
                                  << "TabSheet4";
        QTest::newRow("link") << "Label40" << QString::fromLatin1(DownloadAddress) << "TabSheet4";
        // Cell captions count from 0 while panel names count from 1. The captions of the second
        // row resume at 16, because cells 12 to 15 of the block have no panel.
        QTest::newRow("cell 0") << "Label4"
                                << "0"
                                << "GroupBox2";
        QTest::newRow("cell 11") << "Label14"
                                 << "11"
                                 << "GroupBox2";
        QTest::newRow("cell 16") << "Label23"
                                 << "16"
                                 << "Panel21";
        QTest::newRow("cell 23") << "Label30"
                                 << "23"
                                 << "Panel21";
        // The line breaks, the spaces before them and the run of blanks in the third line are all
        // part of the comparison, so rewrapping this text in the window breaks the row.
        QTest::newRow("formula")
            << "Label36"
            << "Коэффициент влияния значения нового измерения на выводимый \n"
               "результат. Усреднение показаний.\n"
               "Display = Display * (1-K) + New * K                   (от 0,001 до 1,000)\n"
               "Чем больше коэффициент, тем быстрее установиться значение, \n"
               "чем меньше, тем сильнее фильтрация от помех."
            << "GroupBox5";
    }
    void labels()
    {
        QFETCH(QString, name);
        auto* label = findNamed<QLabel>(form, name.toLatin1().constData());
        QTEST(label->text(), "text");
        QTEST(label->parentWidget()->objectName(), "parent");
    }

    // No text may be cut off: every label is at least as large as its text needs and lies
    // inside its parent, in the main window and in the About box alike.
    void noLabelIsClipped()
    {
        // Takes labels at any depth, pages that are not showing included, so a clipped text on a
        // hidden tab is found as well.
        QList<QLabel*> labels = form->findChildren<QLabel*>();
        labels += form->AboutBox()->findChildren<QLabel*>();
        QStringList clipped;
        for (QLabel* label : labels) {
            if (label->objectName().isEmpty())
                continue; // the text inside a cell panel
            // A wrapped label has no single natural size, so the height it needs is worked out for
            // the width it has. In that case the width test cannot fail and the height decides.
            const QSize need = label->wordWrap()
                                   ? QSize(label->width(), label->heightForWidth(label->width()))
                                   : label->sizeHint();
            if (label->width() < need.width() || label->height() < need.height())
                clipped << label->objectName() + QStringLiteral(" too small");
            // geometry is given in the parent's coordinates, and so is the parent's rect, so the
            // two can be compared directly without mapping.
            if (!label->parentWidget()->rect().contains(label->geometry()))
                clipped << label->objectName() + QStringLiteral(" outside its parent");
        }
        QCOMPARE(clipped, QStringList());
    }

    void panelsShowZeroAndMemoIsEmpty()
    {
        QStringList shown;
        QStringList expected;
        for (int i = 1; i <= 20; ++i) {
            const TCellPanel* cell = panel(i);
            // Text, size and container are folded into one string per panel, so a failure shows at
            // once which panel is off and in what respect.
            shown << QStringLiteral("%1 %2x%3 in %4")
                         .arg(cell->text())
                         .arg(cell->width())
                         .arg(cell->height())
                         .arg(cell->parentWidget()->objectName());
            // Panels 1 to 12 form the first row and 13 to 20 the second, each row with its own
            // container. The single "0" is a start text; a hexadecimal calculation writes "00".
            expected << QStringLiteral("0 33x25 in %1").arg(QLatin1String(i <= 12 ? "GroupBox2" : "Panel21"));
        }
        QCOMPARE(shown, expected);
        auto* memo = findNamed<TMemo>(form, "Memo1");
        QVERIFY(memo->text().isEmpty());
        // The memo holds the block as text for copying and saving but is not shown, so tests have
        // to read it through the object and not from the screen.
        QVERIFY(!memo->isVisible());
        // 50 is the voltage the preset uses when nothing is typed, and the worked example of the
        // behaviour tests starts from it.
        QCOMPARE(findNamed<QLineEdit>(form, "Edit1")->text(), QStringLiteral("50"));
    }

    // Tab visits the controls in this order, from the focus the window starts with and round again;
    // disabled fields are skipped and only the chosen base button is visited.
    void keyboardOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("intChosen");
        QTest::addColumn<QStringList>("expected");
        // The stops that come before the page content are the same on all pages, so the rows share
        // them and add what follows on their own page.
        const QStringList head = {"RadioButton2", "Button3", "Button4", "Button1", "PageControl1"};
        QTest::newRow("voltage") << 0 << false
                                 << head + QStringList{
                                               "Edit1",          "Button2",         "DesignDividerButton",
                                               "SpinEdit1",      "SpinEdit2",       "SpinEdit3",
                                               "ShownEdit",      "TrueEdit",        "SecondShownEdit",
                                               "SecondTrueEdit", "CalibrateButton", "Button5",
                                               "RadioButton2"};
        // SpinEdit5 and SpinEdit6 are missing from this list because the blink option is off.
        // Checking CheckBox1 at start would put them into the order.
        QTest::newRow("update and blink")
            << 1 << false << head + QStringList{"SpinEdit4", "CheckBox1", "Button5", "RadioButton2"};
        QTest::newRow("rounding") << 2 << false
                                  << head + QStringList{"MaskEdit1",   "CheckBox2",          "MaskEdit2",
                                                        "CheckBox3",   "SpinEdit7",          "CheckBox4",
                                                        "MaskEdit4",   "DisplayModelButton", "Button5",
                                                        "RadioButton2"};
        // Of the two base buttons Tab stops at the checked one, so choosing INT replaces the first
        // stop and the last one, where the round closes.
        QStringList withInt = head;
        withInt[0] = QStringLiteral("RadioButton1");
        QTest::newRow("INT chosen, download tab")
            << 3 << true
            << withInt + QStringList{"SaveEepromButton", "PatchFirmwareButton", "LoadBlockButton", "Button5",
                                     "RadioButton1"};
    }
    void keyboardOrder()
    {
        QFETCH(int, page);
        QFETCH(bool, intChosen);
        QFETCH(QStringList, expected);
        auto* pages = findNamed<QTabWidget>(form, "PageControl1");
        pages->setCurrentIndex(page);
        if (intChosen) {
            QTest::mouseClick(findNamed<QRadioButton>(form, "RadioButton1"), Qt::LeftButton);
            // Focus is set on the stop after the base buttons and moved back by Shift+Tab, so the
            // round starts from the chosen button reached by keyboard.
            findNamed<QWidget>(form, "Button3")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        }
        QStringList visited;
        // The focus is noted before Tab is pressed, so the first entry is the starting point. The
        // expected lists end with their first name again, which proves that the order closes into
        // a circle.
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            // Without a focused widget the next lines would use a null pointer, so the test ends
            // here if the window has lost the focus.
            QVERIFY(focus);
            // The page control's tab row takes the focus on its behalf.
            QWidget* named = qobject_cast<QTabBar*>(focus) ? focus->parentWidget() : focus;
            visited << named->objectName();
            // The key goes to the widget that has the focus now, and the next turn asks again
            // where it went; no order is assumed while walking.
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }

    void arrowKeysChooseTheOtherBase()
    {
        auto* hex = findNamed<QRadioButton>(form, "RadioButton2");
        // Confirms the starting point, because the arrow key is sent to this button and should act
        // as it would for a user who has just opened the window.
        QCOMPARE(QApplication::focusWidget(), hex);
        QTest::keyClick(hex, Qt::Key_Left);
        QVERIFY(findNamed<QRadioButton>(form, "RadioButton1")->isChecked());
    }
};

// This file has its own main as well, so the layout tests run as a separate program and share no
// state with the behaviour tests.
QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindow_layout.moc"
