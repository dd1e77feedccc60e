// The firmware file group on the "Скачать" tab: the block the panels show goes into an EEPROM
// hex file or into a copy of a firmware, and a block read back from a file fills the fields.

#include "AppDialogs.h"
#include "BlockReader.h"
#include "Files.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "PicImage.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <optional>

namespace {

const QString HexFilter = QStringLiteral("Intel HEX (*.hex)");

std::string ToStd(const QString& text)
{
    return text.toUtf8().toStdString();
}
QString FromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::filesystem::path ToPath(const QString& fileName)
{
    return QFileInfo(fileName).filesystemFilePath();
}

// A refusal of what a file holds names the file, as a failure to read or write it does.
std::string InFile(const std::string& message, const QString& fileName)
{
    return message + ": " + PathText(ToPath(fileName));
}

// The block the panels show, read back from the text built from them; none before the first
// calculation. The fill cells of that text say which base the panels are in.
std::optional<TParamBlock> ShownBlock(const TMemo* memo, const char* action)
{
    if (memo->text().isEmpty()) {
        ShowMessageBox(QStringLiteral("%1 пока нечего: сначала рассчитайте параметры кнопкой «Рассчитать».")
                           .arg(QString::fromUtf8(action)));
        return std::nullopt;
    }
    return BlockFromText(ToStd(memo->text()));
}

// "fw.hex" becomes "fw-params.hex" in the same folder.
QString ProposedOutput(const QString& firmware)
{
    const QFileInfo info(firmware);
    QString name = info.fileName();
    const bool hex = name.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive);
    name = hex ? name.left(name.size() - 4) + QStringLiteral("-params") + name.right(4)
               : name + QStringLiteral("-params.hex");
    return info.dir().filePath(name);
}

} // namespace

void TForm1::Button6Click()
{
    try {
        const std::optional<TParamBlock> block = ShownBlock(Memo1, "Сохранять");
        if (!block) {
            ShowFileHint();
            return;
        }
        const QString fileName =
            AppDialogs().AskSaveFileName(this, {QStringLiteral("Сохранить EEPROM"), HexFilter,
                                                QStringLiteral("hex"), QStringLiteral("eeprom.hex")});
        if (fileName.isEmpty())
            return;
        WriteFileSafely(ToPath(fileName), WriteIntelHex(EepromImage(*block)));
        ShowFileDone("Записано", fileName);
    } catch (const TReadError& e) {
        ShowFileHint();
        ReportError(FromStd(e.Message()));
    } catch (const TFileError& e) {
        ShowFileHint();
        ReportError(FromStd(e.Message()));
    }
}

void TForm1::Button7Click()
{
    try {
        const std::optional<TParamBlock> block = ShownBlock(Memo1, "Вставлять");
        if (!block) {
            ShowFileHint();
            return;
        }
        const QString firmwareName = AppDialogs().AskOpenFileName(
            this, {QStringLiteral("Прошивка, в которую вставить блок"), HexFilter, {}, {}});
        if (firmwareName.isEmpty())
            return;
        THexImage patched;
        const std::string content = ReadFileLimited(ToPath(firmwareName), MaxHexFileSize);
        try {
            patched = PatchFirmware(ReadIntelHex(content), *block);
        } catch (const TReadError& e) {
            throw TReadError(InFile(e.Message(), firmwareName), e.Line());
        }
        // The firmware itself is replaced only when the user picks it here.
        const QString outputName =
            AppDialogs().AskSaveFileName(this, {QStringLiteral("Сохранить прошивку с блоком"), HexFilter,
                                                QStringLiteral("hex"), ProposedOutput(firmwareName)});
        if (outputName.isEmpty())
            return;
        WriteFileSafely(ToPath(outputName), WriteIntelHex(patched));
        ShowFileDone("Записано", outputName);
    } catch (const TReadError& e) {
        ShowFileHint();
        ReportError(FromStd(e.Message()));
    } catch (const TFileError& e) {
        ShowFileHint();
        ReportError(FromStd(e.Message()));
    }
}

void TForm1::Button8Click()
{
    const QString fileName = AppDialogs().AskOpenFileName(
        this, {QStringLiteral("Загрузить блок из файла"),
               QStringLiteral("Intel HEX или текст блока (*.hex *.txt);;Все файлы (*)"),
               {},
               {}});
    if (!fileName.isEmpty())
        LoadBlockFile(fileName);
}

void TForm1::LoadBlockFile(const QString& fileName)
{
    TBlockFields fields;
    try {
        const std::string content = ReadFileLimited(ToPath(fileName), MaxHexFileSize);
        try {
            fields = FieldsFromBlock(ReadBlockText(content));
        } catch (const TReadError& e) {
            throw TReadError(InFile(e.Message(), fileName));
        }
    } catch (const TReadError& e) {
        ShowFileHint();
        ReportError(FromStd(e.Message())); // every field checked first, so nothing has changed
        return;
    } catch (const TFileError& e) {
        ShowFileHint();
        ReportError(FromStd(e.Message()));
        return;
    }
    ShowFields(fields);
    ShowFileDone("Загружено", fileName);
    Button1Click();
    if (fields.RoundingErased)
        ShowMessageBox(
            QStringLiteral("Ячейки 16–23 в файле стёрты (FF), как у прошивки 4 версии на PIC16F676. "
                           "Округление оставлено выключенным."));
}

// A cancelled dialog did nothing, so the line keeps what it said.
void TForm1::ShowFileDone(const char* what, const QString& fileName)
{
    const QString text = QString::fromUtf8(what) + QStringLiteral(": ") + QFileInfo(fileName).fileName();
    Label47->setText(Label47->fontMetrics().elidedText(text, Qt::ElideMiddle, Label47->width()));
    Label47->setToolTip(QDir::toNativeSeparators(fileName));
}

void TForm1::ShowFileHint()
{
    Label47->setText(m_fileHint);
    Label47->setToolTip(QString());
}

// The values go in as the option switches would leave them; setting a box's state runs no handler.
void TForm1::ShowFields(const TBlockFields& fields)
{
    const TCalcInput& in = fields.Input;
    SpinEdits[1]->setValue(in.Multiplier);
    SpinEdits[2]->setValue(in.Divisor);
    SpinEdits[3]->setValue(in.Offset);
    SpinEdits[4]->setValue(in.UpdateCycles);

    CheckBox1->setChecked(fields.BlinkOn);
    SpinEdits[5]->setValue(in.BlinkLow);
    SpinEdits[6]->setValue(in.BlinkHigh);
    SpinEdits[5]->setEnabled(fields.BlinkOn);
    SpinEdits[6]->setEnabled(fields.BlinkOn);
    Label8->setEnabled(fields.BlinkOn);

    CheckBox2->setChecked(fields.SmoothOn);
    MaskEdit1->setText(FromStd(in.SmoothText));
    MaskEdit1->setEnabled(fields.SmoothOn);

    CheckBox3->setChecked(fields.JumpOn);
    MaskEdit2->setText(FromStd(in.JumpSmoothText));
    SpinEdits[7]->setValue(in.JumpThreshold);
    MaskEdit2->setEnabled(fields.JumpOn);
    SpinEdits[7]->setEnabled(fields.JumpOn);

    CheckBox4->setChecked(fields.StepOn);
    MaskEdit4->setText(FromStd(in.StepText));
    MaskEdit4->setEnabled(fields.StepOn);
}

// A file dropped anywhere on the window is loaded; the text fields leave such drops to it
// instead of pasting the file's address into themselves.
void TForm1::AcceptFileDrops()
{
    setAcceptDrops(true);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setAcceptDrops(false);
    for (TSpinEdit* spin : findChildren<TSpinEdit*>())
        spin->setAcceptDrops(false);
}

namespace {

QString DroppedFile(const QMimeData* mime)
{
    const QList<QUrl> urls = mime ? mime->urls() : QList<QUrl>();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString fileName = DroppedFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    LoadBlockFile(fileName);
}
