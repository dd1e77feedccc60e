// At 200 % every drawing is rendered from its SVG for the doubled pixels, not a 1x picture blown
// up: the schematic in the main window and in the divider dialog, the About logo and the icon.
// Each is held against Qt SVG drawing the file straight into the pixels: the build's renderings
// (rsvg-convert) smooth edges a little otherwise, so they may differ slightly anywhere but
// strongly only on a few pixels, where a blown-up picture differs strongly along every edge.

#include "About.h"
#include "Assets.h"
#include "DividerDialog.h"
#include "Picture.h"
#include "RecordingDialogs.h"
#include "Unit1.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <functional>

namespace {

constexpr qreal Ratio = 2;

// The SVG drawn straight into `pixels`, over `ground`.
QImage Direct(const QString& svg, const QSize& pixels, const QColor& ground)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

// The largest difference of any channel of any pixel, and the share of the pixels where it is
// over 64; the images must be of one size.
struct TDifference
{
    int largest = 0;
    double strongShare = 0;
};

TDifference Difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    TDifference d;
    int strong = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            const int here = std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                       qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
            d.largest = std::max(d.largest, here);
            strong += here > 64;
        }
    d.strongShare = double(strong) / (x.width() * x.height());
    return d;
}

QString Describe(const TDifference& d)
{
    return QStringLiteral("largest difference %1, %2 % of the pixels over 64")
        .arg(d.largest)
        .arg(100 * d.strongShare, 0, 'f', 3);
}

// As sharp as Qt SVG's own drawing: at most one pixel in a thousand strongly off.
constexpr double SharpShare = 0.001;

struct TShown
{
    QPixmap pixmap; // as the program paints it
    QColor ground;  // under the drawing's transparent parts
};
using TShow = std::function<TShown(TForm1&)>;

TShown Painted(QWidget* widget, const QSize& logical)
{
    return {widget->grab(QRect(QPoint(), logical)), widget->palette().color(QPalette::Window)};
}

} // namespace

Q_DECLARE_METATYPE(TShow)

class TestSharpPictures : public QObject
{
    Q_OBJECT

private slots:
    void init() { form = new TForm1; }
    void cleanup() { delete form; }

    void drawnForTheDoubledPixels_data()
    {
        QTest::addColumn<TShow>("show");
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QSize>("logical");
        QTest::newRow("main window's schematic") << TShow([](TForm1& f) {
            return Painted(findNamed<TPicture>(&f, "Image1"), {290, 236});
        }) << SchematicSvg() << QSize(290, 236);
        QTest::newRow("divider dialog's schematic") << TShow([](TForm1& f) {
            auto* dialog = f.DividerDialog();
            dialog->show();
            return Painted(findNamed<QWidget>(dialog, "Schematic"), {290, 236});
        }) << SchematicSvg() << QSize(290, 236);
        QTest::newRow("About logo") << TShow([](TForm1& f) {
            auto* about = f.AboutBox();
            about->show();
            return Painted(findNamed<TPicture>(about, "Image1"), {64, 64});
        }) << LogoSvg() << QSize(64, 64);
        QTest::newRow("window icon") << TShow([](TForm1& f) {
            return TShown{f.windowIcon().pixmap(QSize(32, 32), Ratio), Qt::transparent};
        }) << QStringLiteral(":/icon.svg")
                                     << QSize(32, 32);
    }
    void drawnForTheDoubledPixels()
    {
        QFETCH(TShow, show);
        QFETCH(QString, svg);
        QFETCH(QSize, logical);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCOMPARE(form->devicePixelRatioF(), Ratio);
        const TShown shown = show(*form);
        QCOMPARE(shown.pixmap.deviceIndependentSize().toSize(), logical);
        QCOMPARE(shown.pixmap.size(), logical * Ratio);

        const QImage painted = shown.pixmap.toImage();
        const QImage sharp = Direct(svg, logical * Ratio, shown.ground);
        const TDifference d = Difference(painted, sharp);
        QVERIFY2(d.strongShare <= SharpShare, qPrintable(Describe(d)));
        // The check tells the two apart: a 1x picture blown up is far off.
        const QImage blownUp = Direct(svg, logical, shown.ground).scaled(logical * Ratio);
        const TDifference blown = Difference(blownUp, sharp);
        QVERIFY2(blown.strongShare > 5 * SharpShare, qPrintable(Describe(blown)));
    }

    // A ratio the build rendered shows its rendering pixel for pixel; any other is drawn from the
    // SVG now, as Qt SVG draws it. Either way the size is the ratio's pixels, rounded up.
    void sharpAtAnyRatio_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("rendered"); // the percent of the build's rendering shown, or 0
        const QString icon = QStringLiteral(":/icon.svg");
        QTest::newRow("schematic at 100 %")
            << SchematicSvg() << QSize(290, 236) << 1.0 << QSize(290, 236) << 100;
        QTest::newRow("schematic at 125 %")
            << SchematicSvg() << QSize(290, 236) << 1.25 << QSize(363, 295) << 125;
        QTest::newRow("schematic at 150 %")
            << SchematicSvg() << QSize(290, 236) << 1.5 << QSize(435, 354) << 150;
        QTest::newRow("schematic at 175 %")
            << SchematicSvg() << QSize(290, 236) << 1.75 << QSize(508, 413) << 175;
        QTest::newRow("schematic at 300 %")
            << SchematicSvg() << QSize(290, 236) << 3.0 << QSize(870, 708) << 300;
        QTest::newRow("schematic at 110 %")
            << SchematicSvg() << QSize(290, 236) << 1.1 << QSize(319, 260) << 0;
        QTest::newRow("schematic at 400 %")
            << SchematicSvg() << QSize(290, 236) << 4.0 << QSize(1160, 944) << 0;
        QTest::newRow("logo at 150 %") << LogoSvg() << QSize(64, 64) << 1.5 << QSize(96, 96) << 150;
        QTest::newRow("logo at 110 %") << LogoSvg() << QSize(64, 64) << 1.1 << QSize(71, 71) << 0;
        QTest::newRow("icon of 16 at 100 %") << icon << QSize(16, 16) << 1.0 << QSize(16, 16) << 50;
        QTest::newRow("icon of 128 at 100 %") << icon << QSize(128, 128) << 1.0 << QSize(128, 128) << 400;
        QTest::newRow("icon of 48 at 100 %") << icon << QSize(48, 48) << 1.0 << QSize(48, 48) << 150;
        QTest::newRow("icon of 20 at 100 %") << icon << QSize(20, 20) << 1.0 << QSize(20, 20) << 0;
    }
    void sharpAtAnyRatio()
    {
        QFETCH(QString, svg);
        QFETCH(QSize, logical);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(int, rendered);
        QCOMPARE(SvgSize(svg), svg == QStringLiteral(":/icon.svg") ? QSize(32, 32) : logical);
        const QPixmap pixmap = RenderSvg(svg, logical, ratio);
        QCOMPARE(pixmap.size(), pixels);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QImage painted(pixels, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::white);
        QImage image = pixmap.toImage();
        image.setDevicePixelRatio(1); // pixel for pixel
        QPainter(&painted).drawImage(0, 0, image);
        const TDifference d = Difference(painted, Direct(svg, pixels, Qt::white));
        if (rendered) {
            const QImage own(svg + QStringLiteral(".%1.png").arg(rendered));
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     own.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            QVERIFY2(d.strongShare <= SharpShare, qPrintable(Describe(d)));
        } else {
            QVERIFY2(d.largest <= 8, qPrintable(Describe(d)));
        }
    }

private:
    TForm1* form = nullptr;
    TRecordingDialogs dialogs;
};

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSharpPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharp_pictures.moc"
