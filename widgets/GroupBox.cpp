/*
 * Paints the whole box itself: a rounded frame with a gap cut for the title, then the title inside
 * that gap.
 */
#include "GroupBox.h"

#include <QPainter>
#include <QStyle>

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The 4 extra pixels leave 2 free on each side of the text.
    const QRect titleRect(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Drawn here rather than by the style: some styles push the frame below the title.
    const QRectF frame = QRectF(rect()).adjusted(0.5, metrics.height() / 2 + 0.5, -0.5, -0.5);

    // The clip shuts out titleRect, so it has to be undone before the title is drawn there.
    painter.save();
    if (!title().isEmpty())
        painter.setClipRegion(QRegion(rect()) - titleRect);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRoundedRect(frame, 2, 2);
    painter.restore();

    style()->drawItemText(&painter, titleRect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}
