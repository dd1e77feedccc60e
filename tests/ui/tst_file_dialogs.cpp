// The real file dialogs from the main window: replacing a file asks once and leaves the window
// answering whatever the answer, every dialog opens in the folder last used (kept between runs in
// the program's own settings), Qt's settings shared by every Qt program are left as found, and a
// file named on the command line is loaded.

#include "AppDialogs.h"
#include "AppSetup.h"
#include "ClickOnPage.h"
#include "FileBytes.h"
#include "FileDialog.h"
#include "Memo.h"
#include "RecordingDialogs.h"
#include "Settings.h"
#include "Unit1.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString WorkedHex =
    QStringLiteral("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05");

QString Fixture(const char* name)
{
    return QStringLiteral(FIXTURE_DIR "/") + QLatin1String(name);
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Everything a settings file holds, key by key.
QVariantMap SettingsIn(const QString& file)
{
    QVariantMap values;
    const QSettings settings(file, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Answers the real dialogs as a user would, from the event loop of whichever is open: the file
// dialog's first showing with its own button, a question with the given answer, the file dialog
// shown again with Cancel. Counts the questions.
class TUser : public QObject
{
public:
    TUser(QDialogButtonBox::StandardButton press, QMessageBox::StandardButton answer)
        : m_press(press), m_answer(answer)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &TUser::act);
        m_timer.start();
    }
    // A file name typed before the button is pressed; none keeps the proposed one.
    QString typed;
    int questions = 0;
    QString shownFolder;

private:
    // Pressed once this tick is over: a box the press opens runs a loop of its own, in which a timer
    // still inside its tick would never tick again.
    static void Press(QAbstractButton* button)
    {
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    }
    void act()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++questions;
            Press(box->button(m_answer));
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (m_pressed) {
                files->reject();
                return;
            }
            m_pressed = true;
            shownFolder = files->directory().absolutePath();
            if (!typed.isEmpty())
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            Press(files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(m_press));
        }
    }

    QTimer m_timer;
    QDialogButtonBox::StandardButton m_press;
    QMessageBox::StandardButton m_answer;
    bool m_pressed = false;
};

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

public:
    // The user's own settings are never touched: a configuration folder of this run's own.
    static void initMain() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome().path())); }

private slots:
    void initTestCase()
    {
        QVERIFY(configHome().isValid());
        PrepareApplication();
        QVERIFY2(TSettings::FileName().startsWith(configHome().path()), qPrintable(TSettings::FileName()));
    }
    void init()
    {
        TSettings::Clear();
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    void cleanup()
    {
        const bool modalLeftOpen = QApplication::activeModalWidget() != nullptr;
        delete form;
        QVERIFY2(!modalLeftOpen, "a test left a modal box open");
    }

    // Saving over a file asks once; "Нет" returns to the dialog, whose Cancel then leaves the
    // window answering, and "Да" writes the file.
    void replacingAFileAsksOnce_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Нет") << QMessageBox::No;
        QTest::newRow("Да") << QMessageBox::Yes;
    }
    void replacingAFileAsksOnce()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("eeprom.hex"));
        WriteBytes(existing, "old");
        RememberFolder(existing);
        click("Button2"); // the worked example, calculated

        {
            TUser user(QDialogButtonBox::Save, answer);
            click("SaveEepromButton"); // "Сохранить EEPROM (.hex)…", proposing eeprom.hex
            QCOMPARE(user.shownFolder, QDir(dir.path()).absolutePath());
            QCOMPARE(user.questions, 1);
        }
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(ReadAll(existing),
                 answer == QMessageBox::Yes ? ReadAll(Fixture("eeprom_worked.hex")) : QByteArray("old"));

        QGuiApplication::clipboard()->clear();
        click("Button4"); // "Скопировать в буфер"
        QCOMPARE(QGuiApplication::clipboard()->text(), WorkedHex);
    }

    // A proposed name goes into the folder last used, a proposed path stays where it is, and with
    // nothing remembered (or the folder gone) the user's documents are offered.
    void startPath_data()
    {
        QTest::addColumn<QString>("remembered"); // a file in the temporary folder, or none
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("start"); // "<dir>" is the temporary folder, "<docs>" the documents
        QTest::newRow("a name, into the last folder") << "block.hex"
                                                      << "eeprom.hex"
                                                      << "<dir>/eeprom.hex";
        QTest::newRow("no name: the last folder") << "block.hex"
                                                  << ""
                                                  << "<dir>";
        QTest::newRow("a path stays") << "block.hex"
                                      << "/elsewhere/fw-params.hex"
                                      << "/elsewhere/fw-params.hex";
        QTest::newRow("nothing remembered") << ""
                                            << "eeprom.hex"
                                            << "<docs>/eeprom.hex";
        QTest::newRow("the folder is gone") << "gone/block.hex"
                                            << "eeprom.hex"
                                            << "<docs>/eeprom.hex";
    }
    void startPath()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, proposed);
        QFETCH(QString, start);
        QTemporaryDir dir;
        if (!remembered.isEmpty())
            RememberFolder(dir.filePath(remembered));
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(docs).isDir())
            docs = QDir::homePath();
        start.replace(QLatin1String("<dir>"), dir.path()).replace(QLatin1String("<docs>"), docs);
        QCOMPARE(StartPath(proposed), start);
        QVERIFY(!QFileInfo(StartPath(proposed))
                     .absolutePath()
                     .startsWith(QCoreApplication::applicationDirPath()));
    }

    // The folder of a file opened through a dialog is where the next dialog opens, in this run
    // and, through the settings file, the next.
    void theFolderLastUsedIsKept()
    {
        QTemporaryDir dir;
        const QString firmware = dir.filePath(QStringLiteral("прошивка.hex"));
        QVERIFY(QFile::copy(Fixture("voltmeter688.hex"), firmware));
        {
            TUser user(QDialogButtonBox::Open, QMessageBox::No);
            user.typed = firmware;
            click("LoadBlockButton"); // "Загрузить из файла…"
        }
        QCOMPARE(findNamed<TMemo>(form, "Memo1")->text(), WorkedHex);
        QCOMPARE(SettingsIn(TSettings::FileName()).value(QStringLiteral("FileDialog/lastFolder")),
                 QVariant(QDir(dir.path()).absolutePath()));

        TUser user(QDialogButtonBox::Cancel, QMessageBox::No);
        click("Button3"); // "Сохранить"
        QCOMPARE(user.shownFolder, QDir(dir.path()).absolutePath());
    }

    // What Qt's file dialog writes under the name every Qt program shares is taken back.
    void sharedQtSettingsAreLeftAsFound_data()
    {
        QTest::addColumn<bool>("anotherProgramsFirst");
        QTest::newRow("none before") << false;
        QTest::newRow("another program's") << true;
    }
    void sharedQtSettingsAreLeftAsFound()
    {
        QFETCH(bool, anotherProgramsFirst);
        const QString shared = configHome().filePath(QStringLiteral("QtProject.conf"));
        QFile::remove(shared);
        if (anotherProgramsFirst) {
            QSettings other(shared, QSettings::IniFormat);
            other.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///elsewhere"));
            other.setValue(QStringLiteral("FileDialog/viewMode"), QStringLiteral("Detail"));
            other.setValue(QStringLiteral("Other/kept"), 1);
        }
        const QVariantMap before = SettingsIn(shared);

        QTemporaryDir dir;
        {
            TUser user(QDialogButtonBox::Save, QMessageBox::No);
            user.typed = dir.filePath(QStringLiteral("block.txt"));
            click("Button3");
        }
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("block.txt"))));
        QCOMPARE(QFile::exists(shared), anotherProgramsFirst);
        QCOMPARE(SettingsIn(shared), before);
    }

    // The first argument is loaded as "Загрузить из файла…" loads it; a refusal is reported.
    void aFileOnTheCommandLineIsLoaded_data()
    {
        QTest::addColumn<QString>("argument"); // "<hex>" is a firmware with the worked example
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("errors");
        QTest::newRow("a firmware, Cyrillic name") << "<hex>" << WorkedHex << 0;
        QTest::newRow("none") << "" << QString() << 0;
        QTest::newRow("no such file") << "нет такого.hex" << QString() << 1;
    }
    void aFileOnTheCommandLineIsLoaded()
    {
        QFETCH(QString, argument);
        QTemporaryDir dir;
        const QString firmware = dir.filePath(QStringLiteral("прошивка 50 В.hex"));
        QVERIFY(QFile::copy(Fixture("voltmeter688.hex"), firmware));
        argument.replace(QLatin1String("<hex>"), firmware);
        QStringList arguments{QStringLiteral("marvesto")};
        if (!argument.isEmpty())
            arguments << argument;

        TRecordingDialogs dialogs;
        OpenFileArgument(*form, arguments);
        QCoreApplication::processEvents();
        QTEST(findNamed<TMemo>(form, "Memo1")->text(), "memo");
        QTEST(int(dialogs.errors.size()), "errors");
        if (argument == firmware)
            QCOMPARE(findNamed<QLabel>(form, "FileHintLabel")->text(),
                     QStringLiteral("Загружено: прошивка 50 В.hex\nPIC16F688, прошивка 5 (слова программы до "
                                    "0x0FFF, за 1K слов PIC16F676)"));
    }

private:
    void click(const char* name) { ClickOnPage(form, name); }

    static QTemporaryDir& configHome()
    {
        static QTemporaryDir dir;
        return dir;
    }

    TForm1* form = nullptr;
};

QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
