// Build-time helper: turns a PNG into the raw pixels the program draws straight from its resources.
// Reading a PNG at run time would make Qt load every image format plugin to ask it about the file.
// Output: width, height, bytes per line and QImage format as native 32-bit integers, then the
// rows, each padded to four bytes. An opaque grey picture is stored with one byte a pixel,
// anything else as premultiplied ARGB32.
// Usage: marvesto_rawpicture in.png out.raw
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

bool IsOpaqueGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) != 255 || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: marvesto_rawpicture in.png out.raw\n", stderr);
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "marvesto_rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(IsOpaqueGrey(image) ? QImage::Format_Grayscale8
                                                      : QImage::Format_ARGB32_Premultiplied);
    const qint64 row = qint64(image.width()) * image.depth() / 8;
    const qint64 padded = (row + 3) / 4 * 4;
    const quint32 header[4] = {quint32(image.width()), quint32(image.height()), quint32(padded),
                               quint32(image.format())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    bool ok = out.open(QIODevice::WriteOnly) &&
              out.write(reinterpret_cast<const char*>(header), sizeof header) == qint64(sizeof header);
    const QByteArray padding(padded - row, '\0');
    for (int y = 0; ok && y < image.height(); ++y)
        ok = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row &&
             out.write(padding) == padding.size();
    if (!ok || !out.flush()) {
        std::fprintf(stderr, "marvesto_rawpicture: cannot write %s\n", argv[2]);
        out.remove();
        return 1;
    }
    return 0;
}
