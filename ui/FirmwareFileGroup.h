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

class QLabel;
class QPushButton;
struct TBlockFields;
struct TParamBlock;

class TFirmwareFileGroup : public TGroupBox
{
    Q_OBJECT
public:
    explicit TFirmwareFileGroup(QWidget* parent = nullptr);

    // Runs the window's calculation of its fields and answers the text it left, the block to
    // write; none when the calculation refused them (and said why).
    using TCalculation = std::function<std::optional<QString>()>;
    void CalculateWith(TCalculation calculate);
    // The fields the file holds, or none after the error report; the window fills its fields.
    std::optional<TBlockFields> ReadBlockFile(const QString& fileName);
    void ShowLoaded(const QString& fileName);
    // The buttons, in the order Tab reaches them.
    QList<QWidget*> KeyboardOrder() const;

signals:
    // A file picked with "Загрузить из файла…", for the window to load.
    void LoadRequested(const QString& fileName);

private:
    void Reported(const std::function<void()>& action);
    std::optional<TParamBlock> CalculatedBlock();
    void SaveEepromButtonClick();
    void PatchFirmwareButtonClick();
    void LoadBlockButtonClick();
    // A cancelled dialog did nothing, so the line keeps what it said.
    void ShowFileDone(const QString& what, const QString& fileName);
    void ShowFileHint();

    TCalculation m_calculate;
    QPushButton* SaveEepromButton = nullptr;
    QPushButton* PatchFirmwareButton = nullptr;
    QPushButton* LoadBlockButton = nullptr;
    QLabel* FileHintLabel = nullptr;
    QString m_fileHint;
};
