/*
 * Limits a window's size and position to the part of the screen it can use. The frame's margins
 * are taken off the available area first, because QWidget's size and geometry leave the frame out.
 * A window not yet shown has no frame to measure, so its margins come from a visible window or
 * from an estimate.
 */
#include "ScreenRoom.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QMargins FrameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

} // namespace

QMargins FrameMargins(const QWidget* window)
{
    if (window->isVisible())
        return FrameOf(window);
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (parent && parent->isVisible())
        return FrameOf(parent);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other->isVisible() && other->isWindow() && !(other->windowType() == Qt::Popup))
            return FrameOf(other);
    return {4, 30, 4, 4}; // nothing shown yet: a usual title bar and border
}

QRect AvailableArea(const QWidget* window)
{
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize RoomOnScreen(const QWidget* window)
{
    const QRect available = AvailableArea(window);
    // With no screen to measure, the size is left unlimited.
    if (available.isEmpty())
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return available.marginsRemoved(FrameMargins(window)).size();
}

QSize FittedToScreen(const QWidget* window, QSize wanted)
{
    // The minimum is applied last, so it wins over the room: 900 wanted, 800 of room and a minimum
    // of 850 give 850.
    return wanted.boundedTo(RoomOnScreen(window)).expandedTo(window->minimumSize());
}

QPoint KeptOnScreen(const QWidget* window, QPoint wanted)
{
    const QRect available = AvailableArea(window);
    if (available.isEmpty())
        return wanted;
    const QRect room = available.marginsRemoved(FrameMargins(window));
    const QSize size = window->size();
    // Where it cannot fit, its top left (and title bar) stays on the screen.
    const int x = std::max(room.left(), std::min(wanted.x(), room.right() + 1 - size.width()));
    // QRect::bottom() is the last row inside, hence the + 1: with room from 30 to 1019, a height
    // of 400 may start at 620 at the lowest.
    const int y = std::max(room.top(), std::min(wanted.y(), room.bottom() + 1 - size.height()));
    return {x, y};
}
