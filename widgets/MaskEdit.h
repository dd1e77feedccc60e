#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>

class QMenu;

// A field of fixed positions: required ("0") and optional ("9") digits around literal characters,
// which always shows every position. Qt's own input mask reads the mask letters the other way round
// and drops empty positions from the text, so the positions are kept here and only drawn by the
// line edit. Once edited, the field cannot be left while a required digit is missing.
class TMaskEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);
    ~TMaskEdit() override;

    // E.g. "!0\\,099;1;_": "!" aligns set texts to the right, "\\x" is a literal x, ";1" keeps
    // the literals in the read text (";0" leaves them out), ";_" draws an empty position.
    void setEditMask(const QString& mask);
    QString editMask() const { return m_mask; }

    // Every position, an empty one as a blank. QLineEdit::text() is what is drawn: an empty
    // position as the blank character ("_").
    QString MaskedText() const;
    // Takes a text laid out like MaskedText(); resets the edited state.
    void SetMaskedText(const QString& text);
    // Edited since the focus came in or since the program last set the text.
    bool IsEdited() const { return m_edited; }
    // The right-click menu: copy, paste of the digits, select all. The caller owns it.
    QMenu* createContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TSlot
    {
        Required,
        Optional,
        Literal
    };

    bool isLiteral(int pos) const { return m_slots.at(pos) == TSlot::Literal; }
    int PositionCount() const { return int(m_slots.size()); }
    int digitSlotFrom(int pos) const;
    int firstMissing() const;
    bool canLeave() const { return !m_edited || firstMissing() == PositionCount(); }

    void render(int cursor);
    bool placeDigits(const QString& digits);
    bool stepOverLiteral(const QString& typed);
    void blank(int from, int to);
    void eraseSelection();
    void eraseBackward();
    void eraseForward();
    void pasteDigits();
    void abandonChanges();

    void refuseLeaving();
    void takeFocusBack();
    void reclaimFocus();
    void watchPresses(bool on);
    QWidget* pressTarget(QObject* watched, const QMouseEvent* event) const;

    QString m_mask;
    QList<TSlot> m_slots;
    QString m_chars; // one per position: the digit, a blank when empty, the literal itself
    QString m_saved; // what Escape goes back to
    QChar m_blankChar = QLatin1Char('_');
    bool m_rightAligned = false;
    bool m_keepLiterals = true;
    bool m_edited = false;
    bool m_watching = false;
    bool m_takingBack = false;
    bool m_reclaimPending = false;
};
