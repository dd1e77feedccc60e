#pragma once

#include <QKeyEvent>

// Whether a key press types its text. With Ctrl alone or Meta it is a command such as Ctrl+V;
// Ctrl+Alt is AltGr on some keyboards. Control characters (Backspace) are commands as well.
inline bool IsTyping(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::MetaModifier)
        return false;
    return !(mods & Qt::ControlModifier) || (mods & Qt::AltModifier);
}
