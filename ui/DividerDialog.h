#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDividerSchematic;

// Resistors for the input divider from the standard series, for the voltage the main window
// hands over: the schematic with the values, the report and its warnings. The series and the
// size of R1's parts are chosen here and recomputed at once.
class TDividerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TDividerDialog(QWidget* parent = nullptr);

    void SetVoltage(int volts);
    // The report followed by its warnings, one a line, as the copy button puts it on the clipboard.
    QString ReportText() const;

    void CopyButtonClick();

private:
    void Recompute();

    int m_volts = 0;
    TDividerSchematic* m_schematic = nullptr;
    QButtonGroup* m_series = nullptr;
    QButtonGroup* m_sizes = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QLabel* m_warnings = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
};
