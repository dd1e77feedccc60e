#pragma once

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

// Tabs as narrow as their texts allow, so that the four tabs leave room for the button that
// sits at the right end of the tab row.
class TCompactTabStyle : public QProxyStyle
{
public:
    TCompactTabStyle() : QProxyStyle(InnermostStyle()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    // A desktop's own proxy style (qt6ct's) as our base sizes a tab with our spacing but lays
    // its text out with the plain style's, cutting both ends of every caption; the style it
    // wraps is taken instead.
    static QStyle* InnermostStyle()
    {
        const QStyle* style = QApplication::style();
        while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
            style = proxy->baseStyle();
        return style ? QStyleFactory::create(style->name()) : nullptr;
    }
};
