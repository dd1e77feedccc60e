#include "Assets.h"

#include <QResource>

#include <cstring>

namespace {

// A picture as the build left it: width, height, bytes per line and QImage format, then the
// rows, stored uncompressed so that the image can use the bytes where they lie. A null image if
// the resource is missing, compressed or short.
QImage Picture(const char* name)
{
    const QResource resource(QLatin1String(":/%1.raw").arg(QLatin1String(name)));
    const uchar* data = resource.data();
    quint32 header[4] = {0, 0, 0, 0};
    if (!data || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof header))
        return QImage();
    std::memcpy(header, data, sizeof header);
    const auto [width, height, bytesPerLine, format] = header;
    if (resource.size() < qint64(sizeof header) + qint64(bytesPerLine) * height || format == 0 ||
        format >= QImage::NImageFormats)
        return QImage();
    const QImage image(data + sizeof header, int(width), int(height), bytesPerLine, QImage::Format(format));
    // Scan lines must start on four bytes; should the resource data ever not, the image is copied.
    return quintptr(data) % 4 == 0 ? image : image.copy();
}

} // namespace

QIcon AppIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(Picture("icon16")));
    icon.addPixmap(QPixmap::fromImage(Picture("icon32")));
    return icon;
}

QPixmap LogoPixmap()
{
    return QPixmap::fromImage(Picture("logo"));
}

QImage SchematicImage()
{
    return Picture("divider");
}

QFont WindowFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}
