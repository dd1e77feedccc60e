// Build-time helper: turns a PNG into the raw pixels the program draws straight from its resources.
// Reading a PNG at run time would make Qt load every image format plugin to ask it about the file.
// Output: width and height as native 32-bit integers, then the rows of premultiplied ARGB32 pixels.
// Usage: marvesto_rawpicture in.png out.raw
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: marvesto_rawpicture in.png out.raw\n", stderr);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "marvesto_rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const quint32 size[2] = {quint32(image.width()), quint32(image.height())};
    bool ok = out.open(QIODevice::WriteOnly) &&
              out.write(reinterpret_cast<const char*>(size), sizeof size) == qint64(sizeof size);
    for (int y = 0; ok && y < image.height(); ++y) {
        const qint64 row = qint64(image.width()) * 4;
        ok = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
    }
    if (!ok || !out.flush()) {
        std::fprintf(stderr, "marvesto_rawpicture: cannot write %s\n", argv[2]);
        out.remove();
        return 1;
    }
    return 0;
}
