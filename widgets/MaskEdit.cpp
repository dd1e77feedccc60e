#include "MaskEdit.h"

#include "AppDialogs.h"
#include "KeyText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

const QChar Empty = QLatin1Char(' ');

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsMoveOrSelect(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy);
    }
}

// Ctrl+Tab and Ctrl+PgUp/PgDn turn the page of a tab control, hiding the field without a focus
// change that could be refused.
bool SwitchesPage(const QKeyEvent* event)
{
    const int key = event->key();
    return (event->modifiers() & Qt::ControlModifier) &&
           (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp || key == Qt::Key_PageDown);
}

// Whether a press on target would take the focus from the field: a control that takes the focus
// on a click, or a tab row, whose page change would hide the field. A press on a label or a
// panel leaves the focus where it is and so is not leaving.
bool PressLeaves(const QWidget* target)
{
    for (const QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (qobject_cast<const QTabBar*>(w))
            return true;
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return true;
    }
    return false;
}

} // namespace

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent)
{
    // A drop would write past the positions.
    setAcceptDrops(false);
}

TMaskEdit::~TMaskEdit()
{
    watchPresses(false);
}

void TMaskEdit::setEditMask(const QString& mask)
{
    m_mask = mask;
    m_slots.clear();
    m_chars.clear();
    m_rightAligned = mask.startsWith(QLatin1Char('!'));
    int i = m_rightAligned ? 1 : 0;
    for (; i < mask.size() && mask.at(i) != QLatin1Char(';'); ++i) {
        QChar c = mask.at(i);
        if (c == QLatin1Char('0') || c == QLatin1Char('9')) {
            m_slots.append(c == QLatin1Char('0') ? TSlot::Required : TSlot::Optional);
            m_chars.append(Empty);
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < mask.size())
            c = mask.at(++i);
        m_slots.append(TSlot::Literal);
        m_chars.append(c);
    }
    const QString fields = mask.mid(i + 1);
    m_keepLiterals = fields.isEmpty() || fields.at(0) != QLatin1Char('0');
    m_blankChar = fields.size() >= 3 && fields.at(1) == QLatin1Char(';') ? fields.at(2) : QLatin1Char('_');
    m_saved = m_chars;
    m_edited = false;
    render(0);
}

QString TMaskEdit::MaskedText() const
{
    QString out;
    for (int i = 0; i < PositionCount(); ++i) {
        if (!isLiteral(i) || m_keepLiterals)
            out.append(m_chars.at(i));
    }
    return out;
}

void TMaskEdit::SetMaskedText(const QString& text)
{
    // The positions the characters of a read text stand for.
    QList<int> taking;
    for (int i = 0; i < PositionCount(); ++i) {
        if (!isLiteral(i) || m_keepLiterals)
            taking.append(i);
        if (!isLiteral(i))
            m_chars[i] = Empty;
    }
    const int count = int(taking.size());
    const QString t = m_rightAligned ? text.right(count) : text.left(count);
    const int offset = m_rightAligned ? count - int(t.size()) : 0;
    for (int k = 0; k < t.size(); ++k) {
        const int pos = taking.at(offset + k);
        if (!isLiteral(pos) && IsDigit(t.at(k)))
            m_chars[pos] = t.at(k);
    }
    m_saved = m_chars;
    m_edited = false;
    render(PositionCount());
}

int TMaskEdit::digitSlotFrom(int pos) const
{
    while (pos < PositionCount() && isLiteral(pos))
        ++pos;
    return pos;
}

int TMaskEdit::firstMissing() const
{
    for (int i = 0; i < PositionCount(); ++i) {
        if (m_slots.at(i) == TSlot::Required && m_chars.at(i) == Empty)
            return i;
    }
    return PositionCount();
}

void TMaskEdit::render(int cursor)
{
    QString shown = m_chars;
    for (int i = 0; i < PositionCount(); ++i) {
        if (!isLiteral(i) && shown.at(i) == Empty)
            shown[i] = m_blankChar;
    }
    QLineEdit::setText(shown);
    setCursorPosition(cursor);
}

// Puts the digits one by one from the cursor, over the selection if there is one, skipping literals.
// False when a digit found no place left.
bool TMaskEdit::placeDigits(const QString& digits)
{
    int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    if (digits.isEmpty() || digitSlotFrom(pos) == PositionCount())
        return digits.isEmpty();
    if (hasSelectedText())
        blank(pos, pos + selectionLength());
    m_edited = true;
    for (const QChar d : digits) {
        pos = digitSlotFrom(pos);
        if (pos == PositionCount()) {
            render(pos);
            return false;
        }
        m_chars[pos++] = d;
    }
    render(digitSlotFrom(pos));
    return true;
}

// A literal typed where it stands is passed over, also right after typing has skipped it, since
// it is already there.
bool TMaskEdit::stepOverLiteral(const QString& typed)
{
    const int pos = cursorPosition();
    if (typed.size() != 1 || hasSelectedText())
        return false;
    if (pos < PositionCount() && isLiteral(pos) && m_chars.at(pos) == typed.at(0)) {
        setCursorPosition(pos + 1);
        return true;
    }
    return pos > 0 && isLiteral(pos - 1) && m_chars.at(pos - 1) == typed.at(0);
}

void TMaskEdit::blank(int from, int to)
{
    for (int i = from; i < to && i < PositionCount(); ++i) {
        if (!isLiteral(i))
            m_chars[i] = Empty;
    }
    m_edited = true;
}

void TMaskEdit::eraseSelection()
{
    const int from = selectionStart();
    blank(from, from + selectionLength());
    render(from);
}

void TMaskEdit::eraseBackward()
{
    if (hasSelectedText())
        return eraseSelection();
    int pos = cursorPosition() - 1;
    while (pos >= 0 && isLiteral(pos))
        --pos;
    if (pos < 0)
        return;
    blank(pos, pos + 1);
    render(pos);
}

void TMaskEdit::eraseForward()
{
    if (hasSelectedText())
        return eraseSelection();
    const int cursor = cursorPosition();
    const int pos = digitSlotFrom(cursor);
    if (pos == PositionCount())
        return;
    blank(pos, pos + 1);
    render(cursor);
}

void TMaskEdit::pasteDigits()
{
    // Copying the field brings literals and blank marks along; only the digits are meant.
    QString digits;
    for (const QChar c : QGuiApplication::clipboard()->text()) {
        if (IsDigit(c))
            digits.append(c);
    }
    if (digits.isEmpty() || !placeDigits(digits))
        AppDialogs().Beep();
}

void TMaskEdit::abandonChanges()
{
    m_chars = m_saved;
    m_edited = false;
    render(0);
}

void TMaskEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!canLeave() && SwitchesPage(event)) {
        refuseLeaving();
    } else if (event->matches(QKeySequence::Paste) ||
               (key == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier)) {
        pasteDigits();
    } else if (event->matches(QKeySequence::Cut)) {
        if (hasSelectedText()) {
            copy();
            eraseSelection();
        }
    } else if (IsMoveOrSelect(event) || key == Qt::Key_Return || key == Qt::Key_Enter) {
        QLineEdit::keyPressEvent(event);
        return;
    } else if (key == Qt::Key_Escape) {
        // Unedited, the key is the window's (a dialog closes on it).
        if (!m_edited) {
            event->ignore();
            return;
        }
        abandonChanges();
    } else if (key == Qt::Key_Backspace) {
        eraseBackward();
    } else if (key == Qt::Key_Delete) {
        eraseForward();
    } else if (IsTyping(event)) {
        const QString typed = event->text();
        if (!stepOverLiteral(typed) &&
            (!std::all_of(typed.begin(), typed.end(), IsDigit) || !placeDigits(typed)))
            AppDialogs().Beep();
    } else {
        // Undo, redo, word deletion and the like would edit past the positions.
        event->ignore();
        return;
    }
    event->accept();
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Composing is no use for digits; what the input method commits counts as typed.
    const QString typed = event->commitString();
    if (!typed.isEmpty() && !stepOverLiteral(typed) &&
        (!std::all_of(typed.begin(), typed.end(), IsDigit) || !placeDigits(typed)))
        AppDialogs().Beep();
    event->accept();
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button would paste the X11 selection as it is.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

QMenu* TMaskEdit::createContextMenu()
{
    // Worded as a plain line edit's menu, so Qt's own translation names the actions.
    const auto text = [](const char* source, QKeySequence::StandardKey key) {
        return QCoreApplication::translate("QLineEdit", source) + QLatin1Char('\t') +
               QKeySequence(key).toString(QKeySequence::NativeText);
    };
    auto* menu = new QMenu(this);
    QAction* copyAction = menu->addAction(text("&Copy", QKeySequence::Copy));
    copyAction->setEnabled(hasSelectedText());
    connect(copyAction, &QAction::triggered, this, &QLineEdit::copy);
    connect(menu->addAction(text("&Paste", QKeySequence::Paste)), &QAction::triggered, this,
            &TMaskEdit::pasteDigits);
    menu->addSeparator();
    connect(menu->addAction(text("Select All", QKeySequence::SelectAll)), &QAction::triggered, this,
            &QLineEdit::selectAll);
    return menu;
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
}

void TMaskEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    watchPresses(true);
    // Coming back from another window, a popup or a refused leave continues the same edit.
    const Qt::FocusReason reason = event->reason();
    if (m_takingBack || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    m_saved = m_chars;
    m_edited = false;
}

void TMaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (canLeave()) {
        watchPresses(false);
        return;
    }
    // Tab and clicks are stopped before the focus moves; anything else is undone once it is over.
    if (!m_reclaimPending) {
        m_reclaimPending = true;
        QTimer::singleShot(0, this, &TMaskEdit::reclaimFocus);
    }
}

bool TMaskEdit::focusNextPrevChild(bool next)
{
    if (canLeave())
        return QLineEdit::focusNextPrevChild(next);
    refuseLeaving();
    return true;
}

bool TMaskEdit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The wheel over the tab row would turn the page; elsewhere it is no use while stuck here.
    if (type == QEvent::Wheel && !canLeave() && watched->isWidgetType()) {
        const auto* w = static_cast<const QWidget*>(watched);
        if (w->window() == window() && w != this && !isAncestorOf(w)) {
            event->accept();
            return true;
        }
    }
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && !canLeave()) {
        const QWidget* target = pressTarget(watched, static_cast<const QMouseEvent*>(event));
        if (target && target != this && !isAncestorOf(target) && PressLeaves(target)) {
            // Swallowed, so a button under the mouse is not clicked either.
            event->accept();
            takeFocusBack();
            refuseLeaving();
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

// The widget of this window a press is for, if it is for this window at all. A real press reaches
// the window first; a press sent straight to a widget has already moved the focus when it gets here.
QWidget* TMaskEdit::pressTarget(QObject* watched, const QMouseEvent* event) const
{
    QWidget* top = window();
    if (watched->isWidgetType()) {
        QWidget* w = static_cast<QWidget*>(watched);
        return w->window() == top ? w : nullptr;
    }
    if (watched != top->windowHandle())
        return nullptr;
    QWidget* child = top->childAt(event->position().toPoint());
    return child ? child : top;
}

void TMaskEdit::refuseLeaving()
{
    AppDialogs().Beep();
    setCursorPosition(firstMissing());
    ReportError(QStringLiteral("Invalid input value.  Use escape key to abandon changes"));
}

void TMaskEdit::takeFocusBack()
{
    m_reclaimPending = false;
    if (hasFocus())
        return;
    m_takingBack = true;
    setFocus(Qt::OtherFocusReason);
    m_takingBack = false;
}

void TMaskEdit::reclaimFocus()
{
    if (!m_reclaimPending)
        return;
    m_reclaimPending = false;
    if (hasFocus())
        return;
    if (canLeave() || !isVisible() || !isEnabled()) {
        watchPresses(false);
        return;
    }
    takeFocusBack();
    refuseLeaving();
}

void TMaskEdit::watchPresses(bool on)
{
    if (on == m_watching)
        return;
    m_watching = on;
    if (!qApp)
        return;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}
