#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "CalcTypes.h"
#include "DisplayFormula.h"
#include "PartsList.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TDividerSchematic;

// Resistors for the input divider from the standard series, for the voltage the main window
// hands over, or for the full scale of a formula it holds: the schematic with the values, the
// report and its warnings, the parts list, and the formula that makes the display show that
// voltage, which the divider is designed for. The series and the size of R1's parts are chosen
// here and recomputed at once.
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

    // The parts list as text, a header line first, as "Скопировать список" copies it.
    QString PartsText() const;
    // The display's formula and the divider designed for it; none when the voltage is refused.
    const std::optional<TDisplayDivider>& Design() const { return m_design; }
    // The display's formula, also from 1 V to 5 V, where no divider is needed.
    const std::optional<TDisplayFormula>& Display() const { return m_display; }

    // Where the build sheet takes the block's values from: the main window's fields.
    void SetFieldsSource(std::function<TCalcInput()> readFields) { m_readFields = std::move(readFields); }

    void CopyButtonClick();
    void CopyPartsButtonClick();
    // "Лист сборки (PDF)…": the page for the divider shown and the fields' block, to a file.
    void SheetButtonClick();

    // The first time: as large as the longest report wants, within the screen.
    void setVisible(bool visible) override;

signals:
    // "Взять формулу": the main window puts A, B, C into its fields and calculates; with the
    // over-range box ticked, blinkHigh switches the blink range on below the display's top count.
    void FormulaTaken(const TFormula& formula, std::optional<int> blinkHigh);

private:
    void Recompute();

    void ShowDesign();

    std::optional<int> m_volts; // none: no voltage to design for (B = 0)
    std::optional<TDisplayDivider> m_design;
    std::optional<TDisplayFormula> m_display;
    std::vector<TPart> m_partsShown; // the divider's, or the input's protection where none is needed
    QString m_source;                // where the voltage came from when not from the field
    std::string m_noVoltage;         // why there is none
    TDividerSchematic* m_schematic = nullptr;
    QButtonGroup* m_series = nullptr;
    QButtonGroup* m_sizes = nullptr;
    QTabWidget* m_pages = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QTreeWidget* m_parts = nullptr;
    QLabel* m_formula = nullptr;
    QPushButton* m_takeFormula = nullptr;
    QCheckBox* m_overRangeBlink = nullptr;
    QPushButton* m_copyParts = nullptr;
    QPushButton* m_sheet = nullptr;
    std::function<TCalcInput()> m_readFields;
    QLabel* m_warnings = nullptr;
    QLabel* m_sheetWritten = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
    bool m_sized = false;
};
