// Every window under another style than the one it was drawn for and with a desktop's font of 9,
// 10 and 12 points: no caption cut, whatever the tab row's, buttons' and labels' metrics become.
// The desktop sets its font after the program has set its own, as qt6ct does.

#include "AppSetup.h"
#include "CutTexts.h"
#include "EveryWindow.h"

#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

class TestStylesAndFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(TLanguage::Russian); }

    void noCaptionCut_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("points");
        for (const char* style : {"Fusion", "Windows"})
            for (const int points : {9, 10, 12})
                QTest::addRow("%s, %d pt", style, points) << QString::fromLatin1(style) << points;
    }
    void noCaptionCut()
    {
        QFETCH(QString, style);
        QFETCH(int, points);
        QStyle* platformStyle = QStyleFactory::create(style);
        QVERIFY(platformStyle);
        QApplication::setStyle(platformStyle);
        QFont desktop(QStringLiteral("DejaVu Sans"));
        desktop.setPointSize(points);
        QApplication::setFont(desktop);

        TRecordingDialogs dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QStringList cut;
        ForEveryWindow(&form, dialogs, [&](const QString& name, QWidget* window) {
            QStringList here = CutTexts(window, true);
            if (window == &form) {
                // Each page of the main window as the user opens it.
                auto* pages = findNamed<QTabWidget>(&form, "PageControl1");
                for (int i = 1; i < pages->count(); ++i) {
                    pages->setCurrentIndex(i);
                    here << CutTexts(window, true);
                }
                pages->setCurrentIndex(0);
                here.removeDuplicates();
            }
            for (const QString& what : std::as_const(here))
                cut << name + QStringLiteral(": ") + what;
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestStylesAndFonts)
#include "tst_styles_and_fonts.moc"
