// The window as Windows runs it: the real platform plugin and style, Qt's Russian texts and the
// program's English from inside it, the worked example, and a save into a folder with a Russian
// name. Only the file dialog is answered by the test.

#include "AppSetup.h"
#include "Assets.h"
#include "CellPanel.h"
#include "ClickOnPage.h"
#include "FileBytes.h"
#include "Memo.h"
#include "Picture.h"
#include "ProgramFacts.h"
#include "RecordingDialogs.h"
#include "Unit1.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The slots run in the order they are declared, initTestCase first. The language is one setting
// for the whole process, so a test that changes it has to put Russian back for those after it;
// windows are not shared, each test builds the form it needs.
class TestWindowsSmoke : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void windowsPlatformWithRussianTexts()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Сохранить"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    }

    // English from the translation built into the program, Qt's own English beside it, and Russian
    // again after.
    void englishWhenChosen()
    {
        UseLanguage(TLanguage::English);
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        // The ampersand that marks a shortcut letter is dropped, so "&Save" and "Save" both pass.
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Save"));
        {
            // Built after the switch, since a window keeps the texts it was built with; the block
            // destroys it before the language changes again.
            TForm1 form;
            QVERIFY(form.windowTitle().startsWith(
                QStringLiteral("Parameters of PIC16F676/688 voltmeters, firmware 4 and 5")));
            // The point shows that number formats change with the words; Russian would write a
            // comma.
            QCOMPARE(findNamed<QLineEdit>(&form, "MaskEdit1")->text(), QStringLiteral("0.100"));
        }
        UseLanguage(TLanguage::Russian);
        TForm1 form;
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("Расчёт параметров")));
    }

    void startsWithItsCaptionAndSize()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(),
                 QStringLiteral("Расчёт параметров вольтметров на PIC16F676/688 версий 4 и 5          ") +
                     QLatin1String(MakerSiteAddress));
        QCOMPARE(form.size(), QSize(554, 447));
        QVERIFY(!form.windowIcon().isNull());
    }

    void picturesOfTheirOwnSizes()
    {
        QCOMPARE(SvgSize(SchematicSvg()), QSize(290, 236));
        QCOMPARE(SvgSize(LogoSvg()), QSize(64, 64));
        QCOMPARE(SvgSize(QStringLiteral(":/icon.svg")), QSize(32, 32));
        // A missing resource has to give an empty size, not a failure: TSvgIconEngine::isNull
        // tells a missing icon by it.
        QVERIFY(SvgSize(QStringLiteral(":/none.svg")).isEmpty());
    }

    // Windows draws no SVG: a ratio the build rendered gets its own rendering pixel for pixel, one
    // between gets the next larger one scaled down, one past them the largest scaled up; the size
    // is always the pixels of the ratio.
    void picturesRenderedForTheRatio_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("percentUsed");
        QTest::newRow("schematic at 100 %") << SchematicSvg() << QSize(290, 236) << 1.0 << 100;
        QTest::newRow("schematic at 125 %") << SchematicSvg() << QSize(290, 236) << 1.25 << 125;
        QTest::newRow("schematic at 150 %") << SchematicSvg() << QSize(290, 236) << 1.5 << 150;
        QTest::newRow("schematic at 200 %") << SchematicSvg() << QSize(290, 236) << 2.0 << 200;
        QTest::newRow("schematic at 110 %") << SchematicSvg() << QSize(290, 236) << 1.1 << 125;
        QTest::newRow("schematic at 400 %") << SchematicSvg() << QSize(290, 236) << 4.0 << 300;
        QTest::newRow("logo at 150 %") << LogoSvg() << QSize(64, 64) << 1.5 << 150;
        // For the icon the percentage is taken against the drawing's own 32 pixels: 16 is exactly
        // 50 % and 48 exactly 150 %, while 20 is 62.5 %, for which the next picture up is 75.
        QTest::newRow("icon of 16 pixels") << QStringLiteral(":/icon.svg") << QSize(16, 16) << 1.0 << 50;
        QTest::newRow("icon of 48 pixels") << QStringLiteral(":/icon.svg") << QSize(48, 48) << 1.0 << 150;
        QTest::newRow("icon of 20 pixels") << QStringLiteral(":/icon.svg") << QSize(20, 20) << 1.0 << 75;
    }
    void picturesRenderedForTheRatio()
    {
        QFETCH(QString, svg);
        QFETCH(QSize, logical);
        QFETCH(qreal, ratio);
        QFETCH(int, percentUsed);
        const QPixmap pixmap = RenderSvg(svg, logical, ratio);
        // Each side is rounded up by itself: 290 x 236 at 1.25 is 362.5 x 295, so 363 x 295
        // pixels.
        const QSize pixels(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
        QCOMPARE(pixmap.size(), pixels);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);

        const QImage used(svg + QStringLiteral(".%1.png").arg(percentUsed));
        QVERIFY(!used.isNull());
        // Stretched to both sides exactly, since rounding each side up can change the proportions
        // slightly: at 1.1 the height of 259.6 becomes 260 while the width is 319.
        QImage expected = used.size() == pixels
                              ? used
                              : used.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        expected.setDevicePixelRatio(ratio);
        // Images in different pixel formats compare as unequal even when they look the same, so
        // both are brought to one format first.
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void workedExampleSavedAsOnLinux()
    {
        // Declared before the form, so it is destroyed after it and is there to answer dialogs for
        // as long as the form lives.
        TRecordingDialogs dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(findNamed<QLineEdit>(&form, "Edit1")->text(), QStringLiteral("50"));

        ClickOnPage(&form, "Button2");
        QStringList panels;
        for (int i = 1; i <= 20; ++i)
            panels << findNamed<TCellPanel>(&form, QStringLiteral("Panel%1").arg(i).toLatin1())->text();
        QCOMPARE(panels.join(QLatin1Char(' ')),
                 QStringLiteral("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 64 02 EE 00 05 00 05"));
        QCOMPARE(findNamed<QLabel>(&form, "Label6")->text(), QStringLiteral("R1=45к\nR2=3,3к\nR3=4,7к"));

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Блоки")));
        const QString path = dir.filePath(QStringLiteral("Блоки/вольтметр 50 В"));
        dialogs.nextSaveFileName = path;
        ClickOnPage(&form, "Button3");
        // The file holds 24 values where the panels show 20: the first 12, four of 00 that fill
        // the line to 16, then the last 8. The space before the first line's end and the CRLF line
        // ends are compared too.
        QCOMPARE(ReadAll(path), QByteArray("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n"
                                           "00 64 02 EE 00 05 00 05\r\n"));
        QVERIFY(dialogs.errors.isEmpty());

        // Saved again over the first file: replaced, nothing left beside it.
        ClickOnPage(&form, "Button3");
        // Hidden files are listed as well, so a temporary file left behind by the save fails the
        // test even if it is marked hidden.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Блоки"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("вольтметр 50 В")});
        QVERIFY(dialogs.errors.isEmpty());
    }
};

// Creates the QApplication before the test object, as PrepareApplication expects one to exist; the
// .moc is included because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestWindowsSmoke)
#include "tst_windows_smoke.moc"
