#pragma once

#include <QProxyStyle>

// Radio buttons whose caption sits closer to the circle, so that two of them side by side in a
// tight row leave a visible gap between the first caption and the second circle.
class TCompactRadioStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
