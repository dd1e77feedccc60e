#include "Assets.h"

#include <QResource>

#include <cstring>

namespace {

// A picture as the build left it: width and height, then premultiplied ARGB32 rows, stored
// uncompressed so the image can use the bytes where they lie. A null image if the resource is
// missing, compressed or short.
QImage Picture(const char* name)
{
    const QResource resource(QLatin1String(":/%1.raw").arg(QLatin1String(name)));
    const uchar* data = resource.data();
    quint32 size[2] = {0, 0};
    if (!data || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof size))
        return QImage();
    std::memcpy(size, data, sizeof size);
    const qint64 bytesPerLine = qint64(size[0]) * 4;
    if (resource.size() < qint64(sizeof size) + bytesPerLine * size[1])
        return QImage();
    return QImage(data + sizeof size, int(size[0]), int(size[1]), bytesPerLine,
                  QImage::Format_ARGB32_Premultiplied);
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
