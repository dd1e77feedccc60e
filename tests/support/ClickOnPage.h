#pragma once

#include "RecordingDialogs.h"

#include <QTabWidget>
#include <QTest>

// Clicks a named control of the main window in its middle. Controls on hidden pages cannot be
// clicked, so their page is brought forward first.
inline void ClickOnPage(QWidget* form, const char* name)
{
    QWidget* w = findNamed<QWidget>(form, name);
    auto* pages = findNamed<QTabWidget>(form, "PageControl1");
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(w))
            pages->setCurrentIndex(i);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}
