#include "Picture.h"

#include <QPainter>

#include <cmath>

#ifdef MARVESTO_QT_SVG
#include <QSvgRenderer>
#else
#include <QImage>
#include <QList>
#endif

namespace {

QPixmap Transparent(const QSize& size, qreal devicePixelRatio)
{
    QPixmap pixmap(int(std::ceil(size.width() * devicePixelRatio)),
                   int(std::ceil(size.height() * devicePixelRatio)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

#ifndef MARVESTO_QT_SVG
// Without Qt SVG the build renders each SVG resource X.svg beforehand as X.svg.<percent>.png at
// these pixel ratios (ui/CMakeLists.txt); the 100 % one has the drawing's own size.
const QList<int> RenderedPercents{50, 75, 100, 125, 150, 175, 200, 250, 300};

QString Rendered(const QString& path, int percent)
{
    return path + QLatin1Char('.') + QString::number(percent) + QStringLiteral(".png");
}

// The rendering made for the smallest ratio that covers `pixels`, else the largest there is.
QImage RenderingFor(const QString& path, const QSizeF& pixels)
{
    const QSize own = SvgSize(path);
    if (own.isEmpty())
        return {};
    const qreal wanted = std::max(pixels.width() / own.width(), pixels.height() / own.height());
    QImage best;
    for (int percent : RenderedPercents) {
        QImage image(Rendered(path, percent));
        if (image.isNull())
            continue;
        best = image;
        if (percent >= wanted * 100 - 1e-6)
            break;
    }
    return best;
}
#endif

} // namespace

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    QPixmap pixmap = Transparent(size, devicePixelRatio);
#ifdef MARVESTO_QT_SVG
    QSvgRenderer renderer(path);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
#else
    const QImage image = RenderingFor(path, QSizeF(size) * devicePixelRatio);
    if (!image.isNull()) {
        // Pixel for pixel where the ratio is one rendered; else scaled smoothly to the pixels.
        pixmap = QPixmap::fromImage(
            image.size() == pixmap.size()
                ? image
                : image.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(devicePixelRatio);
    }
#endif
    return pixmap;
}

QSize SvgSize(const QString& path)
{
#ifdef MARVESTO_QT_SVG
    return QSvgRenderer(path).defaultSize();
#else
    return QImage(Rendered(path, 100)).size();
#endif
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
