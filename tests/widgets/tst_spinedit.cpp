/*
 * Types, pastes, clicks and steps in a TSpinEdit and compares the text it shows, and often the int
 * it reports, with the rows of a table. Tests that need the keyboard set the range on a TWindow,
 * show it with the field focused and only then send events; setValueClamps works on a bare widget.
 * The rows separate two states. While a number is being typed, the text stays as entered and
 * value() may lie outside the range. Leaving the field, stepping, or a new range brings a readable
 * number inside it. Text that is no number reads as the minimum.
 */
#include "FieldWindow.h"
#include "SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace {

// Gives the base's field pointer a second name. It is a reference, so spin follows field if the
// base ever assigns it anew.
struct TWindow : TFieldWindow<TSpinEdit>
{
    TSpinEdit*& spin = field;
};

// Asked of the system at run time, so the rows built from it hold both where fractions take a
// point and where they take a comma.
QString DecimalMark()
{
    return QLocale::system().decimalPoint();
}
QString OtherDecimalMark()
{
    // With "." as the system's mark this gives ","; with a comma or any other mark it gives ".".
    return DecimalMark() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test itself:
// it fills the table for the slot it is named after, which then runs once per row.
class TSpinEditTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTypedText_data();
    void readsTypedText();
    void leavingPutsValueIntoRange_data();
    void leavingPutsValueIntoRange();
    void anotherWindowIsNotLeavingTheField();
    void setValueClamps_data();
    void setValueClamps();
    void setRangeClampsReadableValue_data();
    void setRangeClampsReadableValue();
    void arrowKeysStepByOne_data();
    void arrowKeysStepByOne();
    void buttonsStepByOne_data();
    void buttonsStepByOne();
    void refusedKeysLeaveTextAlone_data();
    void refusedKeysLeaveTextAlone();
    void pasteTakesOnlyNumberCharacters_data();
    void pasteTakesOnlyNumberCharacters();
};

void TSpinEditTest::readsTypedText_data()
{
    // Names and types of the columns must match the QFETCH lines of the test; a mismatch shows up
    // only at run time.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    const QString half = QStringLiteral("1") + DecimalMark() + QStringLiteral("5");
    // Without a number the value is the minimum, not zero: -32768 in the signed range, and 0 in
    // the unsigned one only because that is where it starts.
    QTest::newRow("empty, signed range") << -32768 << 32767 << "" << -32768;
    QTest::newRow("empty, unsigned range") << 0 << 65535 << "" << 0;
    QTest::newRow("plain number") << 0 << 65535 << "123" << 123;
    QTest::newRow("plus sign") << 0 << 100 << "+5" << 5;
    QTest::newRow("negative") << -100 << 100 << "-42" << -42;
    QTest::newRow("leading zeros") << 0 << 100 << "007" << 7;
    QTest::newRow("minus alone") << -10 << 10 << "-" << -10;
    // The range starts at 3 so that falling back to the minimum can be told from a failed
    // conversion's 0 and, in the next row, from the leading 5.
    QTest::newRow("two signs") << 3 << 10 << "+-" << 3;
    QTest::newRow("sign after digits") << 3 << 10 << "5-" << 3;
    QTest::newRow("decimal mark") << -10 << 10 << half << -10;
    QTest::newRow("above range, not clamped") << 0 << 65535 << "70000" << 70000;
    // One more than an int holds. The value stops at 2147483647 instead of wrapping to a negative
    // number, and does not fall back to the minimum of 1 as unreadable text does.
    QTest::newRow("beyond int, held at the int maximum")
        << 1 << 10 << "2147483648" << std::numeric_limits<int>::max();
    QTest::newRow("beyond int below") << 1 << 10 << "-99999999999" << std::numeric_limits<int>::min();
    // Too large for a 64-bit conversion as well, yet still a number, so its sign decides which end
    // of int it is held at.
    QTest::newRow("beyond 64 bits") << 1 << 10 << "+99999999999999999999999"
                                    << std::numeric_limits<int>::max();
    QTest::newRow("beyond 64 bits below")
        << 1 << 10 << "-99999999999999999999999" << std::numeric_limits<int>::min();
    // The minus in the middle makes this no number, so its length must not be taken for an
    // overflow: it reads as 1, the minimum.
    QTest::newRow("long but no number") << 1 << 10 << "99999999999-99999999999" << 1;
    QTest::newRow("int maximum") << 0 << 10 << "2147483647" << std::numeric_limits<int>::max();
}

void TSpinEditTest::readsTypedText()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(int, value);

    TWindow w;
    w.spin->setRange(minimum, maximum);
    QVERIFY(w.showFocused());
    QTest::keyClicks(w.spin, typed);

    // Comparing the text first proves that every key was accepted, so a wrong value below can only
    // come from the reading.
    QCOMPARE(w.spin->text(), typed);
    QCOMPARE(w.spin->value(), value);
}

void TSpinEditTest::leavingPutsValueIntoRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");

    QTest::newRow("above maximum") << 0 << 65535 << "70000"
                                   << "65535";
    // A minus can be typed although the minimum is 0; only leaving the field turns -5 into 0.
    QTest::newRow("below minimum") << 0 << 65535 << "-5"
                                   << "0";
    QTest::newRow("below signed minimum") << -32768 << 32767 << "-40000"
                                          << "-32768";
    // Reads as 7, which is in range, so the text is not rewritten as "7": the plus and the zeros
    // survive.
    QTest::newRow("inside stays as typed") << 0 << 100 << "+007"
                                           << "+007";
    // value() reports -32768 here, but that fallback is not written into the field.
    QTest::newRow("empty stays empty") << -32768 << 32767 << ""
                                       << "";
    QTest::newRow("unreadable stays") << -10 << 10 << "-"
                                      << "-";
    QTest::newRow("beyond int, to the maximum") << 0 << 65535 << "99999999999"
                                                << "65535";
    QTest::newRow("beyond int below, to the minimum") << -32768 << 32767 << "-99999999999"
                                                      << "-32768";
    QTest::newRow("beyond 64 bits, to the maximum") << 0 << 65535 << "99999999999999999999999"
                                                    << "65535";
    QTest::newRow("long but no number stays") << 0 << 65535 << "999999999999+"
                                              << "999999999999+";
}

void TSpinEditTest::leavingPutsValueIntoRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(QString, left);

    TWindow w;
    w.spin->setRange(minimum, maximum);
    QVERIFY(w.showFocused());
    QTest::keyClicks(w.spin, typed);
    // The text is still as typed at this point, which ties any change seen later to leaving the
    // field.
    QCOMPARE(w.spin->text(), typed);

    QTest::keyClick(w.spin, Qt::Key_Tab);
    // Without this check the rows whose text stays would pass even if the focus had never moved.
    QVERIFY(w.other->hasFocus());
    QCOMPARE(w.spin->text(), left);
}

// Activating another window takes the keyboard focus from the field too, but the user has not
// finished with it. So 70000 must survive the switch and become 65535 only when Tab moves on
// within the window.
void TSpinEditTest::anotherWindowIsNotLeavingTheField()
{
    TWindow w;
    w.spin->setRange(0, 65535);
    QVERIFY(w.showFocused());
    QTest::keyClicks(w.spin, QStringLiteral("70000"));

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // Activation is settled with the window system later than the call. Without the wait the text
    // would be compared before the field had lost the focus.
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QCOMPARE(w.spin->text(), QStringLiteral("70000"));

    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Qt gives the focus back to the widget that had it in the window; the Tab below counts as
    // leaving the field only if that has happened.
    QVERIFY(w.spin->hasFocus());
    QTest::keyClick(w.spin, Qt::Key_Tab);
    QCOMPARE(w.spin->text(), QStringLiteral("65535"));
}

void TSpinEditTest::setValueClamps_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("shown");

    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr int intMax = std::numeric_limits<int>::max();
    QTest::newRow("inside") << 0 << 65535 << 1000 << "1000";
    QTest::newRow("negative inside") << -32768 << 32767 << -5 << "-5";
    QTest::newRow("above") << 0 << 65535 << 70000 << "65535";
    QTest::newRow("below") << 1 << 10 << 0 << "1";
    // The ends of int would expose a clamp that works by subtraction: 2147483647 minus -32768 does
    // not fit an int.
    QTest::newRow("int extremes, above") << -32768 << 32767 << intMax << "32767";
    QTest::newRow("int extremes, below") << -32768 << 32767 << intMin << "-32768";
}

void TSpinEditTest::setValueClamps()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, set);
    QFETCH(QString, shown);

    TSpinEdit spin;
    spin.setRange(minimum, maximum);
    spin.setValue(set);
    QCOMPARE(spin.text(), shown);
    // Takes the expected number from the expected text, so what is shown and what is reported must
    // agree.
    QCOMPARE(spin.value(), shown.toInt());
}

void TSpinEditTest::setRangeClampsReadableValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("above new maximum") << "50"
                                       << "10";
    QTest::newRow("below new minimum") << "-3"
                                       << "0";
    QTest::newRow("inside") << "5"
                            << "5";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("unreadable stays") << "-"
                                      << "-";
}

void TSpinEditTest::setRangeClampsReadableValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    TWindow w;
    // Wide enough for 50 and -3 to be in range while typed, so that only the narrowing below can
    // change them.
    w.spin->setRange(-100, 100);
    QVERIFY(w.showFocused());
    QTest::keyClicks(w.spin, typed);

    // The field still has the focus: a new range acts at once, 50 becoming 10, without waiting for
    // the field to be left.
    w.spin->setRange(0, 10);
    QCOMPARE(w.spin->text(), shown);
}

void TSpinEditTest::arrowKeysStepByOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("shown");

    // Range -5..5 throughout.
    QTest::newRow("up") << "2" << int(Qt::Key_Up) << 1 << "3";
    QTest::newRow("down") << "2" << int(Qt::Key_Down) << 2 << "0";
    QTest::newRow("up stops at maximum") << "4" << int(Qt::Key_Up) << 3 << "5";
    QTest::newRow("down stops at minimum") << "-4" << int(Qt::Key_Down) << 3 << "-5";
    // The step starts from the typed 70, not from a clamped 5. Up gives 71 and down gives 69, and
    // both end at 5; clamping first would make the down row show 4.
    QTest::newRow("up from above range") << "70" << int(Qt::Key_Up) << 1 << "5";
    QTest::newRow("down from above range") << "70" << int(Qt::Key_Down) << 1 << "5";
    // Empty reads as -5, the minimum, and one step up from there is -4. The unfinished fraction in
    // the next row goes the same way, its 1 being ignored.
    QTest::newRow("up from empty starts at minimum") << "" << int(Qt::Key_Up) << 1 << "-4";
    QTest::newRow("up from unreadable") << "1" + DecimalMark() << int(Qt::Key_Up) << 1 << "-4";
    // QAbstractSpinBox by itself steps by ten on this key; here it must do nothing.
    QTest::newRow("page up does not step") << "2" << int(Qt::Key_PageUp) << 1 << "2";
}

void TSpinEditTest::arrowKeysStepByOne()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, shown);

    TWindow w;
    w.spin->setRange(-5, 5);
    QVERIFY(w.showFocused());
    QTest::keyClicks(w.spin, typed);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(w.spin, Qt::Key(key));
    QCOMPARE(w.spin->text(), shown);
}

void TSpinEditTest::buttonsStepByOne_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("up") << int(QStyle::SC_SpinBoxUp) << "7"
                        << "8";
    QTest::newRow("down") << int(QStyle::SC_SpinBoxDown) << "7"
                          << "6";
    QTest::newRow("up at maximum") << int(QStyle::SC_SpinBoxUp) << "10"
                                   << "10";
    // Empty reads as 0, which is already the minimum, so the value cannot go down, but the step
    // still writes it out as "0".
    QTest::newRow("down from empty") << int(QStyle::SC_SpinBoxDown) << ""
                                     << "0";
}

void TSpinEditTest::buttonsStepByOne()
{
    QFETCH(int, button);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    TWindow w;
    w.spin->setRange(0, 10);
    QVERIFY(w.showFocused());
    QTest::keyClicks(w.spin, typed);

    QStyleOptionSpinBox option;
    // The style computes where the arrows are from this option, so it has to describe the real
    // widget: its rectangle, symbols and frame. The result is then in the widget's own
    // coordinates, as mouseClick expects.
    option.initFrom(w.spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = w.spin->buttonSymbols();
    option.frame = w.spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect area =
        w.spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SubControl(button), w.spin);
    // An empty rectangle would mean that the style draws no such button, and the click would land
    // somewhere meaningless.
    QVERIFY(!area.isEmpty());

    QTest::mouseClick(w.spin, Qt::LeftButton, {}, area.center());
    QCOMPARE(w.spin->text(), shown);
}

void TSpinEditTest::refusedKeysLeaveTextAlone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");

    // Starts from "12"; "typed" goes first, then "key" if any.
    QTest::newRow("letter") << "a" << 0 << "12";
    QTest::newRow("blank") << " " << 0 << "12";
    // Typed keys are judged one by one: x and y are dropped, and the 3 between them still goes in.
    QTest::newRow("letters between digits") << "x3y" << 0 << "123";
    QTest::newRow("other decimal mark") << OtherDecimalMark() << 0 << "12";
    // The system's own mark is let in although the field holds whole numbers; "12" with a mark
    // after it then counts as unreadable.
    QTest::newRow("own decimal mark") << DecimalMark() << 0 << "12" + DecimalMark();
    QTest::newRow("return") << "" << int(Qt::Key_Return) << "12";
    QTest::newRow("enter") << "" << int(Qt::Key_Enter) << "12";
}

void TSpinEditTest::refusedKeysLeaveTextAlone()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);

    TWindow w;
    w.spin->setRange(0, 1000);
    QVERIFY(w.showFocused());
    QTest::keyClicks(w.spin, QStringLiteral("12"));
    // Created after "12" is typed, so it counts only what the keys under test cause.
    QSignalSpy finished(w.spin, &QAbstractSpinBox::editingFinished);

    QTest::keyClicks(w.spin, typed);
    if (key)
        QTest::keyClick(w.spin, Qt::Key(key));
    QCOMPARE(w.spin->text(), shown);
    // A refused Enter does not finish the edit either.
    QCOMPARE(finished.count(), 0);
}

void TSpinEditTest::pasteTakesOnlyNumberCharacters_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");

    QTest::newRow("digits") << "34"
                            << "1234";
    // The characters are checked, not the outcome: a minus is allowed, even though "12-" is no
    // number.
    QTest::newRow("sign") << "-"
                          << "12-";
    QTest::newRow("letters") << "abc"
                             << "12";
    // A paste is taken whole or not at all, unlike typing, where the 3 would have gone in.
    QTest::newRow("digits and a letter") << "3x"
                                         << "12";
    QTest::newRow("blank") << " 3"
                           << "12";
}

void TSpinEditTest::pasteTakesOnlyNumberCharacters()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);

    TWindow w;
    w.spin->setRange(0, 10000);
    QVERIFY(w.showFocused());
    QTest::keyClicks(w.spin, QStringLiteral("12"));
    // The text goes in at the cursor, which stands after the typed 12, hence "1234" for "34".
    QGuiApplication::clipboard()->setText(clipboard);

    QTest::keyClick(w.spin, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.spin->text(), shown);
}

// Creates the QApplication and runs the slots. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TSpinEditTest)
#include "tst_spinedit.moc"
