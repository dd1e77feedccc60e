// The window as Windows runs it: the real platform plugin and style, Qt's Russian texts from inside
// the program, the worked example, and a save into a folder with a Russian name. Only the file
// dialog is answered by the test.

#include "AppSetup.h"
#include "CellPanel.h"
#include "ClickOnPage.h"
#include "FileBytes.h"
#include "Memo.h"
#include "RecordingDialogs.h"
#include "Unit1.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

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

    void workedExampleSavedAsOnLinux()
    {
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
        QCOMPARE(ReadAll(path), QByteArray("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n"
                                           "00 64 02 EE 00 05 00 05\r\n"));
        QVERIFY(dialogs.errors.isEmpty());

        // Saved again over the first file: replaced, nothing left beside it.
        ClickOnPage(&form, "Button3");
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Блоки"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("вольтметр 50 В")});
        QVERIFY(dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(TestWindowsSmoke)
#include "tst_windows_smoke.moc"
