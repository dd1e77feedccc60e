#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDividerSchematic;
struct TFormula;

// Resistors for the input divider from the standard series, for the voltage the main window
// hands over, or for the full scale of a formula it holds: the schematic with the values, the
// report and its warnings. The series and the size of R1's parts are chosen here and recomputed
// at once.
class TDividerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TDividerDialog(QWidget* parent = nullptr);

    void SetVoltage(int volts);
    // For the full scale a loaded block's formula shows, as the preset reads a formula: Y at
    // X = 1023 in tenths of a volt, to the nearest volt. The report says so on its first line.
    void SetLoadedFullScale(const TFormula& formula);
    // The report followed by its warnings, one a line, as the copy button puts it on the clipboard.
    QString ReportText() const;

    void CopyButtonClick();

    // The first time: as large as the longest report wants, within the screen.
    void setVisible(bool visible) override;

private:
    void Recompute();

    std::optional<int> m_volts; // none: no voltage to design for (B = 0)
    QString m_source;           // where the voltage came from when not from the field
    std::string m_noVoltage;    // why there is none
    TDividerSchematic* m_schematic = nullptr;
    QButtonGroup* m_series = nullptr;
    QButtonGroup* m_sizes = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QLabel* m_warnings = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
    bool m_sized = false;
};
