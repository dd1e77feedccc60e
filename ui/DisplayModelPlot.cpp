/*
 * Paints one modelled run as a chart on white paper, sized from the font and the widget. setRuns
 * stores the runs and settings and asks for a repaint; paintEvent then works out the whole layout
 * again from them. The key is laid out first, because its height decides where the plotting area
 * starts; the value range, tick steps and label width follow, and from them come the xLeft and y
 * mappings that the later drawing shares. Layers go back to front: shading, band, grid, axes,
 * curves, jump marks and finally the key.
 */
#include "DisplayModelPlot.h"

#include "Language.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Fixed colours: the picture is a sheet of paper, not part of the palette's window.
const QColor PaperColor(255, 255, 255);
const QColor InkColor(0, 0, 0);
const QColor NewColor(30, 90, 210);
const QColor ShownColor(0, 0, 0);
const QColor AveragedColor(200, 90, 0);
const QColor BandColor(200, 235, 200);
const QColor PlainColor(175, 175, 175);
const QColor JumpColor(200, 30, 30);
const QColor BlinkColor(255, 205, 205);
const QColor GridColor(222, 222, 222);

// KeyEntries chooses which marks the key lists and DrawMark draws the sample for each, so a new
// mark needs a place in both.
enum class TMark
{
    mkDot,
    mkShown,
    mkAveraged,
    mkBand,
    mkPlain,
    mkJump,
    mkBlink
};
using enum TMark;

struct TKeyEntry
{
    TMark mark;
    QString word;
};

// 1, 2 or 5 times a power of ten, at least `least`, so that span is cut into at most `count` parts.
double TickStep(double span, double count, double least)
{
    // At least one part is assumed, so a plot too low or narrow for a single tick cannot cause a
    // division by zero or a negative step. A span of 44 with room for 5 parts gives raw 8.8 and
    // power 1; 1, 2 and 5 are too small, so the final return gives 10.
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

// Thousandths and tenths as the window's fields write them: 0,750 and 0,5 (0.750 and 0.5 in English).
QString Thousandths(int value)
{
    // The remainder is padded with zeros to three digits: 45 becomes 0,045, not 0,45.
    return QStringLiteral("%1%2%3")
        .arg(value / 1000)
        .arg(QLatin1Char(DecimalMark()))
        .arg(value % 1000, 3, 10, QLatin1Char('0'));
}

QString Tenths(int value)
{
    return QStringLiteral("%1%2%3").arg(value / 10).arg(QLatin1Char(DecimalMark())).arg(value % 10);
}

std::vector<TKeyEntry> KeyEntries(const TModelSettings& s, bool plain)
{
    // The entries follow what paintEvent can draw for these settings. The band is listed under the
    // same condition that draws it, a firmware 5 step above zero; the two conditions must change
    // together.
    std::vector<TKeyEntry> key{{mkDot, TDisplayModelPlot::tr("значение формулы")},
                               {mkShown, TDisplayModelPlot::tr("показание")}};
    if (s.Firmware == fw5) {
        key.push_back({mkAveraged, TDisplayModelPlot::tr("усреднённое")});
        if (s.StepTenths > 0)
            key.push_back({mkBand, TDisplayModelPlot::tr("полоса шага ± %1").arg(Tenths(s.StepTenths))});
        if (plain)
            key.push_back({mkPlain, TDisplayModelPlot::tr("без скругления")});
        key.push_back({mkJump, TDisplayModelPlot::tr("перепад больше %1: K %2")
                                   .arg(s.JumpThreshold)
                                   .arg(Thousandths(s.JumpK))});
    }
    key.push_back({mkBlink, TDisplayModelPlot::tr("мигает")});
    return key;
}

// Triangle standing on `base`, its tip up.
void DrawJumpMark(QPainter& p, QPointF base, double size)
{
    // size is both the width and the height. paintEvent caps it at nine tenths of a column, so
    // marks of neighbouring updates do not overlap.
    const QPointF tip[] = {base + QPointF(-size / 2, 0), base + QPointF(size / 2, 0),
                           base + QPointF(0, -size)};
    p.setPen(Qt::NoPen);
    p.setBrush(JumpColor);
    p.drawPolygon(tip, 3);
    p.setBrush(Qt::NoBrush);
}

double ShownWidth(double line)
{
    // The curves and their samples in the key share this width. A 14 pixel line gives 2; below
    // 10.5 pixels the floor of 1.5 takes over.
    return std::max(1.5, line / 7);
}

void DrawMark(QPainter& p, TMark mark, const QRectF& box, double dot, double line)
{
    // The box is one line wide and slightly taller than a line. The pen is left changed on return,
    // so the caller sets its own before drawing text.
    const double mid = box.center().y();
    switch (mark) {
    case mkDot:
        p.setPen(Qt::NoPen);
        p.setBrush(NewColor);
        p.drawEllipse(box.center(), dot, dot);
        p.setBrush(Qt::NoBrush);
        break;
    case mkShown:
    case mkPlain:
        p.setPen(QPen(mark == mkShown ? ShownColor : PlainColor, ShownWidth(line)));
        p.drawLine(QPointF(box.left(), mid), QPointF(box.right(), mid));
        break;
    case mkAveraged:
        p.setPen(QPen(AveragedColor, 1));
        p.drawLine(QPointF(box.left(), mid), QPointF(box.right(), mid));
        break;
    case mkBand:
        p.fillRect(box.adjusted(0, line / 6, 0, -line / 6), BandColor);
        p.setPen(QPen(ShownColor, ShownWidth(line)));
        p.drawLine(QPointF(box.left(), mid), QPointF(box.right(), mid));
        break;
    case mkJump:
        DrawJumpMark(p, QPointF(box.center().x(), box.bottom() - line / 6), line / 2);
        break;
    case mkBlink:
        p.fillRect(box.adjusted(0, line / 6, 0, -line / 6), BlinkColor);
        break;
    }
}

QPainterPath Stepped(const std::vector<TModelUpdate>& run, const std::function<double(std::size_t)>& xLeft,
                     const std::function<double(double)>& y)
{
    QPainterPath path;
    // run must not be empty, because run[0] is read here; paintEvent checks both runs before
    // calling.
    path.moveTo(xLeft(0), y(double(run[0].Shown)));
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Each value is held across its whole column, then joined to the next by a vertical line.
        // Shown values 5 and 7 give (x0, 5), (x1, 5), (x1, 7), (x2, 7). The last point is the
        // right edge of the last column, so xLeft must accept an index equal to the run's size.
        path.lineTo(xLeft(i + 1), y(double(run[i].Shown)));
        if (i + 1 < run.size())
            path.lineTo(xLeft(i + 1), y(double(run[i + 1].Shown)));
    }
    return path;
}

} // namespace

TDisplayModelPlot::TDisplayModelPlot(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // paintEvent covers every pixel with the paper
}

void TDisplayModelPlot::setRuns(std::vector<TModelUpdate> run, std::vector<TModelUpdate> plain,
                                const TModelSettings& settings)
{
    m_run = std::move(run);
    m_plain = std::move(plain);
    m_settings = settings;
    // This only schedules a paint, so several changes in one pass of the event loop are drawn
    // once.
    update();
}

void TDisplayModelPlot::clear()
{
    setRuns({}, {}, {});
}

QSize TDisplayModelPlot::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 54, LeastPlotHeight}; // the window sets the height it opens with
}

QSize TDisplayModelPlot::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    // A minimum height set on the plot takes precedence over this one in a layout; the window uses
    // that to go lower on a small screen.
    return {line * 30, LeastPlotHeight};
}

void TDisplayModelPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The paper comes before the early return: Qt does not erase an opaque widget, so a cleared
    // plot would otherwise keep old pixels.
    p.fillRect(rect(), PaperColor);
    if (m_run.empty())
        return;
    const QFontMetricsF fm(font());
    const double line = fm.height();
    const double gap = std::ceil(line / 3);
    const bool rounds = m_settings.Firmware == fw5;
    // StepTenths counts tenths, so 5 means a band of 0.5 either side. It is zero for firmware 4
    // whatever the settings carry, which keeps the band out of both the range and the picture.
    const double band = rounds ? m_settings.StepTenths / 10.0 : 0;

    // The key first, in as many rows as the width needs.
    const std::vector<TKeyEntry> key = KeyEntries(m_settings, !m_plain.empty());
    // These pointers refer into key, which is const and lives until the end of the paint.
    std::vector<std::pair<QPointF, const TKeyEntry*>> placed;
    double x = gap;
    double row = 0;
    for (const TKeyEntry& entry : key) {
        const double w = line + gap + fm.horizontalAdvance(entry.word);
        // The first entry of a row stays there even when it is wider than the widget; without the
        // x > gap test it would leave an empty row above it.
        if (x > gap && x + w > width() - gap) {
            x = gap;
            row += line + gap;
        }
        placed.emplace_back(QPointF(x, row), &entry);
        x += w + 1.5 * line;
    }
    const double keyHeight = row + line + gap;

    // The values' range, widened to whole ticks.
    double low = double(m_run.front().New);
    double high = low;
    const auto widen = [&](const std::vector<TModelUpdate>& run, double around) {
        for (const TModelUpdate& u : run) {
            // The band's edges count towards the range, not just the shown value, so the shading
            // stays inside the plotting area.
            low = std::min({low, double(u.New), double(u.Shown) - around, u.Averaged()});
            high = std::max({high, double(u.New), double(u.Shown) + around, u.Averaged()});
        }
    };
    widen(m_run, band);
    widen(m_plain, 0);
    low = std::floor(low);
    high = std::ceil(high);
    // A run that stays at one whole value, say 500 with no band, would make lo equal hi and y
    // divide by zero. It is widened to 499 and 501.
    if (low == high) {
        --low;
        ++high;
    }
    // One row above the area holds the caption of the value axis; two rows below hold the update
    // numbers and their caption.
    const double top = keyHeight + line + gap;
    const double bottom = height() - 2 * line - 2 * gap;
    const double valueStep = TickStep(high - low, (bottom - top) / (2 * line), 1);
    // Both ends move outwards to multiples of the step: values from 503 to 547 with a step of 10
    // give an axis from 500 to 550.
    const double lo = std::floor(low / valueStep) * valueStep;
    const double hi = std::ceil(high / valueStep) * valueStep;

    double labelWidth = 0;
    // The labels are measured before the area is built, since the widest one sets its left edge.
    // Half a step of slack in the loop keeps the tick at hi should the additions drift.
    for (double v = lo; v <= hi + valueStep / 2; v += valueStep)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(Number(v)));
    const QRectF area(QPointF(labelWidth + 2 * gap, top), QPointF(width() - 2 * gap - line, bottom));
    const double n = double(m_run.size());
    const double column = area.width() / n;
    const std::function<double(std::size_t)> xLeft = [&](std::size_t i) {
        return area.left() + double(i) * column;
    };
    // Screen y grows downwards, so the value is subtracted from the bottom: on an axis from 500 to
    // 550, 525 falls halfway up.
    const std::function<double(double)> y = [&](double v) {
        return area.bottom() - (v - lo) / (hi - lo) * area.height();
    };

    // Blinking updates shaded, the step's band over them, then the grid.
    for (std::size_t i = 0; i < m_run.size(); ++i)
        if (m_run[i].Blinking)
            p.fillRect(QRectF(xLeft(i), area.top(), column, area.height()), BlinkColor);
    if (band > 0)
        for (std::size_t i = 0; i < m_run.size(); ++i) {
            const double shown = double(m_run[i].Shown);
            p.fillRect(QRectF(QPointF(xLeft(i), y(shown + band)), QPointF(xLeft(i + 1), y(shown - band))),
                       BandColor);
        }
    p.setPen(QPen(GridColor, 0));
    for (double v = lo; v <= hi + valueStep / 2; v += valueStep)
        p.drawLine(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)));
    // The least step of 1 keeps ticks on whole updates. With 120 updates and room for 10 labels,
    // raw is 12 and the step becomes 20.
    const double updateStep =
        TickStep(n, area.width() / (fm.horizontalAdvance(QStringLiteral("0000")) + line), 1);

    p.setPen(InkColor);
    p.drawRect(area);
    for (double v = lo; v <= hi + valueStep / 2; v += valueStep)
        p.drawText(QRectF(0, y(v) - line / 2, labelWidth + gap, line), Qt::AlignRight | Qt::AlignVCenter,
                   Number(v));
    // Updates are counted from 1; the ticks stand at the middle of their column.
    for (double u = updateStep; u <= n; u += updateStep) {
        // u is at least 1, so the unsigned index cannot wrap below zero. Update 20 stands in the
        // column with index 19.
        const double cx = xLeft(std::size_t(u) - 1) + column / 2;
        p.drawLine(QPointF(cx, area.bottom()), QPointF(cx, area.bottom() + gap));
        p.drawText(QRectF(cx - 2 * line, area.bottom() + gap, 4 * line, line),
                   Qt::AlignHCenter | Qt::AlignTop, Number(u));
    }
    p.drawText(QRectF(area.left(), area.bottom() + gap + line, area.width(), line + gap),
               Qt::AlignHCenter | Qt::AlignBottom, tr("обновления"));
    p.drawText(QRectF(gap, keyHeight, width() - 2 * gap, line + gap), Qt::AlignLeft | Qt::AlignVCenter,
               tr("на индикаторе"));

    // Turned on after the grid, frame and ticks, which therefore stay sharp.
    p.setRenderHint(QPainter::Antialiasing);
    const double dot = std::max(1.5, line / 6);
    if (!m_plain.empty()) {
        // Flat caps end the line at the area's edges and mitred joins keep the steps' corners
        // square. The columns are those of m_run, so the plain run lines up only when it has the
        // same number of updates.
        p.setPen(QPen(PlainColor, ShownWidth(line), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(Stepped(m_plain, xLeft, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(NewColor);
    for (std::size_t i = 0; i < m_run.size(); ++i)
        p.drawEllipse(QPointF(xLeft(i) + column / 2, y(double(m_run[i].New))), dot, dot);
    // drawPath fills with the current brush, so without this the stepped line below would be
    // filled blue.
    p.setBrush(Qt::NoBrush);

    if (rounds) {
        QPolygonF averaged;
        for (std::size_t i = 0; i < m_run.size(); ++i)
            averaged << QPointF(xLeft(i) + column / 2, y(m_run[i].Averaged()));
        p.setPen(QPen(AveragedColor, 1));
        p.drawPolyline(averaged);
    }
    // The reading is drawn after the other curves so that it stays visible where they coincide.
    p.setPen(QPen(ShownColor, ShownWidth(line), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(Stepped(m_run, xLeft, y));

    // The large-jump K on the time axis, where it acts.
    for (std::size_t i = 0; i < m_run.size(); ++i)
        if (m_run[i].Jump)
            DrawJumpMark(p, QPointF(xLeft(i) + column / 2, area.bottom()), std::min(line / 2, column * 0.9));

    for (const auto& [at, entry] : placed) {
        const QRectF box(at.x(), at.y(), line, line + gap);
        DrawMark(p, entry->mark, box, dot, line);
        // DrawMark may leave a coloured pen or none at all; without this the word would take that
        // colour or vanish.
        p.setPen(InkColor);
        p.drawText(QRectF(at.x() + line + gap, at.y(), fm.horizontalAdvance(entry->word) + 1, line + gap),
                   Qt::AlignLeft | Qt::AlignVCenter, entry->word);
    }
}
