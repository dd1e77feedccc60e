#include "FirmwareFileGroup.h"

#include "AppDialogs.h"
#include "BlockReader.h"
#include "Controls.h"
#include "Files.h"
#include "FormulaScale.h"
#include "ParamBlock.h"
#include "PatchPreviewDialog.h"
#include "PicImage.h"
#include "StdText.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <utility>

namespace {

const QString HexFilter = QStringLiteral("Intel HEX (*.hex)");

// A refusal of what a file holds names the file, as a failure to read or write it does.
std::string InFile(const std::string& message, const QString& fileName)
{
    return message + ": " + PathText(ToPath(fileName));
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

TFirmwareFileGroup::TFirmwareFileGroup(QWidget* parent) : TGroupBox(parent)
{
    setObjectName(QStringLiteral("FirmwareFileGroup"));
    resize(513, 89); // first: the hint line takes the room the group gives it
    setTitle(tr("Файл для программатора"));
    SaveEepromButton = PlaceButton(this, "SaveEepromButton", tr("Сохранить EEPROM (.hex)…"), 8, 24, 161, 25);
    PatchFirmwareButton =
        PlaceButton(this, "PatchFirmwareButton", tr("Вставить в прошивку…"), 176, 24, 161, 25);
    LoadBlockButton = PlaceButton(this, "LoadBlockButton", tr("Загрузить из файла…"), 344, 24, 161, 25);
    FileHintLabel =
        PlaceWrappedLabel(this, "FileHintLabel",
                          tr("Блок занимает ячейки EEPROM 0–23. Загрузить можно файл .hex или текст, "
                             "сохранённый кнопкой «Сохранить»; файл можно и перетащить в окно."),
                          8, 56, 497, 26);
    m_fileHint = FileHintLabel->text();
    SaveEepromButton->setToolTip(
        tr("Записать блок в файл Intel HEX с данными EEPROM (ячейки 0–23) для программатора"));
    PatchFirmwareButton->setToolTip(
        tr("Вставить блок в EEPROM прошивки и сохранить её копию с блоком для программатора"));
    LoadBlockButton->setToolTip(
        tr("Прочитать блок из файла .hex или текста кнопки «Сохранить» и заполнить поля"));

    connect(SaveEepromButton, &QPushButton::clicked, this, &TFirmwareFileGroup::SaveEepromButtonClick);
    connect(PatchFirmwareButton, &QPushButton::clicked, this, &TFirmwareFileGroup::PatchFirmwareButtonClick);
    connect(LoadBlockButton, &QPushButton::clicked, this, &TFirmwareFileGroup::LoadBlockButtonClick);
}

void TFirmwareFileGroup::CalculateWith(TCalculation calculate)
{
    m_calculate = std::move(calculate);
}

QList<QWidget*> TFirmwareFileGroup::KeyboardOrder() const
{
    return {SaveEepromButton, PatchFirmwareButton, LoadBlockButton};
}

// A file that cannot be read or written, or whose content is refused, ends the action in the
// error report with the hint line back; a block read is checked whole first, so no field changed.
void TFirmwareFileGroup::Reported(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TReadError& e) {
        ShowFileHint();
        ReportError(FromStd(e.Message()));
    } catch (const TFileError& e) {
        ShowFileHint();
        ReportError(FromStd(e.Message()));
    }
}

// The block of the fields as they stand, so that the file, the panels and the model agree: the
// window calculates first and hands over the block it shows. A refusal has been shown by then;
// nothing is asked or written after it.
std::optional<TParamBlock> TFirmwareFileGroup::CalculatedBlock()
{
    const std::optional<TParamBlock> block = m_calculate ? m_calculate() : std::nullopt;
    if (!block)
        ShowFileHint();
    return block;
}

// A block the firmware would divide by zero with, overflow its digits or blink at every value
// with, goes to the chip only when the user says so; "Нет" is the answer a hasty Enter gives.
bool TFirmwareFileGroup::WriteAnyway(const TParamBlock& block)
{
    const std::vector<std::string> faults = BlockFaults(block);
    if (faults.empty())
        return true;
    QStringList lines;
    for (const std::string& fault : faults)
        lines << FromStd(fault);
    lines << tr("Прошивка не сможет правильно работать с таким блоком. Всё равно записать?");
    return AppDialogs().AskYesNo(window(), lines.join(QLatin1Char('\n')));
}

void TFirmwareFileGroup::SaveEepromButtonClick()
{
    Reported([this] {
        const std::optional<TParamBlock> block = CalculatedBlock();
        if (!block || !WriteAnyway(*block))
            return;
        const QString fileName =
            AppDialogs().AskSaveFileName(window(), {tr("Сохранить EEPROM"), HexFilter, QStringLiteral("hex"),
                                                    QStringLiteral("eeprom.hex")});
        if (fileName.isEmpty())
            return;
        WriteFileSafely(ToPath(fileName), WriteIntelHex(EepromImage(*block)));
        ShowFileDone(tr("Записано"), fileName);
    });
}

void TFirmwareFileGroup::PatchFirmwareButtonClick()
{
    Reported([this] {
        const std::optional<TParamBlock> block = CalculatedBlock();
        if (!block || !WriteAnyway(*block))
            return;
        const QString firmwareName = AppDialogs().AskOpenFileName(
            window(), {tr("Прошивка, в которую вставить блок"), HexFilter, {}, {}});
        if (firmwareName.isEmpty())
            return;
        THexImage firmware;
        const std::string content = ReadFileLimited(ToPath(firmwareName), MaxHexFileSize);
        try {
            firmware = ReadIntelHex(content);
            // What is no firmware for these chips is refused before any question of its version.
            PatchFirmware(firmware, *block);
        } catch (const TReadError& e) {
            throw TReadError(InFile(e.Message(), firmwareName), e.Line());
        }
        const TChipFinding chip = ChipOfFirmware(firmware);
        const THexImage patched = PatchFirmware(firmware, BlockForFirmware(chip, firmware, *block));
        // The firmware itself is replaced only when the user picks it here.
        const QString outputName =
            AppDialogs().AskSaveFileName(window(), {tr("Сохранить прошивку с блоком"), HexFilter,
                                                    QStringLiteral("hex"), ProposedOutput(firmwareName)});
        if (outputName.isEmpty())
            return;
        TPatchPreviewDialog preview(ComparePatch(firmware, patched), FromStd(ChipFindingText(chip)),
                                    outputName, window());
        if (!AppDialogs().AskDialog(preview))
            return;
        WriteFileSafely(ToPath(outputName), WriteIntelHex(patched));
        ShowFileDone(tr("Записано"), outputName);
    });
}

// A firmware-4 file given what only firmware 5 uses gets firmware 4's values unless the user
// says to write the block as it is; "Нет", a hasty Enter's answer, is the safe one.
TParamBlock TFirmwareFileGroup::BlockForFirmware(const TChipFinding& chip, const THexImage& firmware,
                                                 const TParamBlock& block)
{
    if (chip.Chip != TPicChip::Pic16F676)
        return block;
    const std::vector<std::string> settings = Firmware5OnlySettings(block, firmware);
    if (settings.empty())
        return block;
    const QString question =
        FromStd(Firmware5OnlyNote(chip, settings)) + QLatin1Char('\n') +
        tr("Записать блок как есть? «Нет» — значения прошивки 4: обновление %1, ячейки 16–23 как в файле.")
            .arg(Firmware4Update);
    return AppDialogs().AskYesNo(window(), question) ? block : Firmware4Block(block, firmware);
}

void TFirmwareFileGroup::LoadBlockButtonClick()
{
    const QString fileName =
        AppDialogs().AskOpenFileName(window(), {tr("Загрузить блок из файла"),
                                                // "Сохранить" adds no extension, so the first filter shows
                                                // every file: the content tells a block from anything else.
                                                tr("Все файлы (*);;Intel HEX или текст блока (*.hex *.txt)"),
                                                {},
                                                {}});
    if (!fileName.isEmpty())
        Load(fileName);
}

void TFirmwareFileGroup::Load(const QString& fileName)
{
    std::optional<TBlockFields> fields;
    std::optional<TChipFinding> chip;
    Reported([&] {
        const std::string content = ReadFileLimited(ToPath(fileName), MaxHexFileSize);
        try {
            TBlockFile file = ReadBlockFile(content);
            fields = FieldsFromBlock(file.Block);
            chip = std::move(file.Chip);
        } catch (const TReadError& e) {
            throw TReadError(InFile(e.Message(), fileName));
        }
    });
    if (!fields)
        return;
    ShowFileDone(tr("Загружено"), fileName, chip ? FromStd(ChipFindingText(*chip)) : QString());
    emit Loaded(*fields);
}

void TFirmwareFileGroup::ShowFileDone(const QString& what, const QString& fileName, const QString& chip)
{
    const QString text = what + QStringLiteral(": ") + QFileInfo(fileName).fileName();
    // The label has room for two lines: the file's name, then the chip it is for, each cut to fit.
    const QFontMetrics metrics = FileHintLabel->fontMetrics();
    const int width = FileHintLabel->width();
    QString shown = metrics.elidedText(text, Qt::ElideMiddle, width);
    if (!chip.isEmpty())
        shown += QLatin1Char('\n') + metrics.elidedText(chip, Qt::ElideRight, width);
    FileHintLabel->setText(shown);
    FileHintLabel->setToolTip(QDir::toNativeSeparators(fileName));
}

void TFirmwareFileGroup::ShowFileHint()
{
    FileHintLabel->setText(m_fileHint);
    FileHintLabel->setToolTip(QString());
}
