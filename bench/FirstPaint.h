#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

// Quits the event loop once the window's first frame has been painted, so a whole-process
// timing covers start-up, building the window and its first paint, and nothing after.
class TQuitAfterFirstPaint : public QObject
{
public:
    explicit TQuitAfterFirstPaint(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};
