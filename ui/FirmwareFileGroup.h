#pragma once

// "Файл для программатора": the block of the fields goes into an EEPROM hex file or into a copy
// of a firmware, calculated first as "Рассчитать" does, and a block is read back from a file for
// the window to fill its fields with. The line under the buttons names the file last written or
// read, or gives the hint after a refusal.

#include "GroupBox.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "ParamBlock.h"
#include "PicImage.h"

class QLabel;
class QPushButton;

class TFirmwareFileGroup : public TGroupBox
{
    Q_OBJECT
public:
    explicit TFirmwareFileGroup(QWidget* parent = nullptr);

    // Runs the window's calculation of its fields and answers the block it now shows, the block
    // to write; none when the calculation refused them (and said why).
    using TCalculation = std::function<std::optional<TParamBlock>()>;
    void CalculateWith(TCalculation calculate);
    // Reads a .hex file or a saved text and hands its fields on as Loaded; a file that cannot be
    // read or is refused goes to the error report and changes nothing.
    void Load(const QString& fileName);
    // The buttons, in the order Tab reaches them.
    QList<QWidget*> KeyboardOrder() const;

signals:
    // What the file just loaded holds, for the window to show in its fields.
    void Loaded(const TBlockFields& fields);

private:
    void Reported(const std::function<void()>& action);
    std::optional<TParamBlock> CalculatedBlock();
    bool WriteAnyway(const TParamBlock& block);
    void SaveEepromButtonClick();
    void PatchFirmwareButtonClick();
    void LoadBlockButtonClick();
    TParamBlock BlockForFirmware(const TChipFinding& chip, const THexImage& firmware,
                                 const TParamBlock& block);
    // A cancelled dialog did nothing, so the line keeps what it said. chip: what a hex file read
    // is for, on a line of its own.
    void ShowFileDone(const QString& what, const QString& fileName, const QString& chip = {});
    void ShowFileHint();

    TCalculation m_calculate;
    QPushButton* SaveEepromButton = nullptr;
    QPushButton* PatchFirmwareButton = nullptr;
    QPushButton* LoadBlockButton = nullptr;
    QLabel* FileHintLabel = nullptr;
    QString m_fileHint;
};
