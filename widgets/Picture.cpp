#include "Picture.h"

#include <QImage>
#include <QPainter>

#include <cmath>

#ifdef MARVESTO_QT_SVG
#include <QHash>
#include <QImageReader>
#include <QResource>

#include <cstring>
#else
#include <QList>
#endif

namespace {

// The pixels that cover `size` logical pixels, rounded up.
QSize PixelsFor(const QSize& size, qreal devicePixelRatio)
{
    return {int(std::ceil(size.width() * devicePixelRatio)),
            int(std::ceil(size.height() * devicePixelRatio))};
}

#ifdef MARVESTO_QT_SVG
// The build draws each SVG resource X.svg at the usual pixel ratios as X.svg.<percent>.raw
// (ui/CMakeLists.txt, scripts/rendersvg.cpp): showing those at start is much quicker than
// drawing the SVG, whose text also makes Qt load another font.
struct TPrerendered
{
    QByteArray data; // the head, then the rows
    quint32 width = 0, height = 0, bytesPerLine = 0, format = 0;

    TPrerendered(const QString& path, int percent)
        : data(QResource(path + QLatin1Char('.') + QString::number(percent) + QStringLiteral(".raw"))
                   .uncompressedData())
    {
        quint32 head[4];
        if (data.size() < qsizetype(sizeof head))
            return;
        std::memcpy(head, data.constData(), sizeof head);
        width = head[0];
        height = head[1];
        bytesPerLine = head[2];
        format = head[3];
    }
    bool Valid() const
    {
        return width > 0 && height > 0 &&
               (format == QImage::Format_Grayscale8 || format == QImage::Format_ARGB32_Premultiplied) &&
               data.size() == qsizetype(4 * sizeof(quint32)) + qsizetype(height) * bytesPerLine;
    }
    QImage Image() const
    {
        if (!Valid())
            return {};
        QImage image{int(width), int(height), QImage::Format(format)};
        if (image.isNull() || quint32(image.bytesPerLine()) != bytesPerLine)
            return {};
        std::memcpy(image.bits(), data.constData() + 4 * sizeof(quint32), image.sizeInBytes());
        return image;
    }
};

// The rendering made for exactly these pixels, if there is one.
QImage PrerenderedFor(const QString& path, const QSize& pixels)
{
    const QSize own = SvgSize(path);
    if (own.isEmpty())
        return {};
    const TPrerendered made(path, qRound(100.0 * pixels.width() / own.width()));
    return QSize(int(made.width), int(made.height)) == pixels ? made.Image() : QImage();
}
#else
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

QImage RenderSvgImage(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    const QSize pixels = PixelsFor(size, devicePixelRatio);
    QImage image;
#ifdef MARVESTO_QT_SVG
    image = PrerenderedFor(path, pixels);
    if (image.isNull()) {
        // Qt's SVG image plugin, loaded only now: the program does not link Qt SVG, which would
        // cost every start its memory. Over the whole rounded-up pixels, as the renderings made at
        // build time are.
        QImageReader reader(path, "svg");
        reader.setScaledSize(pixels);
        image = reader.read();
    }
#else
    // The exact ratio, not the rounded-up pixels, picks the rendering: 362.5 pixels are 125 %.
    image = RenderingFor(path, QSizeF(size) * devicePixelRatio);
#endif
    if (image.isNull()) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else if (image.size() != pixels) {
        // Pixel for pixel where the ratio is one rendered; else scaled smoothly to the pixels.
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
#ifdef MARVESTO_QT_SVG
    // The 100 % rendering has the drawing's own size; kept, as each picture asks it often.
    static QHash<QString, QSize> sizes;
    if (const auto known = sizes.constFind(path); known != sizes.cend())
        return *known;
    const TPrerendered own(path, 100);
    const QSize size =
        own.Valid() ? QSize(int(own.width), int(own.height)) : QImageReader(path, "svg").size();
    sizes.insert(path, size);
    return size;
#else
    return QImage(Rendered(path, 100)).size();
#endif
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
