#pragma once

// The captions of a window that do not fit their widgets: every label as large as its text and
// inside its parent, every button's and switch's caption within it, every group box's title
// within its frame and every tab's text within the room its style leaves it. Named after the
// widget (a tab after its bar and text), so a failure says which.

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

// Only what is shown with `window`, or all of it when `shownOnly` is false (the pages of a tab
// widget the user has not opened).
inline QStringList CutCaptions(QWidget* window, bool shownOnly = true)
{
    QStringList cut;
    const auto named = [](const QWidget* w, const QString& text) {
        return (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName()) +
               QStringLiteral(" \"") + text + QLatin1Char('"');
    };
    const auto skipped = [&](const QWidget* w) {
        return w->window() != window || (shownOnly ? !w->isVisibleTo(window) : w->isHidden());
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->objectName().isEmpty() || skipped(label))
            continue; // unnamed: the text inside a cell panel
        const QSize need = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                             : label->sizeHint();
        if (label->width() < need.width() || label->height() < need.height() ||
            !label->parentWidget()->rect().contains(label->geometry()))
            cut << named(label, label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (skipped(button))
            continue; // the tab row's scroll arrows, never shown
        const int text =
            button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width(); // "&" not drawn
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
        if ((!button->text().isEmpty() && text > room) ||
            !button->parentWidget()->rect().contains(button->geometry()))
            cut << named(button, button->text());
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (skipped(group) || group->title().isEmpty())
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
            cut << named(group, group->title());
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (skipped(bar))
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
                cut << named(bar->parentWidget(), option.text);
        }
    }
    return cut;
}
