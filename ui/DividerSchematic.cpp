/*
 * Paints three value texts over the schematic picture: SetValues stores them and schedules a
 * repaint, and paintEvent draws them at fixed points.
 */
#include "DividerSchematic.h"

#include "Assets.h"
#include "Controls.h"

#include <QPainter>

namespace {

// Baselines under each part's name in the schematic, left of the diodes' column.
constexpr QPoint R1At(38, 66);
constexpr QPoint R2At(38, 142);
constexpr QPoint R3At(54, 194);

} // namespace

TDividerSchematic::TDividerSchematic(QWidget* parent) : TPicture(parent)
{
    setSvg(SchematicSvg());
    // The text points are pixel positions in the picture, so the widget must not stretch.
    setFixedSize(pictureSize());
}

void TDividerSchematic::SetValues(const QString& r1, const QString& r2, const QString& r3)
{
    m_r1 = r1;
    m_r2 = r2;
    m_r3 = r3;
    update();
}

void TDividerSchematic::paintEvent(QPaintEvent* event)
{
    // The picture goes first, or it would cover the values.
    TPicture::paintEvent(event);
    QPainter painter(this);
    painter.setFont(PixelFont(font(), 11, true));
    painter.setPen(Qt::black);
    painter.drawText(R1At, m_r1);
    painter.drawText(R2At, m_r2);
    painter.drawText(R3At, m_r3);
}
