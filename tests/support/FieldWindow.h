/*
 * Stacks a field of the given type over a second focusable widget, then shows the window and
 * reports whether the field really took the keyboard focus.
 */
#pragma once

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A window holding one field and one button to move the focus to.
template <typename Field> struct TFieldWindow
{
    QWidget window;
    Field* field;
    QPushButton* other;

    TFieldWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        field = new Field(&window);
        other = new QPushButton(QStringLiteral("Other"), &window);
        layout->addWidget(field);
        layout->addWidget(other);
    }

    bool showFocused()
    {
        window.show();
        window.activateWindow();
        // A widget has the focus only in the active window, so hasFocus would be false before
        // this.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field->setFocus();
        return field->hasFocus();
    }
};
