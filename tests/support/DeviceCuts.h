#pragma once

#include <QAbstractSpinBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <cstdlib>

// What rounding to device pixels cuts off a window at a fractional scale, as a picture of it shows:
// a field's, a spin box's or a button's frame whose edge is missing, and a button's text taller than
// the room its style clips it to. A control paints the device pixels its rectangle's corners round
// to; each side of its frame must differ there, along the middle of the side, from what lies just
// outside it, as the Windows theme's grey frame lines do (Fusion's softer spin box frame does not
// stand out enough for this). One line each: the control's name and what is cut.
inline QStringList CutAtDevicePixels(QWidget* window)
{
    QStringList cut;
    const QImage picture = window->grab().toImage();
    const qreal dpr = picture.devicePixelRatio();
    const int depth = int(std::ceil(dpr)); // a logical pixel's width in device pixels
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) >=
               96;
    };
    // Whether the side drawn `inward` (one step into the control) from the line `edge` shows.
    const auto sideShows = [&](QPoint from, QPoint along, QPoint inward, int length) {
        int shown = 0, looked = 0;
        for (int i = length / 4; i < length - length / 4; ++i) {
            const QPoint edge = from + along * i;
            const QPoint outside = edge - inward;
            if (!picture.rect().contains(outside))
                return true; // at the picture's border: nothing to tell it from
            ++looked;
            for (int d = 0; d < depth; ++d)
                if (differs(picture.pixel(edge + inward * d), picture.pixel(outside))) {
                    ++shown;
                    break;
                }
        }
        return shown * 4 >= looked * 3;
    };
    const auto named = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
    };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisible())
            continue;
        const auto* edit = qobject_cast<QLineEdit*>(control);
        const auto* spin = qobject_cast<QAbstractSpinBox*>(control);
        const auto* button = qobject_cast<QPushButton*>(control);
        const bool framed =
            (edit && edit->hasFrame() && !qobject_cast<QAbstractSpinBox*>(control->parentWidget())) ||
            (spin && spin->hasFrame()) || (button && !button->isFlat());
        if (!framed)
            continue;
        const QRectF exact(QPointF(control->mapTo(window, QPoint(0, 0))) * dpr,
                           QSizeF(control->size()) * dpr);
        const int left = qRound(exact.left()), top = qRound(exact.top());
        const int right = qRound(exact.right()) - 1, bottom = qRound(exact.bottom()) - 1;
        const int width = right - left + 1, height = bottom - top + 1;
        QStringList lost;
        if (!sideShows({left, top}, {0, 1}, {1, 0}, height))
            lost << QStringLiteral("left");
        if (!sideShows({left, top}, {1, 0}, {0, 1}, width))
            lost << QStringLiteral("top");
        if (!sideShows({right, top}, {0, 1}, {-1, 0}, height))
            lost << QStringLiteral("right");
        if (!sideShows({left, bottom}, {1, 0}, {0, -1}, width))
            lost << QStringLiteral("bottom");
        if (!lost.isEmpty())
            cut << named(control) + QStringLiteral(": no ") + lost.join(QLatin1Char('/')) +
                       QStringLiteral(" edge");
        if (!button || button->text().isEmpty())
            continue;
        // The label is centred on the line's height in the room the style gives it, and clipped there.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetricsF metrics(button->font(), button);
        const QRectF ink = metrics.tightBoundingRect(button->text());
        const qreal baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
        // Half a device pixel either way is the text's own rounding.
        if ((baseline + ink.top()) * dpr < room.top() * dpr - 0.5 ||
            (baseline + ink.bottom()) * dpr > (room.top() + room.height()) * dpr + 0.5)
            cut << named(control) + QStringLiteral(" \"") + button->text() + QStringLiteral("\": text");
    }
    return cut;
}
