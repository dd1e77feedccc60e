#include "SpinEdit.h"

#include "KeyText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

bool IsNumberChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
           c == QLatin1Char('-') || QLocale::system().decimalPoint().contains(c);
}

bool IsNumberText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), IsNumberChar);
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : QAbstractSpinBox(parent), m_minimum(std::numeric_limits<int>::min()),
      m_maximum(std::numeric_limits<int>::max())
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::textChanged);
}

int TSpinEdit::value() const
{
    bool ok = false;
    const int v = text().toInt(&ok, 10);
    return ok ? v : m_minimum;
}

void TSpinEdit::setValue(int value)
{
    lineEdit()->setText(QString::number(bounded(value)));
}

void TSpinEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    const int v = value();
    if (v != bounded(v))
        setValue(v);
}

int TSpinEdit::bounded(qint64 value) const
{
    return static_cast<int>(std::clamp<qint64>(value, m_minimum, m_maximum));
}

void TSpinEdit::stepBy(int steps)
{
    setValue(bounded(qint64(value()) + steps));
}

QValidator::State TSpinEdit::validate(QString& input, int&) const
{
    // Half-typed numbers stay; only a paste or drop can bring other characters, since the program
    // writes plain numbers and typed keys are filtered before they get here.
    if (IsNumberText(input))
        return QValidator::Acceptable;
    QApplication::beep();
    return QValidator::Invalid;
}

void TSpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // The value is read from the text, so there is no bound at which a button would grey out.
    return isEnabled() && !isReadOnly() ? StepUpEnabled | StepDownEnabled : StepNone;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (IsTyping(event) && !IsNumberText(event->text()))) {
        QApplication::beep();
        event->accept();
        return;
    }
    // Only the arrow keys and the buttons step, by one; the base class would step by ten here.
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // Another window or a popup taking the focus is not leaving the field.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        const int v = value();
        if (v != bounded(v))
            setValue(v);
    }
    QAbstractSpinBox::focusOutEvent(event);
}
