// Build-time helper: draws an SVG with Qt SVG at a pixel ratio and stores the raw pixels, which the
// program then shows straight from its resources, so its first paint neither parses an SVG nor
// loads the drawing's fonts. widgets/Picture.cpp reads the format written here.
// Output: width, height, bytes per line and QImage format as native 32-bit integers, then the rows.
// Usage: marvesto_rendersvg in.svg percent out.raw
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

namespace {

// Black-and-white drawings with no see-through parts take a byte a pixel.
bool OpaqueGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255 || qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x]))
                return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // the drawing's text needs the font database
    if (argc != 4) {
        std::fputs("usage: marvesto_rendersvg in.svg percent out.raw\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int percent = std::atoi(argv[2]);
    if (!renderer.isValid() || percent <= 0) {
        std::fprintf(stderr, "marvesto_rendersvg: cannot draw %s at %s %%\n", argv[1], argv[2]);
        return 1;
    }
    // Rounded up, as Picture.cpp sizes its pixmaps.
    const QSize own = renderer.defaultSize();
    const QSize pixels(int(std::ceil(own.width() * percent / 100.0 - 1e-9)),
                       int(std::ceil(own.height() * percent / 100.0 - 1e-9)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    if (OpaqueGrey(image))
        image = image.convertToFormat(QImage::Format_Grayscale8);

    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    const quint32 head[4] = {quint32(image.width()), quint32(image.height()), quint32(image.bytesPerLine()),
                             quint32(image.format())};
    bool ok = out.open(QIODevice::WriteOnly) &&
              out.write(reinterpret_cast<const char*>(head), sizeof head) == qint64(sizeof head);
    for (int y = 0; ok && y < image.height(); ++y)
        ok = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.bytesPerLine()) ==
             image.bytesPerLine();
    if (!ok || !out.commit()) {
        std::fprintf(stderr, "marvesto_rendersvg: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
