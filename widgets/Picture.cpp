#include "Picture.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

// The build renders each SVG resource X.svg as X.svg.<percent>.png at these pixel ratios
// (ui/CMakeLists.txt); the 100 % one has the drawing's own size.
constexpr int RenderedPercents[] = {50, 75, 100, 125, 150, 175, 200, 250, 300, 400};

QString Rendered(const QString& path, int percent)
{
    return path + QLatin1Char('.') + QString::number(percent) + QStringLiteral(".png");
}

// Read as PNG only: guessing the format would load every image plugin first.
class TRenderedReader : public QImageReader
{
public:
    TRenderedReader(const QString& path, int percent) : QImageReader(Rendered(path, percent), "png")
    {
        setAutoDetectImageFormat(false);
    }
};

// The pixels that cover `size` logical pixels, rounded up.
QSize PixelsFor(const QSize& size, qreal devicePixelRatio)
{
    return {int(std::ceil(size.width() * devicePixelRatio)),
            int(std::ceil(size.height() * devicePixelRatio))};
}

// The rendering made for exactly `ratio`, else the SVG drawn by Qt's image plugin where there is
// one, else the rendering for the smallest ratio that covers `ratio` or the largest there is.
QImage Drawn(const QString& path, qreal ratio, const QSize& pixels)
{
    for (int percent : RenderedPercents)
        if (std::abs(percent - ratio * 100) < 1e-6)
            if (QImage image = TRenderedReader(path, percent).read(); !image.isNull())
                return image;
    QImageReader reader(path, "svg");
    reader.setScaledSize(pixels);
    if (QImage image = reader.read(); !image.isNull())
        return image;
    QImage best;
    for (int percent : RenderedPercents) {
        QImage image = TRenderedReader(path, percent).read();
        if (image.isNull())
            continue;
        best = image;
        if (percent >= ratio * 100 - 1e-6)
            break;
    }
    return best;
}

} // namespace

QImage RenderSvgImage(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    const QSize pixels = PixelsFor(size, devicePixelRatio);
    const QSize own = SvgSize(path);
    QImage image;
    // The exact ratio, not the rounded-up pixels, picks the rendering: 362.5 pixels are 125 %.
    if (!own.isEmpty())
        image = Drawn(path,
                      std::max(size.width() * devicePixelRatio / own.width(),
                               size.height() * devicePixelRatio / own.height()),
                      pixels);
    if (image.isNull()) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else if (image.size() != pixels) {
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    return QPixmap::fromImage(RenderSvgImage(path, size, devicePixelRatio));
}

QSize SvgSize(const QString& path)
{
    // Kept, as each picture asks it often.
    static QHash<QString, QSize> sizes;
    if (const auto known = sizes.constFind(path); known != sizes.cend())
        return *known;
    const QSize size = TRenderedReader(path, 100).size();
    sizes.insert(path, size);
    return size;
}

void TPicture::setSvg(const QString& path)
{
    m_path = path;
    m_size = SvgSize(path);
    m_image = QImage();
    update();
}

QImage TPicture::image() const
{
    const qreal ratio = devicePixelRatioF();
    if (m_image.isNull() || m_image.devicePixelRatio() != ratio)
        m_image = RenderSvgImage(m_path, m_size, ratio);
    return m_image;
}

void TPicture::paintEvent(QPaintEvent*)
{
    if (!m_path.isEmpty())
        QPainter(this).drawImage(QPointF(0, 0), image());
}
