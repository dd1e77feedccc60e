#pragma once

#include <QProxyStyle>

// Windows' themed style at 125, 150 or 175 %: a control's frame comes from the theme as a picture
// in whole device pixels, put where the control's logical rectangle falls between them, so its
// last row or column lands outside the pixels the control may paint and the edge is lost. Here
// each such frame is stretched onto exactly the device pixels of its rectangle. A button's text is
// clipped to the room inside the theme's margins, less than a line in a low button (17 pixels) at
// any scale; such a button's text gets all its frame holds.
class TWholePixelStyle : public QProxyStyle
{
public:
    explicit TWholePixelStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
};

// The application's style wrapped in TWholePixelStyle where it draws such frames (Windows' own).
void UseWholePixelFrames();
