#include "DisplayModelPlot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor NewColor(30, 90, 210);
const QColor ShownColor(0, 0, 0);
const QColor BlinkColor(255, 205, 205);
const QColor GridColor(222, 222, 222);

// 1, 2 or 5 times a power of ten, at least `least`, so that span is cut into at most `count` parts.
double TickStep(double span, double count, double least)
{
    const double raw = span / std::max(count, 1.0);
    if (raw <= least)
        return least;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

QString Number(double value)
{
    return QString::number(qint64(std::llround(value)));
}

} // namespace

TDisplayModelPlot::TDisplayModelPlot(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TDisplayModelPlot::setRun(std::vector<TModelUpdate> run)
{
    m_run = std::move(run);
    update();
}

QSize TDisplayModelPlot::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 46, line * 22};
}

QSize TDisplayModelPlot::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 24, line * 12};
}

void TDisplayModelPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetricsF fm(font());
    const double line = fm.height();
    const double gap = std::ceil(line / 3);
    if (m_run.empty())
        return;

    // The values' range, widened to whole ticks.
    std::int64_t low = m_run.front().New;
    std::int64_t high = low;
    for (const TModelUpdate& u : m_run) {
        low = std::min({low, u.New, u.Shown});
        high = std::max({high, u.New, u.Shown});
    }
    if (low == high) {
        --low;
        ++high;
    }
    const double top = line + 2 * gap;
    const double bottom = height() - 2 * line - 2 * gap;
    const double valueStep = TickStep(double(high - low), (bottom - top) / (2 * line), 1);
    const double lo = std::floor(double(low) / valueStep) * valueStep;
    const double hi = std::ceil(double(high) / valueStep) * valueStep;

    double labelWidth = 0;
    for (double v = lo; v <= hi + valueStep / 2; v += valueStep)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(Number(v)));
    const QRectF area(QPointF(labelWidth + 2 * gap, top), QPointF(width() - 2 * gap - line, bottom));
    const double n = double(m_run.size());
    const double column = area.width() / n;
    const auto xLeft = [&](std::size_t i) { return area.left() + double(i) * column; };
    const auto y = [&](double v) { return area.bottom() - (v - lo) / (hi - lo) * area.height(); };

    // Blinking updates shaded, then the grid over them.
    for (std::size_t i = 0; i < m_run.size(); ++i)
        if (m_run[i].Blinking)
            p.fillRect(QRectF(xLeft(i), area.top(), column, area.height()), BlinkColor);
    p.setPen(QPen(GridColor, 0));
    for (double v = lo; v <= hi + valueStep / 2; v += valueStep)
        p.drawLine(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)));
    const double updateStep =
        TickStep(n, area.width() / (fm.horizontalAdvance(QStringLiteral("0000")) + line), 1);

    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(area);
    for (double v = lo; v <= hi + valueStep / 2; v += valueStep)
        p.drawText(QRectF(0, y(v) - line / 2, labelWidth + gap, line), Qt::AlignRight | Qt::AlignVCenter,
                   Number(v));
    // Updates are counted from 1; the ticks stand at the middle of their column.
    for (double u = updateStep; u <= n; u += updateStep) {
        const double x = xLeft(std::size_t(u) - 1) + column / 2;
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + gap));
        p.drawText(QRectF(x - 2 * line, area.bottom() + gap, 4 * line, line), Qt::AlignHCenter | Qt::AlignTop,
                   Number(u));
    }
    p.drawText(QRectF(area.left(), area.bottom() + gap + line, area.width(), line + gap),
               Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("обновления"));
    p.drawText(QRectF(0, 0, width(), line + gap), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("на индикаторе"));

    p.setRenderHint(QPainter::Antialiasing);
    const double dot = std::max(1.5, line / 6);
    p.setPen(Qt::NoPen);
    p.setBrush(NewColor);
    for (std::size_t i = 0; i < m_run.size(); ++i)
        p.drawEllipse(QPointF(xLeft(i) + column / 2, y(double(m_run[i].New))), dot, dot);

    QPainterPath shown;
    shown.moveTo(xLeft(0), y(double(m_run[0].Shown)));
    for (std::size_t i = 0; i < m_run.size(); ++i) {
        shown.lineTo(xLeft(i + 1), y(double(m_run[i].Shown)));
        if (i + 1 < m_run.size())
            shown.lineTo(xLeft(i + 1), y(double(m_run[i + 1].Shown)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ShownColor, std::max(1.5, line / 7), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(shown);

    // The key, right-aligned in the top line: a dot, a line and a shaded box, each with its word.
    const QString words[] = {QStringLiteral("New — значение формулы"), QStringLiteral("показание"),
                             QStringLiteral("мигает")};
    double x = width() - gap;
    const double mid = (line + gap) / 2;
    for (int i = 2; i >= 0; --i) {
        const double w = fm.horizontalAdvance(words[i]);
        x -= w;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(x, 0, w, line + gap), Qt::AlignLeft | Qt::AlignVCenter, words[i]);
        x -= gap + line;
        const QRectF mark(x, mid - line / 2, line, line);
        if (i == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(NewColor);
            p.drawEllipse(mark.center(), dot, dot);
        } else if (i == 1) {
            p.setPen(QPen(ShownColor, std::max(1.5, line / 7)));
            p.drawLine(QPointF(mark.left(), mid), QPointF(mark.right(), mid));
        } else {
            p.fillRect(mark.adjusted(0, line / 6, 0, -line / 6), BlinkColor);
        }
        p.setBrush(Qt::NoBrush);
        x -= 2 * line;
    }
}
