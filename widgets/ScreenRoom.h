#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// However small the screen and large the scale, a window opens wholly on the screen's available
// area: sized within it and placed so that its frame, title bar included, is inside it.

// The frame the window manager puts around `window`: its own once shown, else that of a window of
// the program already shown, else a usual title bar and border.
QMargins FrameMargins(const QWidget* window);

// The available area of the screen `window` opens on: its parent's, else its own.
QRect AvailableArea(const QWidget* window);

// The room that area leaves inside the frame.
QSize RoomOnScreen(const QWidget* window);

// `wanted` within that room; never below the window's least size.
QSize FittedToScreen(const QWidget* window, QSize wanted);

// The top left of the window's inside (what QWidget::geometry() gives) that keeps its frame in the
// available area, as near to `wanted` as it can.
QPoint KeptOnScreen(const QWidget* window, QPoint wanted);
