// The text marvesto-cli prints is byte for byte the file the window saves for the same values.

#include "ClickOnPage.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// Takes the same values down two paths, through the window's fields and buttons and through the
// command line, and compares the resulting bytes. A row holds a list of actions for the window and
// the arguments that should mean the same. The window has to calculate before it saves, and the
// file name has to be set before the save button is clicked.
class TestCliMatchesWindow : public TMainWindowTest
{
    Q_OBJECT

private slots:
    // Window: "Name=value" sets a field as typed, "click:Name" clicks a control. Both bases each.
    void sameBytes_data()
    {
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QStringList>("cli");
        // Each entry becomes two rows, one for either base, so the eight entries make sixteen
        // runs.
        const QList<std::tuple<const char*, QStringList, QStringList>> rows = {
            {"initial values", {}, {}},
            {"preset 50 V", {"Edit1=50", "click:Button2"}, {"--voltage", "50"}},
            {"preset 3 V", {"Edit1=3", "click:Button2"}, {"--voltage", "3"}},
            {"preset -50 V, B clamped", {"Edit1=-50", "click:Button2"}, {"--voltage", "-50"}},
            {"every field at a bound",
             {"SpinEdit1=31", "SpinEdit2=65535", "SpinEdit3=-32768", "SpinEdit4=32767", "SpinEdit7=999",
              "MaskEdit1=0,001", "MaskEdit2=1,000", "MaskEdit4=99,9"},
             {"-a", "31", "-b", "65535", "-c", "-32768", "--update", "32767", "--jump-threshold", "999",
              "--k", "0,001", "--jump-k", "1,000", "--step", "99,9"}},
            {"blink on", {"click:CheckBox1", "SpinEdit5=12", "SpinEdit6=340"}, {"--blink", "12:340"}},
            {"rounding boxes off: neutral values",
             {"click:CheckBox2", "click:CheckBox3", "click:CheckBox4"},
             {"--k", "1", "--jump-k", "1", "--jump-threshold", "999", "--step", "0"}},
            {"optional digits left empty, point or comma",
             {"SpinEdit1=7", "SpinEdit2=300", "SpinEdit3=-1", "MaskEdit1=0,1  ", "MaskEdit2=0,25 ",
              "MaskEdit4= 1,5"},
             {"-a", "7", "-b", "300", "-c", "-1", "--k", "0,1", "--jump-k", "0.25", "--step", "1.5"}},
        };
        for (const auto& [name, window, cli] : rows) {
            QTest::addRow("%s, HEX", name) << window << cli;
            // The lists are copied because the table is const. The base is switched last, after
            // the fields are filled, and --int is its counterpart.
            QTest::addRow("%s, INT", name)
                << (QStringList(window) << "click:RadioButton1") << (QStringList(cli) << "--int");
        }
    }
    void sameBytes()
    {
        QFETCH(QStringList, window);
        QFETCH(QStringList, cli);
        // The actions run in the order of the list: a voltage has to be in Edit1 before Button2
        // uses it.
        for (const QString& action : window)
            apply(action);
        click("Button1");
        // After a refusal the comparison would mean nothing, so the slot stops here.
        QVERIFY2(dialogs.messages.isEmpty() && dialogs.errors.isEmpty(), "the window refused the values");

        QTemporaryDir dir;
        dialogs.nextSaveFileName = dir.filePath(QStringLiteral("saved.txt"));
        click("Button3");
        QFile saved(dialogs.nextSaveFileName);
        // Opened without the Text flag, so the line ends are read as they are in the file.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray windowBytes = saved.readAll();

        QProcess process;
        process.start(QStringLiteral(MARVESTO_CLI), QStringList{"text"} + cli);
        // This also fails when the program could not be started.
        QVERIFY(process.waitForFinished(30000));
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), windowBytes);
        // Two empty outputs would be equal as well; this rules them out and fixes the line end.
        QVERIFY(windowBytes.endsWith("\r\n"));
    }

private:
    // Carries out one action. Values are set directly, without keystrokes, and a mask field gets
    // its text with the blanks for digits left out, as in "0,1  ".
    void apply(const QString& action)
    {
        if (action.startsWith(QLatin1String("click:"))) {
            click(action.mid(6).toLatin1());
            return;
        }
        const QString name = action.section(QLatin1Char('='), 0, 0);
        // Takes all that follows the first "=", minus signs and blanks included.
        const QString value = action.section(QLatin1Char('='), 1);
        QWidget* field = findNamed<QWidget>(form, name.toLatin1());
        // The plain line edit is tried last, so spin and mask fields get the call meant for them.
        if (auto* spin = qobject_cast<TSpinEdit*>(field))
            spin->setValue(value.toInt());
        else if (auto* mask = qobject_cast<TMaskEdit*>(field))
            mask->SetMaskedText(value);
        else if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setText(value);
        else
            QFAIL(qPrintable(name + QStringLiteral(" is no field")));
    }

    void click(const QByteArray& name) { ClickOnPage(form, name.constData()); }
};

QTEST_MAIN(TestCliMatchesWindow)
#include "tst_cli_matches_window.moc"
