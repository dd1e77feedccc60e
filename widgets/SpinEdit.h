#pragma once

#include <QAbstractSpinBox>

#include <optional>

// The integer field with up and down buttons. The user may leave any mix of digits, signs and
// decimal marks in it; the value is read from the text whenever it is asked for, and the text is
// only put right when the field is left with a number outside the range.
class TSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The text read as a whole number, or the minimum when it is not one. Not clamped to the
    // range, only to what an int holds.
    int value() const;
    void setValue(int value);
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // Any change of the text, typed or set by the program.
    void textChanged(const QString& text);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The text as a whole number of any length, saturated at 64 bits; none when it is not one.
    std::optional<qint64> number() const;
    int bounded(qint64 value) const;

    // Unbounded until the program gives a range.
    int m_minimum;
    int m_maximum;
};
