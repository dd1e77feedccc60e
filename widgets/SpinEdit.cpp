#include "SpinEdit.h"

#include "AppDialogs.h"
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

std::optional<qint64> TSpinEdit::number() const
{
    const QString t = text();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    if (ok)
        return v;
    // Too long even for 64 bits: still a number, beyond any range on the side of its sign.
    const QString trimmed = t.trimmed();
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    const QStringView digits =
        QStringView(trimmed).mid(negative || trimmed.startsWith(QLatin1Char('+')) ? 1 : 0);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

int TSpinEdit::value() const
{
    const std::optional<qint64> v = number();
    if (!v)
        return m_minimum;
    return int(std::clamp<qint64>(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
    AppDialogs().Beep();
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
        AppDialogs().Beep();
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
        const std::optional<qint64> v = number();
        if (v && *v != bounded(*v))
            setValue(bounded(*v));
    }
    QAbstractSpinBox::focusOutEvent(event);
}
