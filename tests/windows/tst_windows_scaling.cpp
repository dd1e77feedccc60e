// The main window, the divider dialog and the model window at the scale Windows is set to, on the
// real platform plugin and style: no control's text cut off, in logical pixels and in the device
// pixels they round to. scripts/windows-test runs it at
// 125, 150 and 175 % (MARVESTO_SCALE names the one expected); with MARVESTO_PICTURES naming a
// folder, a picture of each window goes there.

#include "AppSetup.h"
#include "ClickOnPage.h"
#include "CutTexts.h"
#include "DeviceCuts.h"
#include "DisplayModelWindow.h"
#include "DividerDialog.h"
#include "RecordingDialogs.h"
#include "Unit1.h"

#include <QDir>
#include <QScreen>
#include <QtTest>

#include <memory>

class TestWindowsScaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication();
        // "=" with 50 fills the schematic's caption and the scale line; the other two windows open
        // from their buttons with the values the main window hands them.
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ClickOnPage(form.get(), "Button2");
        ClickOnPage(form.get(), "DesignDividerButton");
        ClickOnPage(form.get(), "DisplayModelButton");
        findNamed<QTabWidget>(form.get(), "PageControl1")->setCurrentIndex(0);
    }

    void atTheScaleOfWindows()
    {
        const QByteArray expected = qgetenv("MARVESTO_SCALE");
        if (expected.isEmpty())
            QSKIP("no scale set by windows-test");
        QCOMPARE(qRound(form->devicePixelRatioF() * 100), expected.toInt());
    }

    void nothingCutOff_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << "";
        QTest::newRow("divider") << "DividerDialog";
        QTest::newRow("model") << "DisplayModelWindow";
    }
    void nothingCutOff()
    {
        QFETCH(QString, window);
        QWidget* shown = window.isEmpty() ? form.get() : findNamed<QWidget>(form.get(), window.toLatin1());
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QString folder = qEnvironmentVariable("MARVESTO_PICTURES");
        if (!folder.isEmpty()) {
            const QString name = QStringLiteral("windows-%1-%2.png")
                                     .arg(qRound(shown->devicePixelRatioF() * 100))
                                     .arg(QLatin1String(QTest::currentDataTag()));
            QVERIFY(shown->grab().save(QDir(folder).filePath(name)));
        }
        const QStringList cut = CutTexts(shown) + CutAtDevicePixels(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

private:
    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(TestWindowsScaling)
#include "tst_windows_scaling.moc"
