#include "WholePixelStyle.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtMath>

#include <cmath>

namespace {

bool FractionalScale(const QTransform& device)
{
    return device.type() == QTransform::TxScale &&
           (device.m11() != std::round(device.m11()) || device.m22() != std::round(device.m22()));
}

// Draws with the painter mapping `rect` onto the device pixels its corners round to, the ones the
// control's clip holds, instead of onto fractional ones. A line edit's or a spin box's frame is also
// clipped, inside the style, to its border rounded to logical pixels, where its right and bottom
// edges vanish; drawn as for no widget, it comes whole at 100 % and is stretched.
template <typename Draw>
void OnWholePixels(QPainter* painter, const QRect& rect, const QWidget* widget, bool clippedFrame, Draw draw)
{
    const QTransform device = painter->deviceTransform();
    if (!FractionalScale(device) || rect.isEmpty()) {
        draw(widget);
        return;
    }
    const QRectF exact = device.mapRect(QRectF(rect));
    const QRectF whole(QPointF(std::round(exact.left()), std::round(exact.top())),
                       QPointF(std::round(exact.right()), std::round(exact.bottom())));
    const QTransform onto =
        QTransform::fromTranslate(-rect.x(), -rect.y()) *
        QTransform::fromScale(whole.width() / rect.width(), whole.height() / rect.height()) *
        QTransform::fromTranslate(whole.x(), whole.y());
    painter->save();
    // deviceTransform() is the world transform followed by the device's own; keep the latter.
    painter->setWorldTransform(onto * device.inverted() * painter->worldTransform());
    draw(clippedFrame ? nullptr : widget);
    painter->restore();
}

} // namespace

void TWholePixelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    switch (element) {
    case PE_PanelLineEdit:
    case PE_FrameLineEdit:
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_FrameButtonBevel:
        OnWholePixels(painter, option->rect, widget, element == PE_FrameLineEdit,
                      [&](const QWidget* w) { QProxyStyle::drawPrimitive(element, option, painter, w); });
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void TWholePixelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButton && button) {
        // As the base style does, but with the label's room asked of this style: the base
        // asks itself.
        proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
        QStyleOptionButton label = *button;
        label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
        proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = proxy()->subElementRect(SE_PushButtonFocusRect, button, widget);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    } else if (element == CE_PushButtonBevel) {
        OnWholePixels(painter, option->rect, widget, false,
                      [&](const QWidget* w) { QProxyStyle::drawControl(element, option, painter, w); });
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void TWholePixelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    // A spin box's or a combo box's frame and arrows; their text is a line edit of its own. A spin
    // box's frame is clipped as a line edit's; its arrows are not, and stay sharp.
    if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        spin && control == CC_SpinBox) {
        QStyleOptionSpinBox part = *spin;
        part.subControls = spin->subControls & SC_SpinBoxFrame;
        OnWholePixels(painter, option->rect, widget, true,
                      [&](const QWidget* w) { QProxyStyle::drawComplexControl(control, &part, painter, w); });
        part.subControls = spin->subControls & ~SC_SpinBoxFrame;
        OnWholePixels(painter, option->rect, widget, false,
                      [&](const QWidget* w) { QProxyStyle::drawComplexControl(control, &part, painter, w); });
    } else if (control == CC_ComboBox) {
        OnWholePixels(painter, option->rect, widget, false, [&](const QWidget* w) {
            QProxyStyle::drawComplexControl(control, option, painter, w);
        });
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

QRect TWholePixelStyle::subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_PushButtonContents ||
        rect.height() >= qCeil(QFontMetricsF(option->fontMetrics).height()) + 2)
        return rect;
    // All the frame holds: the theme's margins are alike above and below, so the text stays centred
    // where it was.
    const int frame = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
    return QRect(rect.left(), option->rect.top() + frame, rect.width(), option->rect.height() - 2 * frame);
}

void UseWholePixelFrames()
{
    const QStyle* style = QApplication::style();
    if (!style || style->name().compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) != 0)
        return;
    QApplication::setStyle(new TWholePixelStyle(QStyleFactory::create(style->name())));
}
