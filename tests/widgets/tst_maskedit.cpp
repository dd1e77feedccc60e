#include "FieldWindow.h"
#include "MaskEdit.h"
#include "RecordingDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Three parts split by semicolons: the mask, whether the read text includes the literals (1 for
// yes), and the mark shown at an empty position. In the mask 0 is a digit that must be there, 9
// one that may be missing, and the backslash makes the comma a literal. So "0,1" followed by two
// blanks is complete here, but "0," followed by three is not.
const QString ThreeDecimals = QStringLiteral("!0\\,099;1;_");
// Four positions: an optional digit, a required one, the comma and a required decimal. " 0,5" is
// therefore complete.
const QString OneDecimal = QStringLiteral("!90\\,0;1;_");
// Compared exactly, so both blanks between the sentences matter.
const QString Refusal = QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

// Gives the base's field a name that suits these tests. The base is constructed first, then the
// reference is bound, then the body runs, so the mask is set through a reference that is already
// valid.
struct TWindow : TFieldWindow<TMaskEdit>
{
    TMaskEdit*& edit = field;
    explicit TWindow(const QString& mask) { edit->setEditMask(mask); }
};

// The first two go by keyboard, the next two by mouse along different delivery paths, and the last
// involves no user input.
enum class TLeave
{
    Tab,
    Backtab,
    ClickOnWidget,
    ClickThroughWindow,
    ProgramMovesFocus
};

// Returns the list by value, so a row can append typed text or keys with modifiers before using
// it.
QTestEventList Keys(std::initializer_list<Qt::Key> keys)
{
    QTestEventList events;
    for (const Qt::Key key : keys)
        events.addKeyClick(key);
    return events;
}

// Tries to leave the field for the other button the way the row says.
void Leave(TWindow& w, TLeave how)
{
    switch (how) {
    case TLeave::Tab:
        QTest::keyClick(w.edit, Qt::Key_Tab);
        break;
    case TLeave::Backtab:
        QTest::keyClick(w.edit, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case TLeave::ClickOnWidget:
        QTest::mouseClick(w.other, Qt::LeftButton);
        break;
    // The click goes to the native window, and Qt finds the widget under the point, as for a real
    // mouse. The button's centre must therefore be given in the window's coordinates, and the
    // window must have been shown, or it may have no handle yet.
    case TLeave::ClickThroughWindow:
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {},
                          w.other->mapTo(&w.window, w.other->rect().center()));
        break;
    case TLeave::ProgramMovesFocus:
        w.other->setFocus();
        break;
    }
    // The focus may be taken back once the event loop runs.
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

// Shared by both leaving tests, so each way out is tried against a refusing and a yielding field.
// "clicks" says whether a successful leave also presses the button; "focusHeld" matters only where
// the field refuses.
void AddLeaveRows()
{
    QTest::addColumn<TLeave>("how");
    QTest::addColumn<bool>("clicks");
    // A click sent straight to a widget, and the program, move the focus before the field can object.
    QTest::addColumn<bool>("focusHeld");

    QTest::newRow("tab") << TLeave::Tab << false << true;
    QTest::newRow("backtab") << TLeave::Backtab << false << true;
    QTest::newRow("click sent to the button") << TLeave::ClickOnWidget << true << false;
    QTest::newRow("click through the window") << TLeave::ClickThroughWindow << true << true;
    QTest::newRow("program moves the focus") << TLeave::ProgramMovesFocus << false << false;
}

} // namespace

// Lets the enum travel through the test table's columns. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TLeave)

class TMaskEditTest : public QObject
{
    Q_OBJECT

private slots:
    void editing_data();
    void editing();
    void literalTypedWhereItStands_data();
    void literalTypedWhereItStands();
    void setTextAlignsToTheRight_data();
    void setTextAlignsToTheRight();
    void editedFieldWithMissingDigitCannotBeLeft_data();
    void editedFieldWithMissingDigitCannotBeLeft();
    void uneditedFieldCanBeLeft_data();
    void uneditedFieldCanBeLeft();
    void completeEditCanBeLeft();
    void otherWindowsAreNotTouched();
};

void TMaskEditTest::editing_data()
{
    // "read" is what the program gets, with a blank for an empty position; "shown" is what the
    // user sees, with the mask's mark there instead. A row with "0,1" and two blanks in the first
    // has "0,1__" in the second.
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("modified");

    // A null string, which tells the test to leave the clipboard alone.
    const QString none;
    QTestEventList typeOver = Keys({Qt::Key_Home});
    typeOver.addKeyClicks(QStringLiteral("5234"));
    QTestEventList letter = Keys({Qt::Key_Home});
    letter.addKeyClick('a');
    QTestEventList atEnd = Keys({Qt::Key_End});
    atEnd.addKeyClick('7');
    QTestEventList overSelection = Keys({Qt::Key_Home});
    overSelection.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    overSelection.addKeyClick('7');
    QTestEventList cut = Keys({Qt::Key_Home});
    cut.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
    cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    QTestEventList paste = Keys({Qt::Key_Home});
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTestEventList pasteAtComma = Keys({Qt::Key_Home, Qt::Key_Right});
    pasteAtComma.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTestEventList oneDecimalTyped = Keys({Qt::Key_Home});
    oneDecimalTyped.addKeyClicks(QStringLiteral("123"));

    QTest::newRow("optional digits erased")
        << ThreeDecimals << "0,100" << none << Keys({Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace})
        << "0,1  "
        << "0,1__" << true;
    QTest::newRow("all decimals erased")
        << ThreeDecimals << "0,100" << none
        << Keys({Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace}) << "0,   "
        << "0,___" << true;
    // Two steps right put the cursor at 2, just after the comma. Backspace cannot erase the
    // literal, so it empties the digit at 0 instead.
    QTest::newRow("backspace steps over the comma")
        << ThreeDecimals << "0,100" << none
        << Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Backspace}) << " ,100"
        << "_,100" << true;
    // Positions are fixed: emptying the digit at 2 does not pull the two zeros to the left.
    QTest::newRow("delete leaves the others in place")
        << ThreeDecimals << "0,100" << none
        << Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Delete}) << "0, 00"
        << "0,_00" << true;
    // The 5 goes to position 0, the comma at 1 is passed, and 2, 3 and 4 fill positions 2 to 4.
    QTest::newRow("typing overwrites, over the comma")
        << ThreeDecimals << "0,100" << none << typeOver << "5,234"
        << "5,234" << true;
    QTest::newRow("letter refused") << ThreeDecimals << "0,100" << none << letter << "0,100"
                                    << "0,100" << false;
    QTest::newRow("typing at the end refused") << ThreeDecimals << "0,100" << none << atEnd << "0,100"
                                               << "0,100" << false;
    // The selection is emptied first and the 7 then takes its first position, so the old decimals
    // do not survive.
    QTest::newRow("typing over a selection") << ThreeDecimals << "0,100" << none << overSelection << "7,   "
                                             << "7,___" << true;
    QTest::newRow("cut empties the selection") << ThreeDecimals << "1,000" << none << cut << " ,000"
                                               << "_,000" << true;
    // The pasted comma and mark change nothing: 7 goes to position 0 and 5 to position 2, and the
    // last two zeros stay.
    QTest::newRow("paste feeds the digits") << ThreeDecimals << "0,100"
                                            << "7,5_" << paste << "7,500"
                                            << "7,500" << true;
    // Pasting starts at the comma, so 1, 2 and 3 fill the decimals, and 4, 5 and 6 find no
    // position and are dropped.
    QTest::newRow("paste without room left") << ThreeDecimals << "0,100"
                                             << "123456" << pasteAtComma << "0,123"
                                             << "0,123" << true;
    QTest::newRow("first optional digit emptied")
        << OneDecimal << "00,5" << none << Keys({Qt::Key_Home, Qt::Key_Delete}) << " 0,5"
        << "_0,5" << true;
    QTest::newRow("one decimal, comma skipped") << OneDecimal << "00,5" << none << oneDecimalTyped << "12,3"
                                                << "12,3" << true;
    // Escape must also clear the edited flag, not only restore the text.
    QTest::newRow("escape abandons") << OneDecimal << "00,5" << none
                                     << Keys({Qt::Key_End, Qt::Key_Backspace, Qt::Key_Escape}) << "00,5"
                                     << "00,5" << false;
}

void TMaskEditTest::editing()
{
    QFETCH(QString, mask);
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, events);
    QFETCH(QString, read);
    QFETCH(QString, shown);
    QFETCH(bool, modified);

    TRecordingDialogs dialogs;
    TWindow w(mask);
    // Before the window is shown: the text held when the focus arrives is the one Escape returns
    // to.
    w.edit->SetMaskedText(start);
    QVERIFY(w.showFocused());
    // Tests for null, not for empty, so a row could still ask for an empty clipboard.
    if (!clipboard.isNull())
        QGuiApplication::clipboard()->setText(clipboard);

    events.simulate(w.edit);
    QCOMPARE(w.edit->MaskedText(), read);
    QCOMPARE(w.edit->displayText(), shown);
    QCOMPARE(w.edit->IsEdited(), modified);
}

void TMaskEditTest::literalTypedWhereItStands_data()
{
    // "cursor" counts positions from 0, the comma included, so the end is 5 with three decimals
    // and 4 with one. "beeps" counts the refused keys.
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("beeps");

    const auto keysThen = [](std::initializer_list<Qt::Key> keys, const char* typed) {
        QTestEventList events = Keys(keys);
        events.addKeyClicks(QLatin1String(typed));
        return events;
    };
    // Selecting from Home to End leaves the cursor at 5, which is where the row expects it after
    // the refusal.
    QTestEventList selected = Keys({Qt::Key_Home});
    selected.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    selected.addKeyClick(',');

    QTest::newRow("at the comma: stepped over")
        << ThreeDecimals << "0,100" << keysThen({Qt::Key_Home, Qt::Key_Right}, ",") << "0,100" << 2 << 0;
    // Once 5 is typed at position 0, the comma must be accepted whether or not the cursor has
    // already passed it. Then 2 and 5 fill positions 2 and 3, the last zero stays, and the cursor
    // stops at 4.
    QTest::newRow("typed as written: after the skipped comma")
        << ThreeDecimals << "0,100" << keysThen({Qt::Key_Home}, "5,25") << "5,250" << 4 << 0;
    QTest::newRow("two decimals before the comma")
        << OneDecimal << "00,5" << keysThen({Qt::Key_Home}, "12,3") << "12,3" << 4 << 0;
    QTest::newRow("comma where a digit goes")
        << ThreeDecimals << "0,100" << keysThen({Qt::Key_Home}, ",") << "0,100" << 0 << 1;
    QTest::newRow("comma after the decimals")
        << ThreeDecimals << "0,100" << keysThen({Qt::Key_End}, ",") << "0,100" << 5 << 1;
    // The 1 replaces the first zero and the cursor stands at 1, where the required digit goes. The
    // comma belongs at 2, so it is refused and does not jump ahead.
    QTest::newRow("comma one digit early")
        << OneDecimal << "00,5" << keysThen({Qt::Key_Home}, "1,") << "10,5" << 1 << 1;
    // The literal is matched exactly: a point does not pass for the comma.
    QTest::newRow("point at the comma")
        << ThreeDecimals << "0,100" << keysThen({Qt::Key_Home, Qt::Key_Right}, ".") << "0,100" << 1 << 1;
    // A refused key must not empty the selection, unlike the digit typed over one in the editing
    // table.
    QTest::newRow("comma over a selection") << ThreeDecimals << "0,100" << selected << "0,100" << 5 << 1;
}

// The comma is always there; typing it where it stands moves on quietly, anywhere else the
// field's rules refuse it.
void TMaskEditTest::literalTypedWhereItStands()
{
    QFETCH(QString, mask);
    QFETCH(QString, start);
    QFETCH(QTestEventList, events);
    QFETCH(QString, read);

    TRecordingDialogs dialogs;
    TWindow w(mask);
    w.edit->SetMaskedText(start);
    QVERIFY(w.showFocused());
    events.simulate(w.edit);
    QCOMPARE(w.edit->MaskedText(), read);
    QTEST(w.edit->cursorPosition(), "cursor");
    QTEST(dialogs.beeps, "beeps");
    QCOMPARE(w.edit->IsEdited(), read != start); // passing the comma is no edit
}

void TMaskEditTest::setTextAlignsToTheRight_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("shown");

    QTest::newRow("full length") << ThreeDecimals << "1,000"
                                 << "1,000"
                                 << "1,000";
    QTest::newRow("blanks kept") << ThreeDecimals << "0,1  "
                                 << "0,1  "
                                 << "0,1__";
    // Three characters against four positions: they fill the last three, and the optional first
    // digit stays empty.
    QTest::newRow("short text goes right") << OneDecimal << "0,5"
                                           << " 0,5"
                                           << "_0,5";
    // Five characters against four positions: the leading 1 is dropped and the last four remain.
    QTest::newRow("long text keeps its right end") << OneDecimal << "100,5"
                                                   << "00,5"
                                                   << "00,5";
    QTest::newRow("non-digit leaves the position empty") << OneDecimal << "x0,5"
                                                         << " 0,5"
                                                         << "_0,5";
    // With 0 in the second part, text is set and read without the comma. The two digits are
    // aligned over three digit positions, leaving the first one empty.
    QTest::newRow("literals left out of the read text") << "!90\\,0;0;_"
                                                        << "05"
                                                        << " 05"
                                                        << "_0,5";
    QTest::newRow("own blank mark") << "!90\\,0;1;*"
                                    << "0,5"
                                    << " 0,5"
                                    << "*0,5";
}

void TMaskEditTest::setTextAlignsToTheRight()
{
    QFETCH(QString, mask);
    QFETCH(QString, set);
    QFETCH(QString, read);
    QFETCH(QString, shown);

    TWindow w(mask);
    QVERIFY(w.showFocused());
    // Makes the field edited first; otherwise the last check would pass even if setting the text
    // left the flag as it was.
    QTest::keyClick(w.edit, Qt::Key_Home);
    QTest::keyClick(w.edit, Qt::Key_Delete);
    QVERIFY(w.edit->IsEdited());

    w.edit->SetMaskedText(set);
    QCOMPARE(w.edit->MaskedText(), read);
    QCOMPARE(w.edit->displayText(), shown);
    QVERIFY(!w.edit->IsEdited());
}

void TMaskEditTest::editedFieldWithMissingDigitCannotBeLeft_data()
{
    AddLeaveRows();
}

void TMaskEditTest::editedFieldWithMissingDigitCannotBeLeft()
{
    QFETCH(TLeave, how);
    QFETCH(bool, clicks);
    QFETCH(bool, focusHeld);

    TRecordingDialogs dialogs;
    TWindow w(ThreeDecimals);
    w.edit->SetMaskedText(QStringLiteral("0,100"));
    QVERIFY(w.showFocused());
    QSignalSpy clicked(w.other, &QPushButton::clicked);
    // From the end, three Backspaces empty positions 4, 3 and 2. Position 2 is a required digit,
    // so the field may not be left.
    QTest::keyClick(w.edit, Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.edit, Qt::Key_Backspace);
    QCOMPARE(w.edit->MaskedText(), QStringLiteral("0,   "));

    // Created after the field has got the focus, so it counts only what the attempt to leave
    // causes.
    QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
    Leave(w, how);
    // Holds for every row: where the focus did move first, the field has taken it back by now.
    QVERIFY(w.edit->hasFocus());
    if (focusHeld)
        QCOMPARE(focusMoves.count(), 0);
    // One refusal only, even where the focus went away and came back. The button must not react to
    // the refused click either.
    QCOMPARE(dialogs.errors, QStringList{Refusal});
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(w.edit->MaskedText(), QStringLiteral("0,   "));
    QVERIFY(w.edit->IsEdited());

    // Escape goes back to the text the field had when it got the focus, and it may be left then.
    QTest::keyClick(w.edit, Qt::Key_Escape);
    QCOMPARE(w.edit->MaskedText(), QStringLiteral("0,100"));
    QCOMPARE(w.edit->displayText(), QStringLiteral("0,100"));
    QVERIFY(!w.edit->IsEdited());
    // The same way out now works. The counts run on from the first attempt, so one error in all
    // means that nothing new was reported, and one click means that only this one got through.
    Leave(w, how);
    QVERIFY(w.other->hasFocus());
    QCOMPARE(dialogs.errors.size(), 1);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
}

void TMaskEditTest::uneditedFieldCanBeLeft_data()
{
    AddLeaveRows();
}

void TMaskEditTest::uneditedFieldCanBeLeft()
{
    QFETCH(TLeave, how);
    QFETCH(bool, clicks);

    TRecordingDialogs dialogs;
    TWindow w(ThreeDecimals);
    QVERIFY(w.showFocused());
    QSignalSpy clicked(w.other, &QPushButton::clicked);
    // Every required digit is missing here, yet the field may be left: the check applies only
    // after an edit.
    QCOMPARE(w.edit->displayText(), QStringLiteral("_,___"));

    Leave(w, how);
    QVERIFY(w.other->hasFocus());
    QVERIFY(dialogs.errors.isEmpty());
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
}

void TMaskEditTest::completeEditCanBeLeft()
{
    TRecordingDialogs dialogs;
    TWindow w(OneDecimal);
    w.edit->SetMaskedText(QStringLiteral("00,5"));
    QVERIFY(w.showFocused());
    // Empties the optional first digit, so the field is edited but still complete.
    QTest::keyClick(w.edit, Qt::Key_Home);
    QTest::keyClick(w.edit, Qt::Key_Delete);
    QCOMPARE(w.edit->MaskedText(), QStringLiteral(" 0,5"));

    QTest::keyClick(w.edit, Qt::Key_Tab);
    QVERIFY(w.other->hasFocus());
    QVERIFY(dialogs.errors.isEmpty());

    // Coming back starts a new edit: Escape returns to what the field held on entry.
    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_End);
    QTest::keyClick(w.edit, Qt::Key_Backspace);
    QTest::keyClick(w.edit, Qt::Key_Escape);
    // With "00,5" here, Escape would have gone back past the earlier visit to the field.
    QCOMPARE(w.edit->MaskedText(), QStringLiteral(" 0,5"));
}

void TMaskEditTest::otherWindowsAreNotTouched()
{
    TRecordingDialogs dialogs;
    TWindow w(ThreeDecimals);
    w.edit->SetMaskedText(QStringLiteral("0,100"));
    QVERIFY(w.showFocused());
    // Empties the required digit before the comma, so leaving within this window would be refused.
    QTest::keyClick(w.edit, Qt::Key_Home);
    QTest::keyClick(w.edit, Qt::Key_Delete);
    QCOMPARE(w.edit->MaskedText(), QStringLiteral(" ,100"));

    QPushButton elsewhere(QStringLiteral("Elsewhere"));
    QSignalSpy clicked(&elsewhere, &QPushButton::clicked);
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
    // Sent straight to the button in the other window, so it tests the click alone, before that
    // window is activated.
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // Gives a report put off to the event loop the chance to appear before the check that there is
    // none.
    QTest::qWait(0);
    QVERIFY(dialogs.errors.isEmpty());

    // Back in its window the field still holds the unfinished edit.
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QVERIFY(w.edit->hasFocus());
    QVERIFY(w.edit->IsEdited());
    // The refusal was not lost, only not raised for another window: leaving inside the field's own
    // window brings it up, and just once.
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QVERIFY(w.edit->hasFocus());
    QCOMPARE(dialogs.errors, QStringList{Refusal});
}

QTEST_MAIN(TMaskEditTest)
#include "tst_maskedit.moc"
