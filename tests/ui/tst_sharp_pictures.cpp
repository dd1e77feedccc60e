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
