// The calibration group and the scale line of the voltage tab, driven as a user would: readings
// typed into the fields, the button clicked, A, B and C typed into the formula.

#include "CellPanel.h"
#include "MainWindowTest.h"
#include "Memo.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The shade expected for warnings in the scale line. It is compared by exact value, so the window
// has to use this same 128, 0, 0.
const QColor Maroon(0x80, 0x00, 0x00);
// Tail shared by the expected messages about a reading that is not a whole number. It starts with
// a line break because it follows the sentence naming the field. The message for a number that is
// too large goes without it.
const QString NotWhole = QStringLiteral("\nПоказания вводятся без точки, как на индикаторе: 49,3 — это 493.");
// The order matters: the refusal rows give their readings as first point shown and true, then
// second point shown and true, and are matched to these names by index.
const char* const ReadingFields[] = {"ShownEdit", "TrueEdit", "SecondShownEdit", "SecondTrueEdit"};

} // namespace

// Drives the window by typing and clicking, then reads back what it shows: the formula fields, the
// cells, the memo, the result line and the scale line. The helpers at the end turn these into
// plain strings, so "31 61 0" checks three fields in one comparison. Texts are compared in full,
// so a changed word or decimal comma in the window has to be changed here too. Several slots begin
// by relying on empty fields or an empty scale line, so they need a window that no earlier slot or
// row has touched.
class TestCalibration : public TMainWindowTest
{
    Q_OBJECT

private slots:
    // Nothing is clicked or typed here, so this also fixes the starting state: empty reading
    // fields and an empty result line.
    void groupSitsInTheFreeSpace()
    {
        auto* group = findNamed<QGroupBox>(form, "CalibrationGroup");
        QCOMPARE(group->title(), QStringLiteral("Калибровка по показаниям"));
        QCOMPARE(group->parentWidget()->objectName(), QStringLiteral("TabSheet1"));
        auto* scale = findNamed<QLabel>(form, "ScaleLabel");
        QCOMPARE(scale->parentWidget(), group->parentWidget());
        // Overlaps are collected and compared with an empty list at the end, so one run names all
        // the offenders instead of stopping at the first.
        QStringList covered;
        for (const char* name : {"Label5", "Edit1", "Button2", "Image1", "Label6", "Label18", "GroupBox1"}) {
            // geometry() is relative to the parent, so these rectangles can be compared only while
            // the widgets sit on the same page. The check above ensures that for the group and the
            // scale line.
            const QRect existing = findNamed<QWidget>(form, name)->geometry();
            if (existing.intersects(group->geometry()))
                covered << QStringLiteral("%1 by the group").arg(name);
            if (existing.intersects(scale->geometry()))
                covered << QStringLiteral("%1 by the scale line").arg(name);
        }
        QCOMPARE(covered, QStringList());
        // Being a child of the page is not enough: a group reaching past the page's edge would be
        // cut off there.
        QVERIFY(group->parentWidget()->rect().contains(group->geometry()));
        QCOMPARE(findNamed<QLabel>(form, "ShownCaptionLabel")->text(), QStringLiteral("Показывает"));
        QCOMPARE(findNamed<QLabel>(form, "TrueCaptionLabel")->text(), QStringLiteral("Должно быть"));
        QCOMPARE(findNamed<QPushButton>(form, "CalibrateButton")->text(), QStringLiteral("Применить"));
        QStringList wrong;
        for (const char* name : ReadingFields) {
            if (!findNamed<QLineEdit>(form, name)->text().isEmpty())
                wrong << QStringLiteral("%1 not empty").arg(name);
            if (findNamed<QLineEdit>(form, name)->parentWidget() != group)
                wrong << QStringLiteral("%1 outside the group").arg(name);
        }
        QCOMPARE(wrong, QStringList());
        QVERIFY(findNamed<QLabel>(form, "CalibrationResultLabel")->text().isEmpty());
    }

    // From the 50 V preset, the meter shows 493 where 500 is right.
    void onePointAppliesAndCalculates()
    {
        click("Button2");
        // The ratio is 0.5, and 1023 * 0.5 = 511.5 is shown as 511: the fraction is dropped, not
        // rounded.
        QCOMPARE(scaleText(), QStringLiteral("При X=0 будет 0, при X=1023 — 511, шаг 0,5."));
        type("ShownEdit", "493");
        type("TrueEdit", "500");
        click("CalibrateButton");
        // On failure the texts of the boxes that came up are printed, which tells why the
        // calibration was refused.
        QVERIFY2(dialogs.messages.isEmpty() && dialogs.errors.isEmpty(),
                 qPrintable((dialogs.messages + dialogs.errors).join(QLatin1Char('|'))));
        // At a slope of 0.5 the reading 493 stands for X = 986, so 500 needs a slope of 500/986 =
        // 0.5071. With A no greater than 31, 31/61 = 0.5082 is much closer to that than 1/2.
        QCOMPARE(formula(), QStringLiteral("31 61 0"));
        // Two cells to a number, high byte first: 31 is 00 1F and 61 is 00 3D. The calibration has
        // to recalculate the cells itself, since Button1 is not clicked here.
        QCOMPARE(cell(1) + QLatin1Char(' ') + cell(2) + QLatin1Char(' ') + cell(3) + QLatin1Char(' ') +
                     cell(4),
                 QStringLiteral("00 1F 00 3D"));
        // The memo starts with the same four bytes, followed by the two bytes of C = 0.
        QVERIFY(findNamed<TMemo>(form, "Memo1")->text().startsWith(QStringLiteral("00 1F 00 3D 00 00 ")));
        QCOMPARE(result(), QStringLiteral("A=31, B=61, C=0; отклонение до 1,07 ед. мл. разряда"));
        // 1023 * 31 / 61 = 519.9, shown as 519; the step is 31/61 = 0.508.
        QCOMPARE(scaleText(), QStringLiteral("При X=0 будет 0, при X=1023 — 519, шаг 0,508."));
        QVERIFY(scaleColour() != Maroon);
    }

    // The readings belong to the formula they were read under: a second press (a double click)
    // gives the same formula, and readings typed afresh are read under the corrected formula.
    void pressingAgainDoesNotCompound()
    {
        click("Button2");
        type("ShownEdit", "493");
        type("TrueEdit", "500");
        click("CalibrateButton");
        // If 493 were now read under 31/61, it would stand for X = 970 and ask for 500/970 =
        // 0.515, a steeper slope with every press. The formula has to stay as it is instead.
        click("CalibrateButton");
        QCOMPARE(formula(), QStringLiteral("31 61 0"));
        QCOMPARE(result(), QStringLiteral("A=31, B=61, C=0; отклонение до 1,07 ед. мл. разряда"));

        // Editing one field makes the readings new ones. Under 31/61 a reading of 500 that should
        // be 500 needs no correction, so the same formula comes out.
        type("ShownEdit", "500");
        click("CalibrateButton");
        QCOMPARE(formula(), QStringLiteral("31 61 0"));

        // A formula typed by hand is the one the readings are taken under next.
        typeFormula("10", "20", "0");
        // The readings are still 500 and 500, which asks for no change of slope; only the typed
        // formula decides the outcome.
        click("CalibrateButton");
        QCOMPARE(formula(), QStringLiteral("1 2 0")); // 10/20 in its lowest terms, not 31/61 again
    }

    // Under 1/2 the readings 100 and 400 stand for X = 200 and X = 800. The wanted values rise by
    // 300 over those 600, so the slope stays 1/2, and C = 110 - 200/2 = 10. One point could not
    // show an offset like this; it would change the slope.
    void twoPointsMoveC()
    {
        typeFormula("1", "2", "0");
        type("ShownEdit", "100");
        type("TrueEdit", "110");
        type("SecondShownEdit", "400");
        type("SecondTrueEdit", "410");
        click("CalibrateButton");
        QCOMPARE(formula(), QStringLiteral("1 2 10"));
        QCOMPARE(result(), QStringLiteral("A=1, B=2, C=10; отклонение до 0,5 ед. мл. разряда"));
        QCOMPARE(cell(6), QStringLiteral("0A")); // cells 4, 5: C
        // 1023/2 + 10 = 521.5, shown as 521.
        QCOMPARE(scaleText(), QStringLiteral("При X=0 будет 10, при X=1023 — 521, шаг 0,5."));
        QVERIFY(dialogs.messages.isEmpty());
    }

    // A refusal names its cause in the message box; fields, cells and text stay, and the last
    // result goes, since it no longer describes what is on the screen.
    void refusalsChangeNothing_data()
    {
        // The slot takes three formula texts and four reading texts by index, so a row has to give
        // them all, with "" for a field left empty.
        QTest::addColumn<QStringList>("formula");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QString>("message");
        const QStringList preset = {"10", "20", "0"};
        QTest::newRow("decimal reading")
            << preset << QStringList{"493", "49,3", "", ""}
            << QStringLiteral("В поле «Должно быть» не целое число: «49,3».") + NotWhole;
        // The first point is good, so the message has to say that the fault lies in the second
        // one.
        QTest::newRow("letters in the second point")
            << preset << QStringList{"493", "500", "4a", "7"}
            << QStringLiteral("В поле «Показывает» второй точки не целое число: «4a».") + NotWhole;
        // Eleven digits do not fit in 32 bits. The text is a whole number all the same, so it gets
        // a message of its own.
        QTest::newRow("too many digits")
            << preset << QStringList{"493", "99999999999", "", ""}
            << QStringLiteral("В поле «Должно быть» слишком большое число: «99999999999».");
        QTest::newRow("empty field") << preset << QStringList{"", "500", "", ""}
                                     << QStringLiteral("Не заполнено поле «Показывает».");
        QTest::newRow("half a second point")
            << preset << QStringList{"493", "500", "300", ""}
            << QStringLiteral("Вторая точка заполнена не полностью:\nзаполните оба её поля или оставьте оба "
                              "пустыми.");
        // The readings in this row and the next are good ones, so only the formula can cause the
        // refusal.
        QTest::newRow("B of 0") << QStringList{"10", "0", "0"} << QStringList{"493", "500", "", ""}
                                << QStringLiteral("Калибровка невозможна: в текущей формуле B = 0,\nпрошивка "
                                                  "делила бы на ноль.");
        QTest::newRow("A of 0") << QStringList{"0", "20", "0"} << QStringList{"493", "500", "", ""}
                                << QStringLiteral("Калибровка невозможна: в текущей формуле A = 0,\nпо "
                                                  "показаниям не восстановить вход X.");
        // A reading of 7 with C = 7 stands for X = 0, where the output is C whatever the slope is.
        QTest::newRow("reading equal to C")
            << QStringList{"10", "20", "7"} << QStringList{"7", "500", "", ""}
            << QStringLiteral("Калибровка невозможна: показание «Показывает» равно C,\nпо такой точке наклон "
                              "не найти.");
        // Both readings stand for X = 600, but 310 and 320 are wanted there; no line passes
        // through both.
        QTest::newRow("same reading twice")
            << preset << QStringList{"300", "310", "300", "320"}
            << QStringLiteral("Калибровка невозможна: у двух точек одинаковые показания «Показывает».");
        // 493 stands for X = 986, and -500/986 is below zero.
        QTest::newRow("slope turned negative")
            << preset << QStringList{"493", "-500", "", ""}
            << QStringLiteral("Калибровка невозможна: наклон A/B получается не больше нуля.\nПроверьте "
                              "показания.");
        // X is 10 here, and 311/10 = 31.1 is just over the limit.
        QTest::newRow("slope above 31")
            << QStringList{"1", "1", "0"} << QStringList{"10", "311", "", ""}
            << QStringLiteral("Калибровка невозможна: нужный наклон A/B больше 31,\nего не выразить при A не "
                              "больше 31.");
        // The reading 100 stands for X = 6553500; 99 there needs a slope of about 1/66197.
        QTest::newRow("slope below 1/65535")
            << QStringList{"1", "65535", "0"} << QStringList{"100", "99", "", ""}
            << QStringLiteral("Калибровка невозможна: нужный наклон A/B меньше 1/65535,\nего не выразить при "
                              "B не больше 65535.");
        // The points are X = 0 and X = 1 with a slope of 1, so only C is at fault, by one over its
        // upper bound.
        QTest::newRow("C out of range")
            << QStringList{"1", "1", "0"} << QStringList{"0", "32768", "1", "32769"}
            << QStringLiteral("Калибровка невозможна: новое C = 32768 выходит за пределы -32768..32767.");
    }
    // Checks that a refused click produces exactly one message and leaves the rest of the window
    // alone. The state to keep is recorded after the row's formula and readings are typed, so
    // changes caused by the typing itself do not count.
    void refusalsChangeNothing()
    {
        QFETCH(QStringList, formula);
        QFETCH(QStringList, readings);
        QFETCH(QString, message);
        // A calibration first, so that there is a result line and cells to keep.
        click("Button2");
        type("ShownEdit", "493");
        type("TrueEdit", "500");
        click("CalibrateButton");
        QCOMPARE(result(), QStringLiteral("A=31, B=61, C=0; отклонение до 1,07 ед. мл. разряда"));

        typeFormula(formula[0], formula[1], formula[2]);
        // Typing the formula has already cleared the line, before anything is refused.
        QCOMPARE(result(), QString());
        for (int i = 0; i < 4; ++i)
            type(ReadingFields[i], readings[i]);
        const QString cells = cell(1) + cell(2) + cell(3) + cell(4) + cell(5) + cell(6);
        const QString memo = findNamed<TMemo>(form, "Memo1")->text();
        // Whatever came up during the setup is forgotten, so the list below holds only what the
        // refused click produced.
        dialogs.clear();
        click("CalibrateButton");
        QCOMPARE(dialogs.messages, QStringList{message});
        QVERIFY(dialogs.errors.isEmpty());
        // The fetched variable hides the method of the same name, hence this->.
        QCOMPARE(this->formula(), formula.join(QLatin1Char(' ')));
        QCOMPARE(cell(1) + cell(2) + cell(3) + cell(4) + cell(5) + cell(6), cells);
        QCOMPARE(findNamed<TMemo>(form, "Memo1")->text(), memo);
        QCOMPARE(result(), QString());
        QStringList kept;
        for (const char* name : ReadingFields)
            kept << findNamed<QLineEdit>(form, name)->text();
        // Even the faulty text has to stay in its field, so that the user can correct it.
        QCOMPARE(kept, readings);
    }

    // The result line only ever speaks of the formula on the screen: one key typed into A, B or
    // C, the "=" button or a refused calibration clear it.
    void resultLineGoesWithTheFormula_data()
    {
        // The action is the name of a widget. The slot treats names starting with SpinEdit as
        // fields to type into and the others as buttons to click.
        QTest::addColumn<QString>("action");
        QTest::newRow("a digit typed into A") << "SpinEdit1";
        QTest::newRow("a digit typed into B") << "SpinEdit2";
        QTest::newRow("a digit typed into C") << "SpinEdit3";
        QTest::newRow("the preset button") << "Button2";
        QTest::newRow("a refused calibration") << "CalibrateButton";
    }
    void resultLineGoesWithTheFormula()
    {
        QFETCH(QString, action);
        typeFormula("10", "20", "0");
        type("ShownEdit", "493");
        type("TrueEdit", "500");
        click("CalibrateButton");
        QCOMPARE(result(), QStringLiteral("A=31, B=61, C=0; отклонение до 1,07 ед. мл. разряда"));
        const QByteArray name = action.toLatin1();
        if (action.startsWith(QLatin1String("SpinEdit"))) {
            auto* field = findNamed<TSpinEdit>(form, name.constData());
            field->setFocus();
            // A single key at the end of the field, not a whole new value: the line has to go at
            // the first change.
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_1);
        } else {
            type("TrueEdit", ""); // refused as empty, when it comes to that
            click(name.constData());
        }
        QVERIFY2(result().isEmpty(), qPrintable(result()));
        // Only the refused calibration may bring up a message. The preset button is clicked with
        // the same field empty and has to stay silent, since it does not need the readings.
        QCOMPARE(dialogs.messages, action == QLatin1String("CalibrateButton")
                                       ? QStringList{QStringLiteral("Не заполнено поле «Должно быть».")}
                                       : QStringList());
    }

    // The line under the formula follows every key typed into A, B and C.
    void scaleLineFollowsTheFormula_data()
    {
        QTest::addColumn<QStringList>("formula");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        QTest::newRow("preset") << QStringList{"10", "20", "0"}
                                << QStringLiteral("При X=0 будет 0, при X=1023 — 511, шаг 0,5.") << false;
        QTest::newRow("B of 0") << QStringList{"10", "0", "0"}
                                << QStringLiteral("B = 0: прошивка будет делить на ноль!") << true;
        // An emptied field counts as 0 and gives the same warning as a typed 0.
        QTest::newRow("B emptied") << QStringList{"10", "", "0"}
                                   << QStringLiteral("B = 0: прошивка будет делить на ноль!") << true;
        // 1023 - 24 = 999 is the largest full scale without a warning; the next row, one higher,
        // has to warn.
        QTest::newRow("full scale 999")
            << QStringList{"1", "1", "-24"} << QStringLiteral("При X=0 будет -24, при X=1023 — 999, шаг 1.")
            << false;
        QTest::newRow("full scale 1000")
            << QStringList{"1", "1", "-23"}
            << QStringLiteral("При X=0 будет -23, при X=1023 — 1000, шаг 1. Полная шкала больше 999: на "
                              "индикаторе только три цифры!")
            << true;
        QTest::newRow("A of 0") << QStringList{"0", "20", "5"}
                                << QStringLiteral("При X=0 будет 5, при X=1023 — 5, шаг 0. A = 0: индикатор "
                                                  "покажет C при любом входе!")
                                << true;
        // 32 is the first value over the limit. The ratio is still 1/2, so the rest of the line
        // matches the preset row.
        QTest::newRow("A above 31") << QStringList{"32", "64", "0"}
                                    << QStringLiteral("При X=0 будет 0, при X=1023 — 511, шаг 0,5. A больше "
                                                      "31: произведение X·A переполнится!")
                                    << true;
    }
    void scaleLineFollowsTheFormula()
    {
        QFETCH(QStringList, formula);
        QFETCH(bool, warning);
        // The window starts with B = 0, but the line stays neutral until the formula is touched.
        QCOMPARE(scaleText(), QString());
        QVERIFY(scaleColour() != Maroon);
        typeFormula(formula[0], formula[1], formula[2]);
        QTEST(scaleText(), "text");
        QCOMPARE(scaleColour() == Maroon, warning);
        QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
    }

    // Nothing typed yet: no warning; the first calculation shows what B = 0 means.
    void scaleLineWaitsForTheFirstCalculation()
    {
        QCOMPARE(scaleText(), QString());
        // No field has been typed into, so the calculation alone has to end the neutral state.
        click("Button1");
        QCOMPARE(scaleText(), QStringLiteral("B = 0: прошивка будет делить на ноль!"));
        QCOMPARE(scaleColour(), Maroon);
    }

    // The longest texts of both lines still fit where they stand.
    void longestLinesAreNotClipped()
    {
        // With 1/1 and C = 0 a reading equals X, so the points below ask for -32768 at X = 0 and
        // 31 more at X = 65535. That gives A = 31, B = 65535 and C = -32768, numbers about as long
        // as the result line can hold.
        typeFormula("1", "1", "0");
        for (const auto& [name, text] :
             {std::pair{"ShownEdit", "0"}, std::pair{"TrueEdit", "-32768"},
              std::pair{"SecondShownEdit", "65535"}, std::pair{"SecondTrueEdit", "-32737"}})
            type(name, text);
        dialogs.nextAnswer = true; // a correction far beyond R3's, applied all the same
        click("CalibrateButton");
        QCOMPARE(result(), QStringLiteral("A=31, B=65535, C=-32768; отклонение до 0,48 ед. мл. разряда"));
        // Full scale is 1023 * 65535 + 32767 = 67075072, which makes the numbers long and brings
        // in the full scale warning as well. The check below makes sure that the warning is in the
        // text being measured.
        typeFormula("65535", "1", "32767");
        QVERIFY(scaleText().endsWith(QStringLiteral("три цифры!")));
        QStringList clipped;
        for (const char* name : {"CalibrationResultLabel", "ScaleLabel"}) {
            auto* label = findNamed<QLabel>(form, name);
            // heightForWidth gives the height the wrapped text needs at the present width; a lower
            // label would hide its last line.
            if (label->height() < label->heightForWidth(label->width()))
                clipped << QStringLiteral("%1 too low").arg(name);
            if (!label->parentWidget()->rect().contains(label->geometry()))
                clipped << QStringLiteral("%1 outside its page").arg(name);
        }
        QCOMPARE(clipped, QStringList());
        // bottom() is the last row inside the label, so it has to be less than the height of the
        // page.
        QVERIFY(findNamed<QLabel>(form, "ScaleLabel")->geometry().bottom() <
                findNamed<QWidget>(form, "TabSheet1")->height());
    }

private:
    // Types A, B and C one after another, so the window passes through mixed formulas, such as a
    // new A with the old B, and reacts to them too.
    void typeFormula(const QString& a, const QString& b, const QString& c)
    {
        type("SpinEdit1", a);
        type("SpinEdit2", b);
        type("SpinEdit3", c);
    }
    // Joins the texts, not the values, so an emptied field is not mistaken for a 0.
    QString formula() const
    {
        QStringList values;
        for (const char* name : {"SpinEdit1", "SpinEdit2", "SpinEdit3"})
            values << findNamed<TSpinEdit>(form, name)->text();
        return values.join(QLatin1Char(' '));
    }
    // Panels count from 1 and the cells of the block from 0: cell(6) is the low byte of C in cells
    // 4 and 5.
    QString cell(int i) const { return panel(i)->text(); }
    QString result() const { return findNamed<QLabel>(form, "CalibrationResultLabel")->text(); }
    QString scaleText() const { return findNamed<QLabel>(form, "ScaleLabel")->text(); }
    // Reads the palette role a label draws its text with.
    QColor scaleColour() const
    {
        return findNamed<QLabel>(form, "ScaleLabel")->palette().color(QPalette::WindowText);
    }
};

QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
