#pragma once

#include <QProxyStyle>

// Tabs as narrow as their texts allow, so that the four tabs leave room for the button that
// sits at the right end of the tab row.
class TCompactTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
