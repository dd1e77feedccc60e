#pragma once

#include <QMouseEvent>
#include <QRect>

// A click is a press and a release of the left button over the same control.
class TClickDetector
{
public:
    void Press(const QMouseEvent* event) { m_pressed = event->button() == Qt::LeftButton; }
    // True when this release completes a click inside area.
    bool Release(const QMouseEvent* event, const QRect& area)
    {
        const bool click =
            m_pressed && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
};
