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

TDividerSchematic::TDividerSchematic(QWidget* parent) : QWidget(parent), m_image(SchematicImage())
{
    setFixedSize(m_image.size());
}

void TDividerSchematic::SetValues(const QString& r1, const QString& r2, const QString& r3)
{
    m_r1 = r1;
    m_r2 = r2;
    m_r3 = r3;
    update();
}

void TDividerSchematic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
    painter.setFont(PixelFont(font(), 11, true));
    painter.setPen(Qt::black);
    painter.drawText(R1At, m_r1);
    painter.drawText(R2At, m_r2);
    painter.drawText(R3At, m_r3);
}
