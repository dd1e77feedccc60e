// The firmware file group on the "Скачать" tab, through the dialog seam: saving the EEPROM hex,
// putting the block into a gpasm-assembled firmware, loading a block back, and dropping a file.

#include "BlockReader.h"
#include "CellPanel.h"
#include "ClickOnPage.h"
#include "FileBytes.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "ParamBlock.h"
#include "PicImage.h"
#include "SpinEdit.h"
#include "Unit1.h"
#include "UnwritableDir.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives the real main window by clicking its buttons while the inherited dialogs recorder stands
// in for the file dialogs, questions and messages. A test sets the next file names and the answer,
// clicks, then checks the requests, the errors and the bytes on disk; a file name left empty acts
// as a cancelled dialog. Blocks are compared as parsed cells, whether they come from a hex file, a
// saved text or the memo. This constant is the worked example: cells 0 and 1 hold A (00 0A = 10),
// cells 2 and 3 B (00 14 = 20), cells 16 and 17 K (00 64 = 100, shown as 0,100).
const QString WorkedHex =
    QStringLiteral("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05");
const QString FileHint =
    QStringLiteral("Блок занимает ячейки EEPROM 0–23. Загрузить можно файл .hex или "
                   "текст, сохранённый кнопкой «Сохранить»; файл можно и перетащить в окно.");
// Compared character for character, including the \n\r order of the line break.
const QString VoltageRefusal = QStringLiteral("Слишком большое значение\n\rнапряжения");
// The whole message expected when cells 16–23 of a loaded file are all FF.
const QString ErasedNote = QStringLiteral("Ячейки 16–23 в файле стёрты (FF), как у прошивки 4 версии на "
                                          "PIC16F676. Округление оставлено выключенным.");

// Assembled by gpasm at build time.
QString Fixture(const char* name)
{
    // FIXTURE_DIR has to be a string literal, since it is joined with "/" at compile time.
    return QStringLiteral(FIXTURE_DIR "/") + QLatin1String(name);
}

THexImage ImageOf(const QString& path)
{
    return ReadIntelHex(ReadAll(path).toStdString());
}

// Every byte but the block's 48.
THexImage OutsideTheBlock(const THexImage& image)
{
    // A cell takes two bytes in the hex file, so 24 cells span 48 bytes. The range is half open:
    // with cell 8 at 0x4210 the block starts at 0x4200 and ends before 0x4230.
    const std::uint32_t from = EepromHexAddress, to = EepromHexAddress + 2 * CellCount;
    THexImage rest;
    // Goes byte by byte, because a run may begin before the block or reach past its end, and just
    // the part inside may be dropped.
    for (const auto& [start, bytes] : image.Runs())
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (const std::uint32_t a = start + std::uint32_t(i); a < from || a >= to)
                rest.Put(a, std::span(bytes).subspan(i, 1));
    return rest;
}

// Should a reader wait for a writer of the FIFO after all, a writer comes after a while, so that
// the test fails instead of hanging.
class TFifoRescue
{
public:
    // The name is copied into the thread as an encoded byte array, so the thread does not depend
    // on the caller's string.
    explicit TFifoRescue(const QString& fifo)
        : m_thread([this, name = QFile::encodeName(fifo)] {
              std::unique_lock lock(m_mutex);
              // Waits up to 30 seconds. The predicate covers both a spurious wake-up and a flag
              // set before the wait began; when it is true the reader needed no help and the FIFO
              // is left alone.
              if (m_done.wait_for(lock, std::chrono::seconds(30), [this] { return m_finished; }))
                  return;
              // With O_NONBLOCK, opening a FIFO for writing fails at once if nobody is reading, so
              // this thread cannot get stuck itself. If a reader is waiting, the open releases it
              // and the close gives it an end of file.
              const int writer = open(name.constData(), O_WRONLY | O_NONBLOCK);
              if (writer >= 0)
                  close(writer);
          })
    {
    }
    ~TFifoRescue()
    {
        {
            // The flag is set under the mutex, so the notification cannot fall between the
            // thread's check of the flag and its going to sleep.
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        // Joined before the members go, because the thread still uses the mutex, the condition and
        // the flag.
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Declared last on purpose: members are initialised in order of declaration, and the thread
    // uses the three above as soon as it starts.
    std::thread m_thread;
};

} // namespace

// Each test starts from the form and the recorder of the base class. Names and answers set on the
// recorder stay in force for later clicks until they are changed, so the order of the clicks
// within a test matters.
class TestFirmwareButtons : public TMainWindowTest
{
    Q_OBJECT

private slots:
    // Checks the layout by geometry: the group must start below the bottom edge of the label, each
    // button must lie wholly inside the group, and none may be narrower than its size hint, which
    // would cut the text.
    void buttonsSitBelowTheLinkAndShowTheirWholeText()
    {
        auto* group = findNamed<QGroupBox>(form, "FirmwareFileGroup");
        QCOMPARE(group->parentWidget()->objectName(), QStringLiteral("TabSheet4"));
        QCOMPARE(group->title(), QStringLiteral("Файл для программатора"));
        QVERIFY(group->geometry().top() > findNamed<QLabel>(form, "Label40")->geometry().bottom());
        QStringList wrong;
        for (const char* name : {"SaveEepromButton", "PatchFirmwareButton", "LoadBlockButton"}) {
            auto* button = findNamed<QPushButton>(form, name);
            if (button->parentWidget() != group || !group->rect().contains(button->geometry()))
                wrong << QStringLiteral("%1 outside the group").arg(name);
            if (button->sizeHint().width() > button->width())
                wrong << QStringLiteral("%1 cuts its text").arg(name);
        }
        QCOMPARE(wrong, QStringList());
    }

    // Saves three ways, with nothing calculated, after the worked example and with the panels in
    // INT, and compares the written files byte for byte with the reference.
    void saveEeprom()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("block.hex"));

        // Nothing calculated yet: the fields as they stand are calculated first (B = 0 there, so
        // the user is asked and says "Да").
        dialogs.nextAnswer = true;
        click("SaveEepromButton"); // cancelled
        // The request is counted although it was cancelled, and the filled memo shows that the
        // calculation ran before the dialog was asked for.
        QCOMPARE(dialogs.saveRequests, 1);
        QVERIFY(!memo().isEmpty());

        click("Button2");          // the worked example
        click("SaveEepromButton"); // cancelled
        QCOMPARE(dialogs.saveRequestsMade.size(), 2);
        QCOMPARE(dialogs.saveRequestsMade[1].filter, QStringLiteral("Intel HEX (*.hex)"));
        QCOMPARE(dialogs.saveRequestsMade[1].defaultSuffix, QStringLiteral("hex"));
        // Two cancelled dialogs must have created nothing in the folder.
        QVERIFY(QDir(dir.path()).isEmpty());

        // gpasm's own file for the same EEPROM data is the reference.
        dialogs.nextSaveFileName = path;
        click("SaveEepromButton");
        QCOMPARE(ReadAll(path), ReadAll(Fixture("eeprom_worked.hex")));

        // Panels in INT: the same block, the same file.
        click("RadioButton1");
        // Cell 1 of the worked example, 0A in HEX, reads 10 in INT, which proves that the base was
        // switched before the second save.
        QCOMPARE(panel(2)->text(), QStringLiteral("10"));
        // Removed first, so that the file left by the earlier save cannot satisfy the comparison.
        QFile::remove(path);
        click("SaveEepromButton");
        QCOMPARE(ReadAll(path), ReadAll(Fixture("eeprom_worked.hex")));
        QVERIFY(dialogs.errors.isEmpty() && dialogs.messages.isEmpty());
        // Hidden files are listed too, so a temporary file left beside the saved one would be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"block.hex"});
    }

    // Walks through the two dialogs of an insertion, cancelling first the open and then the save,
    // before letting it write to a new file and at last over the firmware itself.
    void insertIntoFirmware()
    {
        QTemporaryDir dir;
        const QString firmware = dir.filePath(QStringLiteral("volt.hex"));
        const QString output = dir.filePath(QStringLiteral("volt-params.hex"));
        QVERIFY(QFile::copy(Fixture("voltmeter688.hex"), firmware));
        // Kept to show that writing to another file leaves the source untouched.
        const QByteArray original = ReadAll(firmware);

        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("30"));
        click("Button2");
        click("PatchFirmwareButton"); // open cancelled
        QCOMPARE(dialogs.openRequestsMade.size(), 1);
        QCOMPARE(dialogs.openRequestsMade[0].filter, QStringLiteral("Intel HEX (*.hex)"));
        // With no firmware chosen the save dialog must not appear at all.
        QCOMPARE(dialogs.saveRequests, 0);

        dialogs.nextOpenFileName = firmware;
        click("PatchFirmwareButton"); // save cancelled
        QCOMPARE(dialogs.saveRequestsMade.size(), 1);
        // The proposed output lies beside the firmware, with "-params" added to its base name:
        // volt.hex gives volt-params.hex.
        QCOMPARE(dialogs.saveRequestsMade[0].proposedPath, output);
        QCOMPARE(dialogs.saveRequestsMade[0].defaultSuffix, QStringLiteral("hex"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"volt.hex"});

        dialogs.nextSaveFileName = output;
        click("PatchFirmwareButton");
        QCOMPARE(ReadAll(firmware), original);
        const THexImage patched = ImageOf(output);
        QCOMPARE(BlockFromHex(patched).Cells, BlockFromText(memo().toStdString()).Cells);
        // 1024 / 30 is 34.13, stored as 34. It fits in one byte, so it stands in cell 3, the low
        // cell of B, six bytes after the start of the block.
        QCOMPARE(patched.At(EepromHexAddress + 2 * 3), std::optional<std::uint8_t>(34)); // B = 1024 / 30
        // The program and all else outside the 48 bytes must come through unchanged.
        QVERIFY(OutsideTheBlock(patched) == OutsideTheBlock(ImageOf(firmware)));

        // Chosen as the output, the firmware itself takes the block.
        dialogs.nextSaveFileName = firmware;
        click("PatchFirmwareButton");
        QCOMPARE(ReadAll(firmware), ReadAll(output));
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Before anything is written the cells of the file and the new ones stand side by side, the
    // changed ones marked; "Отмена" writes nothing, "Записать" writes.
    void insertShowsTheCellsBeforeWriting()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.hex"));
        click("Button2"); // the worked example, which the fixture holds
        // Only these two fields differ from the fixture: A 10 becomes 20 (0A to 14 in cell 1) and
        // B 20 becomes 40 (14 to 28 in cell 3). Their high cells stay 00, hence the count of 2
        // changed cells out of 24.
        spin("SpinEdit1")->setValue(20);
        spin("SpinEdit2")->setValue(40);
        dialogs.nextOpenFileName = Fixture("voltmeter688.hex");
        dialogs.nextSaveFileName = output;
        QStringList rows;
        QString about, count;
        bool boldOnlyWhereChanged = true;
        // Called with the confirmation dialog in place of a user. It copies the texts out, since
        // the checks come after the dialog is done, and returns false to refuse the writing. It
        // holds references to the locals above, so it must not be called once they are gone.
        dialogs.answerDialog = [&](QDialog& dialog) {
            auto* table = findNamed<QTableWidget>(&dialog, "PatchCellsTable");
            for (int n = 0; n < table->rowCount(); ++n) {
                QStringList row;
                for (int column = 0; column < table->columnCount(); ++column)
                    row << table->item(n, column)->text();
                rows << row.join(QLatin1Char('|'));
                // Column 2 holds the new value. Its font must be bold exactly when its text ends
                // in "*", so a mark without bold fails just as bold without a mark does.
                boldOnlyWhereChanged = boldOnlyWhereChanged &&
                                       table->item(n, 2)->font().bold() == row[2].endsWith(QLatin1Char('*'));
            }
            about = findNamed<QLabel>(&dialog, "PatchFileLabel")->text();
            count = findNamed<QLabel>(&dialog, "PatchCountLabel")->text();
            return false;
        };
        click("PatchFirmwareButton");
        QCOMPARE(dialogs.askedDialogs, QStringList{"Вставить в прошивку"});
        // A path was chosen, but the refusal must keep the file from being created.
        QVERIFY(!QFile::exists(output));
        QCOMPARE(rows.size(), 24);
        QCOMPARE(rows[0], QStringLiteral("0|00|00|A"));
        QCOMPARE(rows[1], QStringLiteral("1|0A|14 *|A"));
        QCOMPARE(rows[3], QStringLiteral("3|14|28 *|B"));
        QCOMPARE(rows[12], QStringLiteral("12|00|00|не используется"));
        QCOMPARE(rows[23], QStringLiteral("23|05|05|Ступенчатое, шаг"));
        QVERIFY(boldOnlyWhereChanged);
        QCOMPARE(about, QStringLiteral("PIC16F688, прошивка 5 (слова программы до 0x0FFF, за 1K слов "
                                       "PIC16F676)\nБудет записано в out.hex"));
        QCOMPARE(count, QStringLiteral("Изменятся ячеек: 2 из 24 (отмечены жирным и «*»)"));
        // A refused insertion leaves the hint line as it was.
        QCOMPARE(hint(), FileHint);

        // Enter: the default button writes.
        dialogs.answerDialog = nullptr;
        click("PatchFirmwareButton");
        QCOMPARE(BlockFromHex(ImageOf(output)).Cells, BlockFromText(memo().toStdString()).Cells);
        QCOMPARE(hint(), QStringLiteral("Записано: out.hex"));
    }

    // A firmware-4 file is asked about what only firmware 5 uses; "Нет" gives it firmware 4's
    // values, "Да" the block as it is.
    void insertIntoFirmware4Asks_data()
    {
        QTest::addColumn<bool>("asIs");
        QTest::newRow("Нет: firmware 4's values") << false;
        QTest::newRow("Да: as it is") << true;
    }
    // Inserts the worked block into the firmware 4 fixture under both answers and works out the
    // expected value of each cell, then loads the result to see that it is still recognised as
    // firmware 4.
    void insertIntoFirmware4Asks()
    {
        QFETCH(bool, asIs);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.hex"));
        click("Button2");
        dialogs.nextOpenFileName = Fixture("voltmeter676.hex");
        dialogs.nextSaveFileName = output;
        dialogs.nextAnswer = asIs;
        click("PatchFirmwareButton");
        // The question must name both differences at once: the update of 200 cycles and the
        // rounding cells that are FF in the file.
        QCOMPARE(dialogs.questions,
                 QStringList{
                     "В файле PIC16F676, прошивка 4 (слово 0x03FF — retlw калибровки OSCCAL). В блоке то, "
                     "чем пользуется только прошивка 5:\n"
                     "– обновление 200 циклов, рекомендованное для прошивки 5 (для прошивки 4 — 1000)\n"
                     "– округление в ячейках 16–23, которого прошивка 4 не делает (в файле там FF FF FF FF "
                     "FF FF FF FF)\n"
                     "Записать блок как есть? «Нет» — значения прошивки 4: обновление 1000, ячейки 16–23 "
                     "как в файле."});
        const TImageCells written = CellsOfImage(ImageOf(output));
        const TParamBlock fields = BlockFromText(memo().toStdString());
        for (std::size_t n = 0; n < CellCount; ++n) {
            // The cells that "Нет" replaces: the update in cells 6 and 7, and the rounding from
            // cell 16 on.
            const bool firmware4 = !asIs && (n == 6 || n == 7 || n >= 16);
            // The update becomes 1000, which is 0x03E8, so cell 6 is 03 and cell 7 is E8. The
            // rounding cells stay FF as in the file, and the remaining cells come from the panels.
            const int expected = !firmware4 ? fields.Cells[n] : n == 6 ? 0x03 : n == 7 ? 0xE8 : 0xFF;
            // The fill cells are apart from both answers: the block has 00 there, yet the file's
            // own FF must remain. A cell absent from the image turns into -1 and so matches no
            // expected value.
            if (n < FirstFillCell || n >= FirstFillCell + FillCellCount)
                QCOMPARE(int(written[n].value_or(-1)), expected);
            else
                QCOMPARE(int(written[n].value_or(-1)), 0xFF); // the firmware's own fill bytes
        }
        // Read back, it is the firmware 4 file it was.
        dialogs.nextOpenFileName = output;
        click("LoadBlockButton");
        QVERIFY2(
            hint().endsWith(QStringLiteral("PIC16F676, прошивка 4 (слово 0x03FF — retlw калибровки OSCCAL)")),
            qPrintable(hint()));
    }

    void insertRefusesWhatIsNoFirmware_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("EEPROM only")
            << ReadAll(Fixture("eeprom_worked.hex"))
            << "В файле нет памяти программ: это не прошивка, а, видимо, только данные EEPROM";
        // The bytes 01, 00, 00, 00 and 42 add up to 43, and the checksum that brings the sum to
        // zero is BD, so BC is refused.
        QTest::newRow("bad checksum") << QByteArray(":0100000042BC\r\n:00000001FF\r\n")
                                      << "Строка 1: неверная контрольная сумма BC, должна быть BD";
        // Empty content stands for no file at all: the test then writes nothing and hands over a
        // path that does not exist.
        QTest::newRow("missing") << QByteArray() << "Не удалось прочитать файл (нет такого файла или папки)";
        // 4K words are 0x1000, so the last address that fits is 0x0FFF, and a word at 0x1800 lies
        // beyond it.
        QTest::newRow("a larger PIC's")
            << ReadAll(Fixture("larger877.hex"))
            << "В файле есть слова программы до адреса 0x1800, за памятью PIC16F688 "
               "(4K слов, до 0x0FFF): это прошивка для другого, большего PIC";
    }
    // The firmware is read and judged before an output is asked for, so a refusal gives one error
    // naming the input file, no save request and no output.
    void insertRefusesWhatIsNoFirmware()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.hex"));
        if (!content.isEmpty())
            WriteAll(path, content);
        click("Button2");
        dialogs.nextOpenFileName = path;
        dialogs.nextSaveFileName = dir.filePath(QStringLiteral("out.hex"));
        click("PatchFirmwareButton");
        QCOMPARE(dialogs.errors, QStringList{reason + QStringLiteral(": ") + path + QLatin1Char('.')});
        QCOMPARE(dialogs.saveRequests, 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.hex"))));
    }

    // A failed write says which file and why, and leaves the old file as it was.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("save EEPROM") << "SaveEepromButton";
        QTest::newRow("insert into firmware") << "PatchFirmwareButton";
    }
    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(QString, button);
        QTemporaryDir dir;
        // The firmware lies in a folder of its own, so that locking the target folder affects the
        // writing and not the reading.
        QTemporaryDir source;
        const QString path = dir.filePath(QStringLiteral("kept.hex"));
        // The old file has to be in place before the folder is locked.
        WriteAll(path, "old bytes");
        QVERIFY(QFile::copy(Fixture("voltmeter688.hex"), source.filePath(QStringLiteral("fw.hex"))));
        click("Button2");
        dialogs.nextOpenFileName = source.filePath(QStringLiteral("fw.hex"));
        dialogs.nextSaveFileName = path;
        {
            // The lock is confined to this block and the click runs inside it. Where it does not
            // take hold the write could succeed, so the test is skipped.
            TUnwritableDir locked(dir.path());
            if (!locked.Holds())
                QSKIP("this machine offers no way to make a folder unwritable");
            click(button.toLatin1().constData());
        }
        QCOMPARE(ReadAll(path), QByteArray("old bytes"));
        // A failed write must not leave a temporary file behind either, hidden or not.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.hex"});
        QCOMPARE(dialogs.errors.size(), 1);
        // Only the beginning and the end of the message are fixed; the reason between the brackets
        // comes from the failure itself and may differ between machines.
        QVERIFY2(dialogs.errors[0].startsWith(QStringLiteral("Не удалось записать файл (")),
                 qPrintable(dialogs.errors[0]));
        QVERIFY2(dialogs.errors[0].endsWith(QStringLiteral("): ") + path + QLatin1Char('.')),
                 qPrintable(dialogs.errors[0]));
    }

    // The file buttons calculate the fields first, as "Рассчитать" does, so that a K tuned after
    // the last calculation is what the chip gets, and a refusal asks and writes nothing;
    // "Сохранить" writes what the panels show, as it always has.
    void fileButtonsWriteTheFields_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("refusedA");
        QTest::addColumn<int>("writtenK"); // K in cells 16-17 of the file, or -1 for no file
        QTest::newRow("save EEPROM, K tuned") << "SaveEepromButton" << false << 500;
        QTest::newRow("insert into firmware, K tuned") << "PatchFirmwareButton" << false << 500;
        QTest::newRow("Сохранить, K tuned: the panels' K") << "Button3" << false << 100;
        QTest::newRow("save EEPROM, A 32 refused") << "SaveEepromButton" << true << -1;
        QTest::newRow("insert into firmware, A 32 refused") << "PatchFirmwareButton" << true << -1;
        QTest::newRow("Сохранить, A 32: the panels' block") << "Button3" << true << 100;
    }
    // Calculates the worked example, changes one field without calculating again, and clicks the
    // button. The K found in the file then tells whether the button took the fields (500) or the
    // panels as they stood (100).
    void fileButtonsWriteTheFields()
    {
        QFETCH(QString, button);
        QFETCH(bool, refusedA);
        QFETCH(int, writtenK);
        QTemporaryDir dir;
        const QString firmware = dir.filePath(QStringLiteral("fw.hex"));
        const QString output = dir.filePath(QStringLiteral("out"));
        QVERIFY(QFile::copy(Fixture("voltmeter688.hex"), firmware));
        click("Button2"); // the worked example, K 0,100
        // The memo as calculated, to show later that a refused calculation leaves it alone.
        const QString calculated = memo();
        // An A of 32 is refused by the calculation; otherwise K is tuned from 0,100 to 0,500.
        if (refusedA)
            spin("SpinEdit1")->setValue(32);
        else
            mask("MaskEdit1")->SetMaskedText(QStringLiteral("0,500"));
        dialogs.nextOpenFileName = firmware;
        dialogs.nextSaveFileName = output;
        click(button.toLatin1().constData());

        QVERIFY(dialogs.errors.isEmpty());
        // With -1 the calculation is refused before a file is asked for: one message, no open or
        // save request, no file, and the memo as before.
        if (writtenK < 0) {
            QCOMPARE(dialogs.messages, QStringList{VoltageRefusal});
            QVERIFY(dialogs.openRequestsMade.isEmpty());
            QCOMPARE(dialogs.saveRequests, 0);
            QVERIFY(!QFile::exists(output));
            QCOMPARE(memo(), calculated);
            return;
        }
        QVERIFY(dialogs.messages.isEmpty());
        // "Button3" saves text and the other two buttons write Intel HEX, so each file goes
        // through its own reader before the cells are compared.
        const TParamBlock written = button == QLatin1String("Button3")
                                        ? BlockFromText(ReadAll(output).toStdString())
                                        : BlockFromHex(ImageOf(output));
        // K is stored high cell first: 500 is 01 F4, that is 1 * 256 + 244.
        QCOMPARE(written.Cells[16] * 256 + written.Cells[17], writtenK);
        QCOMPARE(written.Cells, BlockFromText(memo().toStdString()).Cells); // the panels agree
    }

    // A cancelled open must leave the memo empty. Loading the fixture then fills the fields from
    // its cells and calculates, which brings back the whole worked block: 02 EE is 750, shown as
    // 0,750.
    void loadFillsTheFieldsAndCalculates()
    {
        click("LoadBlockButton"); // cancelled
        QCOMPARE(dialogs.openRequestsMade.size(), 1);
        QVERIFY(dialogs.openRequestsMade[0].filter.contains(QStringLiteral("*.hex")));
        QCOMPARE(memo(), QString());

        dialogs.nextOpenFileName = Fixture("voltmeter688.hex");
        click("LoadBlockButton");
        QCOMPARE(memo(), WorkedHex);
        QCOMPARE(spin("SpinEdit1")->value(), 10);
        QCOMPARE(spin("SpinEdit2")->value(), 20);
        QCOMPARE(mask("MaskEdit2")->MaskedText(), QStringLiteral("0,750"));
        QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
    }

    // A saved text in either base: the fields, the option boxes and the enabled states come back.
    void loadASavedTextInEitherBase_data()
    {
        QTest::addColumn<bool>("intBase");
        QTest::newRow("INT") << true;
        QTest::newRow("HEX") << false;
    }
    // Sets the fields away from the worked example, saves the block as text and loads it into a
    // new window. What that window shows can come only from the file or its own defaults, not from
    // what was typed.
    void loadASavedTextInEitherBase()
    {
        QFETCH(bool, intBase);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("block.txt"));
        // The values include a negative number, ones that need two cells and boxes switched both
        // ways, so a mistake in sign, byte order or enabled state would show.
        spin("SpinEdit1")->setValue(7);
        spin("SpinEdit2")->setValue(300);
        spin("SpinEdit3")->setValue(-5);
        spin("SpinEdit4")->setValue(1000);
        click("CheckBox1");
        spin("SpinEdit5")->setValue(12);
        spin("SpinEdit6")->setValue(345);
        click("CheckBox2"); // off: 1,000
        mask("MaskEdit2")->SetMaskedText(QStringLiteral("0,125"));
        spin("SpinEdit7")->setValue(42);
        click("CheckBox4"); // off: 00,0
        if (intBase)
            click("RadioButton1");
        click("Button1");
        dialogs.nextSaveFileName = path;
        click("Button3");
        const QString saved = memo();
        // The states are taken as strings before the form is deleted, so they outlive its widgets.
        const QStringList fields = fieldState();

        delete form;
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        dialogs.nextOpenFileName = path;
        click("LoadBlockButton");
        QCOMPARE(fieldState(), fields);
        // In the INT case the saved text has to be turned into HEX before it can be compared with
        // the new window's memo.
        QCOMPARE(memo(), intBase ? BlockToHexText(saved) : saved); // the new window calculates in HEX
        QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
    }

    // Loads a file whose rounding cells are erased. The formula, update and blinking fields come
    // from the file, while the rounding boxes must look as if the user had switched them off.
    void erasedRoundingCellsAreExplained()
    {
        dialogs.nextOpenFileName = Fixture("voltmeter676.hex");
        click("LoadBlockButton");
        QCOMPARE(dialogs.messages, QStringList{ErasedNote});
        QCOMPARE(spin("SpinEdit1")->value(), 31);
        QCOMPARE(spin("SpinEdit3")->value(), -100);
        QCOMPARE(spin("SpinEdit4")->value(), 1000);
        QVERIFY(check("CheckBox1")->isChecked() && spin("SpinEdit5")->isEnabled());
        QCOMPARE(spin("SpinEdit5")->value(), 10);
        QCOMPARE(spin("SpinEdit6")->value(), 100);

        // The rounding boxes as switching them off leaves them, in a window of its own.
        TForm1 reference;
        // setChecked() does not emit clicked, so the three click handlers are called by hand
        // below.
        for (const char* name : {"CheckBox2", "CheckBox3", "CheckBox4"})
            findNamed<QCheckBox>(&reference, name)->setChecked(false);
        reference.CheckBox2Click();
        reference.CheckBox3Click();
        reference.CheckBox4Click();
        // The first nine entries hold the formula, update and blinking fields, which differ
        // between the two windows; from index 9 on there are just the rounding options.
        QCOMPARE(fieldState().mid(9), fieldState(&reference).mid(9));
        // The last eight cells take 8 * 2 digits and 7 spaces, 23 characters. Rounding switched
        // off is written as 1000 (03 E8), 1000, 999 (03 E7) and 0.
        QCOMPARE(memo().right(23), QStringLiteral("03 E8 03 E8 03 E7 00 00"));
    }

    // Nothing changes when a file is refused; a refused calculation leaves the panels too.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        // 9C 40 is 40000, above the 32767 the update field can take.
        QTest::newRow("update 40000") << QByteArray("00 0A 00 14 00 00 9C 40 00 00 03 E7 00 00 00 00\n"
                                                    "00 64 02 EE 00 05 00 05\n")
                                      << "Поле «Обновление» не может принять значение 40000 из ячеек 6 и 7 "
                                         "(допустимо 0–32767)";
        // A text in INT base: cells 8 and 9 hold 4 and 210, that is 4 * 256 + 210 = 1234, above
        // the limit of 999.
        QTest::newRow("blink 1234")
            << QByteArray("0 10 0 20 0 0 0 200 4 210 3 231 0 0 0 0\n0 100 2 238 0 5 0 5")
            << "Поле «Мигание, нижняя граница» не может принять значение 1234 из ячеек 8 "
               "и 9 (допустимо 0–999)";
        QTest::newRow("15 cells") << QByteArray("0 10 0 20 0 0 0 200 0 0 3 231 0 0 0\n0 100 2 238 0 5 0 5")
                                  << "Строка 1: число ячеек 15 вместо 16";
        // The single data record has 16 bytes, which is 8 cells from 0x4200 on, so the first cell
        // missing is cell 8 at 0x4200 + 2 * 8 = 0x4210.
        QTest::newRow("hex holding cells 0..7 only")
            << QByteArray(":020000040000FA\n:1042000000000000000000000000000000000000AE\n:00000001FF\n")
            << "В файле нет ячейки 8 (адрес 0x4210)";
        // Three records of 16 bytes make up all 24 cells. Each cell is FF followed by 00, so the
        // cells are present but erased, which is told apart from missing ones.
        QTest::newRow("erased EEPROM")
            << QByteArray(":020000040000FA\n:10420000FF00FF00FF00FF00FF00FF00FF00FF00B6\n"
                          ":10421000FF00FF00FF00FF00FF00FF00FF00FF00A6\n"
                          ":10422000FF00FF00FF00FF00FF00FF00FF00FF0096\n:00000001FF\n")
            << "Все ячейки 0–23 равны FF — в файле нет блока: EEPROM не записана";
        // The length is given because the bytes contain zeros, and a plain C string would end at
        // the first of them.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                   << "Это не файл Intel HEX и не сохранённый блок";
    }
    // Starts from a calculated example, so that both the fields and the memo have something to
    // lose. The one error must be the reason followed by the path.
    void refusalsChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.txt"));
        WriteAll(path, content);
        click("Button2");
        const QStringList before = fieldState();
        dialogs.nextOpenFileName = path;
        click("LoadBlockButton");
        QCOMPARE(dialogs.errors, QStringList{error + QStringLiteral(": ") + path + QLatin1Char('.')});
        QCOMPARE(fieldState(), before);
        QCOMPARE(memo(), WorkedHex);
    }

    // A FIFO's writer that comes a moment after the window opened it is waited for, not taken for
    // an empty file.
    void loadingAFifoWaitsForItsWriter()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fifo.hex"));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        click("Button2");
        // The writer sleeps 300 ms so that the window gets to the FIFO first. Its own open then
        // blocks until there is a reader, whichever of the two comes first.
        std::thread writer([name = QFile::encodeName(path)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const int fd = open(name.constData(), O_WRONLY);
            const char block[] = "00 14 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05\n";
            // The size less one leaves out the closing zero of the literal. A short write would
            // spoil the test's input, so it ends the program.
            if (fd < 0 || write(fd, block, sizeof block - 1) != ssize_t(sizeof block - 1))
                std::abort();
            close(fd);
        });
        {
            // Lives only as long as the click, so a load that returns in time dismisses the rescue
            // thread at once.
            TFifoRescue rescue(path);
            dialogs.nextOpenFileName = path;
            click("LoadBlockButton");
        }
        writer.join();
        QCOMPARE(dialogs.errors, QStringList{});
        // A is 00 14 = 20 here, while the calculated example before it had 10, so the value can
        // come only from the FIFO.
        QCOMPARE(spin("SpinEdit1")->value(), 20);
    }

    // A block whose A the calculation refuses is refused on loading with the calculation's own
    // message, before any field changes.
    void anATheCalculationRefusesIsRefusedOnLoading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a40.txt"));
        // 00 28 is an A of 40, while the other cells are those of the worked example, so A alone
        // causes the refusal.
        WriteAll(path, "00 28 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05\n");
        click("Button2");
        const QStringList before = fieldState();
        dialogs.nextOpenFileName = path;
        click("LoadBlockButton");
        // The refusal goes to the errors with the path added, and not to the messages, where a
        // refused calculation puts the same text.
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("Слишком большое значение\n\rнапряжения: ") +
                                             path + QLatin1Char('.')});
        QCOMPARE(dialogs.messages, QStringList{});
        QCOMPARE(fieldState(), before);
        QCOMPARE(memo(), WorkedHex);
    }

    // Sends the drag and drop events straight to the form. Entering must be accepted for one local
    // file, and the drop then loads it as the button does.
    void droppingAFileLoadsIt()
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(Fixture("voltmeter688.hex"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form, &drop);
        QCOMPARE(memo(), WorkedHex);

        // Two files at once, or something that is no file, are not taken.
        QMimeData two;
        two.setUrls({QUrl::fromLocalFile(Fixture("voltmeter688.hex")),
                     QUrl::fromLocalFile(Fixture("voltmeter676.hex"))});
        QDragEnterEvent enterTwo(QPoint(10, 10), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
        // Refused beforehand, so that the event can end up accepted only if the window takes it.
        enterTwo.ignore();
        QApplication::sendEvent(form, &enterTwo);
        QVERIFY(!enterTwo.isAccepted());
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.org/fw.hex"))});
        QDragEnterEvent enterWeb(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
        enterWeb.ignore();
        QApplication::sendEvent(form, &enterWeb);
        QVERIFY(!enterWeb.isAccepted());
        QVERIFY(!findNamed<QLineEdit>(form, "Edit1")->acceptDrops()); // the window takes the file
    }

    // The group's hint line says what the last save, insertion or load did, naming the file; a
    // refusal puts the hint back and a cancelled dialog leaves the line as it was.
    void hintLineTellsWhatHappened()
    {
        QTemporaryDir dir;
        const QString firmware = dir.filePath(QStringLiteral("voltmeter.hex"));
        QVERIFY(QFile::copy(Fixture("voltmeter688.hex"), firmware));
        QCOMPARE(hint(), FileHint);

        // The first click has no file name set, so it stands for a cancelled dialog and the
        // starting hint stays.
        click("SaveEepromButton"); // cancelled
        QCOMPARE(hint(), FileHint);
        click("Button2");
        dialogs.nextSaveFileName = dir.filePath(QStringLiteral("eeprom.hex"));
        click("SaveEepromButton");
        QCOMPARE(hint(), QStringLiteral("Записано: eeprom.hex"));
        // The line shows the bare file name, and the tooltip carries the full path in the
        // platform's own form.
        QCOMPARE(findNamed<QLabel>(form, "FileHintLabel")->toolTip(),
                 QDir::toNativeSeparators(dialogs.nextSaveFileName));

        dialogs.nextOpenFileName = firmware;
        dialogs.nextSaveFileName = dir.filePath(QStringLiteral("voltmeter-params.hex"));
        click("PatchFirmwareButton");
        QCOMPARE(hint(), QStringLiteral("Записано: voltmeter-params.hex"));
        // An empty name cancels the save while the firmware to open is still set, so the insertion
        // stops at its second dialog.
        dialogs.nextSaveFileName.clear();
        click("PatchFirmwareButton"); // the save dialog cancelled
        QCOMPARE(hint(), QStringLiteral("Записано: voltmeter-params.hex"));

        dialogs.nextOpenFileName = dir.filePath(QStringLiteral("voltmeter-params.hex"));
        click("LoadBlockButton");
        QCOMPARE(hint(),
                 QStringLiteral("Загружено: voltmeter-params.hex\nPIC16F688, прошивка 5 (слова программы до "
                                "0x0FFF, за 1K слов PIC16F676)"));
        dialogs.nextOpenFileName = dir.filePath(QStringLiteral("missing.hex"));
        click("LoadBlockButton");
        QCOMPARE(dialogs.errors.size(), 1);
        // A refusal clears the tooltip along with the line, so no path of an earlier file stays
        // behind.
        QCOMPARE(hint(), FileHint);
        QCOMPARE(findNamed<QLabel>(form, "FileHintLabel")->toolTip(), QString());
        dialogs.nextSaveFileName = dir.filePath(QStringLiteral("out.hex"));
        click("PatchFirmwareButton"); // the same missing file as firmware
        QCOMPARE(dialogs.errors.size(), 2);
        QCOMPARE(hint(), FileHint);

        // A dropped file, with a name too long for the line: the middle gives way.
        const QString longName = dir.filePath(QStringLiteral("вольтметр-") + QString(150, QLatin1Char('x')) +
                                              QStringLiteral("-конец.hex"));
        QVERIFY(QFile::copy(firmware, longName));
        drop(longName);
        auto* label = findNamed<QLabel>(form, "FileHintLabel");
        // Only the first line carries the name; what is told about the firmware follows after the
        // line break. Both ends of the name must survive around the ellipsis, U+2026.
        const QString named = hint().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(named.startsWith(QStringLiteral("Загружено: вольтметр-x")) &&
                     named.endsWith(QStringLiteral("x-конец.hex")) && named.contains(QChar(0x2026)),
                 qPrintable(hint()));
        // Measured in the label's own font, so the check holds whatever font the machine uses.
        for (const QString& line : hint().split(QLatin1Char('\n')))
            QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->width());
        QCOMPARE(label->toolTip(), QDir::toNativeSeparators(longName));
        QCOMPARE(dialogs.errors.size(), 2);
    }

private:
    QString hint() { return findNamed<QLabel>(form, "FileHintLabel")->text(); }
    // Enters and drops at the same point, as a real drag does. Both events point to the same mime
    // data, which therefore has to outlive them.
    void drop(const QString& fileName)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(fileName)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form, &drop);
    }
    QCheckBox* check(const char* name) { return findNamed<QCheckBox>(form, name); }

    // Every field's text and enabled state and every option box, in a fixed order: the formula
    // and update fields first (9 entries), then the options.
    QStringList fieldState(TForm1* window = nullptr)
    {
        // Without an argument the test's own form is read; another window can be passed for
        // comparison.
        QWidget* w = window ? window : form;
        QStringList state;
        for (const char* name : {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4"})
            state << findNamed<TSpinEdit>(w, name)->text();
        for (const char* name : {"CheckBox1", "SpinEdit5", "SpinEdit6", "Label8"})
            state << Described(findNamed<QWidget>(w, name));
        // An empty entry that brings the first part to 4 + 4 + 1 = 9, the index at which callers
        // cut off the options.
        state << QString();
        for (const char* name :
             {"CheckBox2", "MaskEdit1", "CheckBox3", "MaskEdit2", "SpinEdit7", "CheckBox4", "MaskEdit4"})
            state << Described(findNamed<QWidget>(w, name));
        return state;
    }
    // Gives the object name, the text or tick and, for a disabled widget, " off", so a comparison
    // of strings covers all three. A spin field holding 12 and disabled reads "SpinEdit5 12 off";
    // a widget of another kind, such as the label, has no text between.
    static QString Described(QWidget* w)
    {
        QString text;
        if (auto* box = qobject_cast<QCheckBox*>(w))
            text = box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked");
        else if (auto* s = qobject_cast<TSpinEdit*>(w))
            text = s->text();
        else if (auto* m = qobject_cast<TMaskEdit*>(w))
            text = m->MaskedText();
        return w->objectName() + QLatin1Char(' ') + text +
               (w->isEnabled() ? QString() : QStringLiteral(" off"));
    }
    // Parses the text, whichever base it is in, and renders the block again in HEX, so that texts
    // saved in different bases can be compared.
    static QString BlockToHexText(const QString& text)
    {
        const TParamBlock block = BlockFromText(text.toStdString());
        return QString::fromStdString(BuildResultText(RenderBlock(block, nbHex)));
    }
};

QTEST_MAIN(TestFirmwareButtons)
#include "tst_firmware_buttons.moc"
