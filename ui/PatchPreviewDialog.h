#pragma once

// "Вставить в прошивку" shows, before anything is written, the block the firmware holds now
// beside the one it will get, cell by cell, the changed cells marked; "Записать" writes.

#include "PicImage.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class TPatchPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    // chip: what the firmware is for, as ChipFindingText words it; output: the file to be written.
    TPatchPreviewDialog(const TPatchCells& cells, const QString& chip, const QString& output,
                        QWidget* parent = nullptr);

private:
    QTableWidget* CellsTable = nullptr;
    QPushButton* WriteButton = nullptr;
};
