#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>

// The controls of a window whose text is cut off: a named label smaller than its text or reaching
// out of its parent; a button or switch whose caption is wider than its room, or taller than the
// button; a group box's title outside its box; a tab's text wider than the room its style leaves
// it; any of them out of its parent. Controls hidden themselves (a refusal's label, a tab row's
// scroll arrows), with `shownOnly` also those on pages not shown, and those of other windows
// opened from this one are left out. One line each: the control's name and what is cut.
inline QStringList CutTexts(QWidget* window, bool shownOnly = false)
{
    QStringList cut;
    const auto leftOut = [window, shownOnly](const QWidget* w) {
        return w->window() != window || (shownOnly ? !w->isVisibleTo(window) : w->isHidden());
    };
    const auto outOfParent = [](const QWidget* w) {
        return !w->parentWidget()->rect().contains(w->geometry());
    };
    const auto named = [](const QWidget* w, const QString& text) {
        return (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName()) +
               QStringLiteral(" \"") + text + QLatin1Char('"');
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
        const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width(); // no "&"
        int room = button->width() - 6;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            // A switch's caption follows its box, as wide as its style draws it.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const auto element = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
                                                                  : QStyle::SE_RadioButtonContents;
            room = button->style()->subElementRect(element, &option, button).width() - 2;
        }
        if (!button->text().isEmpty() && (text > room || button->fontMetrics().height() > button->height()))
            cut << named(button, button->text()) + QStringLiteral(": caption");
        if (outOfParent(button))
            cut << named(button, button->text()) + QStringLiteral(": out of its parent");
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (leftOut(group) || group->title().isEmpty())
            continue;
        // Where the style puts the title, bold under some, sized to the text: inside the box.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.lineWidth = 1;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (!group->rect().contains(title))
            cut << named(group, group->title()) + QStringLiteral(": title");
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (leftOut(bar))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            // Laid out as the bar's style lays out the text it paints.
            QStyleOptionTab option;
            option.initFrom(bar);
            option.shape = bar->shape();
            option.text = bar->tabText(i);
            option.rect = bar->tabRect(i);
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            if (bar->fontMetrics().horizontalAdvance(option.text) > room.width() ||
                !bar->rect().contains(option.rect))
                cut << named(bar->parentWidget(), option.text) + QStringLiteral(": tab");
        }
    }
    return cut;
}
