#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

// The controls of a window whose text is cut off: a named label smaller than its text or reaching
// out of its parent; a button or switch whose caption is wider than its room, or taller than the
// button; any of them out of its parent. Controls hidden themselves (a refusal's label, a tab
// row's scroll arrows) and those of other windows opened from this one are left out. One line
// each: the control's name and what is cut.
inline QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    const auto leftOut = [window](const QWidget* w) { return w->isHidden() || w->window() != window; };
    const auto outOfParent = [](const QWidget* w) {
        return !w->parentWidget()->rect().contains(w->geometry());
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->objectName().isEmpty() || leftOut(label))
            continue; // unnamed: the text inside a cell panel
        const QSize need = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                             : label->sizeHint();
        if (label->width() < need.width() || label->height() < need.height())
            cut << label->objectName() + QStringLiteral(": text");
        if (outOfParent(label))
            cut << label->objectName() + QStringLiteral(": out of its parent");
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (leftOut(button))
            continue;
        const bool push = qobject_cast<QPushButton*>(button);
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        // A switch's caption follows its box.
        const int room = push ? button->width() - 6 : button->width() - button->height();
        if (!button->text().isEmpty() && (text > room || button->fontMetrics().height() > button->height()))
            cut << button->objectName() + QStringLiteral(": caption");
        if (outOfParent(button))
            cut << button->objectName() + QStringLiteral(": out of its parent");
    }
    return cut;
}
