#pragma once

#include "RecordingDialogs.h"

#include <QTabWidget>
#include <QTest>

// Brings forward the page of the main window that holds w: controls on hidden pages can be
// neither clicked nor typed into.
inline void ShowPageOf(QWidget* form, QWidget* w)
{
    auto* pages = findNamed<QTabWidget>(form, "PageControl1");
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(w))
            pages->setCurrentIndex(i);
}

// Clicks a named control of the main window in its middle, its page brought forward first.
inline void ClickOnPage(QWidget* form, const char* name)
{
    QWidget* w = findNamed<QWidget>(form, name);
    ShowPageOf(form, w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}
