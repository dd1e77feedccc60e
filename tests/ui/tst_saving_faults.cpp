// Saving when the system refuses: the report names the path and the reason, and whatever was
// at the path keeps its old bytes (or stays the device it was).

#include "FileBytes.h"
#include "RecordingDialogs.h"
#include "SaveText.h"
#include "UnwritableDir.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString Text =
    QStringLiteral("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05");

} // namespace

class TestSavingFaults : public QObject
{
    Q_OBJECT

private slots:
    void refusedFolder_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file in a read-only folder") << false;
        QTest::newRow("over a file in a folder made unwritable") << true;
    }
    void refusedFolder()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("block.txt"));
        if (existing) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old bytes");
        }
        QString error;
        {
            TUnwritableDir locked(dir.path());
            if (!locked.Holds())
                QSKIP("this machine offers no way to make a folder unwritable");
            error = SaveResultText(path, Text);
        }
        QVERIFY2(error.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)),
                 qPrintable(error));
        QVERIFY2(error.size() > path.size() + 22, qPrintable(error)); // the system's reason follows
        QCOMPARE(ReadAll(path), existing ? QByteArray("old bytes") : QByteArray("<missing>"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), existing ? 1 : 0);
    }

    // Found by this test: writing aside and renaming replaced a device node with a plain file.
    void fullDevice()
    {
        QTemporaryDir dir;
        QString path = QStringLiteral("/dev/full");
        // As root, a node of our own stands in, so a fault can never replace the system's.
        if (geteuid() == 0) {
            path = dir.filePath(QStringLiteral("full"));
            if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
                QSKIP("cannot create a device node here");
        } else if (!QFileInfo(path).isWritable()) {
            QSKIP("no full device on this machine");
        }
        const QString error = SaveResultText(path, Text);
        QCOMPARE(error, QStringLiteral("Cannot create file \"%1\". нет места на диске").arg(path));
        struct stat st
        {
        };
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
    }

    void writtenBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("before any calculation") << QString() << QByteArray();
        QTest::newRow("two lines, each ended by CR LF") << Text << (Text + QStringLiteral("\r\n")).toLatin1();
    }
    void writtenBytes()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("block"));
        QCOMPARE(SaveResultText(path, QStringLiteral("something longer that was there before")), QString());
        QCOMPARE(SaveResultText(path, text), QString());
        QTEST(ReadAll(path), "bytes");
    }
};

QTEST_MAIN(TestSavingFaults)
#include "tst_saving_faults.moc"
