// At 200 % every drawing is rendered from its SVG for the doubled pixels, not a 1x picture blown
// up: the schematic in the main window and in the divider dialog, the About logo and the icon.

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

// The largest difference of any channel of any pixel; the images must be of one size.
int LargestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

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
        QVERIFY2(LargestDifference(painted, sharp) <= 8,
                 qPrintable(QStringLiteral("differs by %1").arg(LargestDifference(painted, sharp))));
        // The check tells the two apart: a 1x picture blown up is far off.
        const QImage blownUp = Direct(svg, logical, shown.ground).scaled(logical * Ratio);
        QVERIFY(LargestDifference(blownUp, sharp) > 64);
    }

    // The ratios rendered at build time and others, drawn from the SVG at start, alike match the
    // SVG drawn straight into the pixels.
    void sharpAtAnyRatio_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("schematic at 100 %") << SchematicSvg() << QSize(290, 236) << 1.0 << QSize(290, 236);
        QTest::newRow("schematic at 125 %") << SchematicSvg() << QSize(290, 236) << 1.25 << QSize(363, 295);
        QTest::newRow("schematic at 150 %") << SchematicSvg() << QSize(290, 236) << 1.5 << QSize(435, 354);
        QTest::newRow("schematic at 175 %") << SchematicSvg() << QSize(290, 236) << 1.75 << QSize(508, 413);
        QTest::newRow("schematic at 300 %") << SchematicSvg() << QSize(290, 236) << 3.0 << QSize(870, 708);
        QTest::newRow("logo at 150 %") << LogoSvg() << QSize(64, 64) << 1.5 << QSize(96, 96);
        QTest::newRow("logo at 110 %") << LogoSvg() << QSize(64, 64) << 1.1 << QSize(71, 71);
        QTest::newRow("icon of 16 at 100 %")
            << QStringLiteral(":/icon.svg") << QSize(16, 16) << 1.0 << QSize(16, 16);
        QTest::newRow("icon of 128 at 100 %")
            << QStringLiteral(":/icon.svg") << QSize(128, 128) << 1.0 << QSize(128, 128);
        QTest::newRow("icon of 48 at 100 %")
            << QStringLiteral(":/icon.svg") << QSize(48, 48) << 1.0 << QSize(48, 48);
    }
    void sharpAtAnyRatio()
    {
        QFETCH(QString, svg);
        QFETCH(QSize, logical);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QCOMPARE(SvgSize(svg), svg == QStringLiteral(":/icon.svg") ? QSize(32, 32) : logical);
        const QPixmap pixmap = RenderSvg(svg, logical, ratio);
        QCOMPARE(pixmap.size(), pixels);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QImage painted(pixels, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::white);
        QImage image = pixmap.toImage();
        image.setDevicePixelRatio(1); // pixel for pixel
        QPainter(&painted).drawImage(0, 0, image);
        const int difference = LargestDifference(painted, Direct(svg, pixels, Qt::white));
        QVERIFY2(difference <= 8, qPrintable(QStringLiteral("differs by %1").arg(difference)));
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
