// The application's title and error report, and that every box goes through the seam.

#include "AppDialogs.h"
#include "RecordingDialogs.h"

#include <QtTest>

class TestAppDialogs : public QObject
{
    Q_OBJECT

private slots:
    void titleFromFileName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("the program") << "marvesto"
                                     << "marvesto";
        // The first letter keeps its case and the rest goes to lower case: "MARVESTO.EXE" becomes
        // "Marvesto", while "marvesto" in the row above is not given a capital.
        QTest::newRow("upper case with extension") << "MARVESTO.EXE"
                                                   << "Marvesto";
        QTest::newRow("up to the first point") << "Volt.Meter.exe"
                                               << "Volt";
        // Lowering has to work beyond ASCII too. Qt Test reads the narrow literals as UTF-8, so
        // this source must stay in that encoding.
        QTest::newRow("Cyrillic") << "МАРВЕСТО.exe"
                                  << "Марвесто";
    }
    void titleFromFileName()
    {
        QFETCH(QString, file);
        QTEST(TitleFromFileName(file), "title");
    }

    void errorReportEndsInAFullStop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("added") << "Division by zero"
                               << "Division by zero.";
        QTest::newRow("not doubled") << "'x' is not a valid integer value."
                                     << "'x' is not a valid integer value.";
        // Only the end of the text decides: the stop after "value" does not count, so one is still
        // added after "changes".
        QTest::newRow("two blanks kept") << "Invalid input value.  Use escape key to abandon changes"
                                         << "Invalid input value.  Use escape key to abandon changes.";
    }
    void errorReportEndsInAFullStop()
    {
        QFETCH(QString, text);
        // Stands before the two calls, so that what they show is recorded in its lists.
        TRecordingDialogs dialogs;
        ReportError(text);
        ShowMessageBox(text);
        QFETCH(QString, shown);
        // Comparing whole lists also proves that each call showed its text once and that neither
        // landed in the other's list.
        QCOMPARE(dialogs.errors, QStringList{shown});
        QCOMPARE(dialogs.messages, QStringList{text}); // the message box shows its text as it is
    }
};

QTEST_MAIN(TestAppDialogs)
#include "tst_appdialogs.moc"
