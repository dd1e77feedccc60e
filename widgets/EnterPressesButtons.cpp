/*
 * One event filter, shared by the push buttons of a window, turns an unmodified Enter or Return
 * into a click before the button sees the key.
 */
#include "EnterPressesButtons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

class TEnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad carries KeypadModifier, so that bit is ignored; Ctrl+Enter still
        // passes through.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // Safe as a static cast only while the filter is installed on nothing but push buttons.
        auto* button = static_cast<QPushButton*>(watched);
        if (button->autoDefault() || button->isDefault())
            return false;
        // Held down, the key presses once.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void LetEnterPressButtons(QWidget* window)
{
    auto* filter = new TEnterPresses(window);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(filter);
}
