/*
 * Runs a widget's own paint code against a paint device that draws nothing and keeps only its
 * text. One object is both the device and its engine, so the painter's state changes and text
 * calls land in the same members. Each text item is stored with the pen and transform last
 * reported, so the state update must come before the text it applies to.
 */
#pragma once

// Records every piece of text a widget paints, with the colour of the pen it is painted in and
// where it lands, so that a test can hold it against the pixels under it.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

struct TPaintedText
{
    QString text;
    QColor colour;
    QRectF rect; // in the painting widget's coordinates
};

class TTextRecorder final : public QPaintDevice, private QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones through other primitives.
    explicit TTextRecorder(const QSize& size) : QPaintEngine(QPaintEngine::AllFeatures), m_size(size) {}

    // The texts the widget itself paints, its children left out.
    static QList<TPaintedText> TextsOf(QWidget* widget)
    {
        TTextRecorder recorder(widget->size());
        // Passing empty flags drops the default DrawChildren; the empty region means the whole
        // widget.
        widget->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        return recorder.m_texts;
    }

    QPaintEngine* paintEngine() const override { return const_cast<TTextRecorder*>(this); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // 25.4 mm per inch at 96 dpi in integers: 960 pixels give 254 mm.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the parts flagged dirty are read; the others keep their last value.
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        if (item.text().trimmed().isEmpty())
            return;
        // The point is on the baseline, so the box starts one ascent higher: y 30, ascent 12,
        // descent 4 give top 18, height 16.
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        m_texts << TPaintedText{item.text(), m_pen.color(), m_transform.mapRect(box)};
    }

    QSize m_size;
    QPen m_pen;
    QTransform m_transform;
    QList<TPaintedText> m_texts;
};
