/*
 * Finds text colours that stand out from their background and keeps a widget's warning text in
 * such a colour. A wanted colour is tested against the background and two shades of it, and its
 * lightness is moved in small steps until it passes on all three. Whether a widget shows a warning
 * is kept in a dynamic property on the widget itself; an event filter reads it again at each
 * palette change and recolours the text.
 */
#include "ReadableColor.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr double ReadableRatio = 4.5;
const char* const WarningProperty = "marvestoWarning";

// Undoes the sRGB curve of a channel from 0 to 1, since the luminance weights hold for linear
// light only: 0.5 becomes about 0.214.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

const QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

void ApplyWarning(QWidget* widget)
{
    const bool warning = widget->property(WarningProperty).toBool();
    const QWidget* parent = widget->parentWidget();
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : Groups) {
        // The parent's palette gives the ordinary colour, because the widget's own may still hold
        // the red set earlier.
        const QColor natural = parent ? parent->palette().color(group, widget->foregroundRole())
                                      : QPalette().color(group, widget->foregroundRole());
        const QColor wanted =
            warning ? WarningColor(palette.color(group, widget->backgroundRole())) : natural;
        palette.setColor(group, widget->foregroundRole(), wanted);
    }
    // Setting the same colours again would only send another palette change.
    if (palette != widget->palette())
        widget->setPalette(palette);
}

// Chooses the red again when the palette around a warning changes.
class TWarningFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange && watched->isWidgetType())
            ApplyWarning(static_cast<QWidget*>(watched));
        // The event goes on to the widget, which must still handle its palette change.
        return false;
    }
};

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // With the brighter colour on top, the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background)
{
    // Styles shade panes a little off the window colour (Fusion's tab pages are a quarter
    // lighter), so the text must read on those shades too.
    const QColor grounds[] = {background, background.lighter(130), background.darker(130)};
    const auto readable = [&](const QColor& c) {
        return std::all_of(std::begin(grounds), std::end(grounds),
                           [&](const QColor& g) { return ContrastRatio(c, g) >= ReadableRatio; });
    };
    if (readable(wanted))
        return wanted;
    // Towards whichever end, white or black, stands further from the background.
    const bool lighter = ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
    const QColor hsl = wanted.toHsl();
    const double from = hsl.lightnessF();
    const double to = lighter ? 1.0 : 0.0;
    constexpr int Steps = 100;
    // Step 0 would be the wanted colour, which has already failed. Dark red 0x800000 has a
    // lightness of about 0.25, so on a dark ground step 10 tries about 0.33.
    for (int i = 1; i <= Steps; ++i) {
        const QColor c =
            QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(from + (to - from) * i / Steps))
                .toRgb();
        if (readable(c))
            return c;
    }
    // Reached when even the end of the scale fails on one of the grounds: on mid grey 128 black
    // has about 5.3 : 1, but only about 3.4 : 1 on the darker shade.
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

QColor WarningColor(const QColor& background)
{
    return ReadableOn(QColor(0x80, 0x00, 0x00), background);
}

void ShowAsWarning(QWidget* widget, bool warning)
{
    // The property is invalid only before the first call, so repeated calls add no second filter;
    // the widget owns the one it gets.
    if (!widget->property(WarningProperty).isValid())
        widget->installEventFilter(new TWarningFollower(widget));
    widget->setProperty(WarningProperty, warning);
    ApplyWarning(widget);
}
