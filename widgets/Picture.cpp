#include "Picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(path);
    QPixmap pixmap(int(std::ceil(size.width() * devicePixelRatio)),
                   int(std::ceil(size.height() * devicePixelRatio)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}

QSize SvgSize(const QString& path)
{
    return QSvgRenderer(path).defaultSize();
}

void TPicture::setSvg(const QString& path)
{
    m_path = path;
    m_size = SvgSize(path);
    m_pixmap = QPixmap();
    update();
}

QPixmap TPicture::pixmap() const
{
    const qreal ratio = devicePixelRatioF();
    if (m_pixmap.isNull() || m_pixmap.devicePixelRatio() != ratio)
        m_pixmap = RenderSvg(m_path, m_size, ratio);
    return m_pixmap;
}

void TPicture::paintEvent(QPaintEvent*)
{
    if (!m_path.isEmpty())
        QPainter(this).drawPixmap(0, 0, pixmap());
}
