#pragma once

// The main window. Data flows one way: fields -> TCalcInput -> CheckInput -> BuildParamBlock
// -> the block kept in the window -> its cell texts in Panel1..Panel20 and its ResultText in
// Memo1, two views of the one block. The clipboard and "Сохранить" only read what the panels and
// Memo1 hold; the firmware file group is handed the block itself.
//
// TForm1 keeps the original window's controls and places the groups added to it, each a class
// of its own that talks to the window through a few calls and signals:
// - TCalibrationGroup is told the formula A, B, C on every change; an accepted calibration
//   comes back as Calibrated(formula), which the window puts into its fields, then Applied(),
//   on which it calculates.
// - TScaleLabel shows the scale of the same formula.
// - TFirmwareFileGroup has the window calculate its fields before it writes a file, and writes
//   the block that leaves, so the file, the panels and the model agree ("Сохранить" writes
//   what the panels show). Every file loaded (its button, a drop, the command line) goes
//   through the group's Load, whose Loaded the window shows in its fields and calculates.
//   While the fields hold a loaded formula that "=" would not give for the field's voltage, the
//   resistor caption is empty and TDividerDialog serves that formula's full scale.
// - TDisplayModelButton opens the model window with ReadFields() and hands it every change.

#include "CalcTypes.h"
#include "Fields.h"
#include "Formula.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TAboutBox;
class TCalibrationGroup;
class TCellPanel;
class TDividerDialog;
class TDisplayModelButton;
class TDisplayModelWindow;
class TFirmwareFileGroup;
class TLinkLabel;
class TMaskEdit;
class TMemo;
class TScaleLabel;
class TSpinEdit;
struct TBlockFields;

// The resistor caption before "=" has given it values.
inline constexpr const char* InitialResistorCaption = "R1=\r\nR2=\r\nR3=";

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Handlers, each one user action run to its end.
    void Button1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void PanelClick(TCellPanel* panel);
    void Button3Click();
    void Button4Click();
    void Label40Click();
    void Button5Click();
    void SpinEdit1Change(); // also for SpinEdit2 and SpinEdit3
    void DesignDividerButtonClick();
    // A, B and C into their fields, as "Взять формулу" gives them, then calculated; with a blink
    // high bound, the blink range switched on up to it. A formula a calibration gave is replaced
    // only when the user says so.
    void TakeFormula(const TFormula& formula, std::optional<int> blinkHigh = std::nullopt);
    // The display's formula for the voltage field, offered by the line under the formula.
    void TakeFieldsDisplayFormula();
    // Loads a .hex or saved text file into the fields and calculates, as its button does.
    TFirmwareFileGroup* FirmwareFiles() const { return FirmwareFileGroup; }
    // The open model window follows every field as it changes.
    void DisplayModelButtonClick();
    void SendModelValues();

    // Built on first use, so the start does not pay for it; the same box every time after.
    TAboutBox* AboutBox();
    TDividerDialog* DividerDialog();
    TDisplayModelWindow* DisplayModelWindow();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildControls();
    void BuildVoltageTab(QWidget* tab);
    void BuildUpdateTab(QWidget* tab);
    void BuildRoundingTab(QWidget* tab);
    void BuildDownloadTab(QWidget* tab);
    void BuildValuesGroup(QWidget* group);
    TSpinEdit* PlaceSpin(QWidget* parent, TFieldKey key, int left, int top, int width, int height);
    TMaskEdit* PlaceMask(QWidget* parent, TFieldKey key, int left, int top, int width, int height);
    void SetField(const TFieldFacts& field, const TCalcInput& input);
    // The fields of an option box usable only while it is ticked; with writeValues, at their
    // initial values when ticked and at the values its unticked state writes otherwise.
    void SwitchOption(TOptionBox box, bool on, bool writeValues = true);
    void SetKeyboardOrder();
    void SetTabOrderAfter(QWidget* first, const QList<QWidget*>& rest);
    void KeepChosenBaseInTabOrder();
    void ConnectHandlers();
    void ConnectGroups();
    // The calculation behind "Рассчитать"; true when the panels and Memo1 show the fields' block.
    bool Calculate();
    TFormula ReadFormula() const;
    // The formula "=" gives for the voltage in the field, as the fields then hold it (a negative
    // B is brought to 0); none when "=" refuses the voltage.
    std::optional<TFormula> PresetFormula() const;
    void ShowResistorCaption(const QString& caption);
    void ShowScale();
    void ShowPresetNote(QLabel* label, const QString& note);
    void ShowCalculated();
    // Greys the panels and shows StaleLabel while a field differs from their calculation.
    void MarkStale();
    TCalcInput ReadFields() const;
    // A block read from a file: its fields shown and calculated (Unit1Firmware.cpp).
    void ShowLoadedBlock(const TBlockFields& fields);
    void ShowFields(const TBlockFields& fields);
    void AcceptFileDrops();

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* StaleLabel = nullptr;
    QLabel* TouchDangerLabel = nullptr;
    QLabel* SplitR1Label = nullptr;
    TLinkLabel* Label40 = nullptr;
    std::array<TSpinEdit*, 8> SpinEdits{}; // SpinEdit1..SpinEdit7 at [1]..[7]
    TMaskEdit* MaskEdit1 = nullptr;
    TMaskEdit* MaskEdit2 = nullptr;
    TMaskEdit* MaskEdit4 = nullptr;
    // The same fields by their key: a TSpinEdit for a whole number, a TMaskEdit for a masked one.
    std::array<QWidget*, FieldCount> FieldControls{};
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* DesignDividerButton = nullptr;
    std::array<TCellPanel*, 20> Panels{}; // Panel1..Panel20
    TMemo* Memo1 = nullptr;
    // The last calculation's fields and block, which the panels and Memo1 show; none before the
    // first, when the panels show "0" and Memo1 nothing.
    struct TCalculated
    {
        TCalcInput Input;
        TParamBlock Block;
    };
    std::optional<TCalculated> m_calculated;
    // The groups added to the original window, each a class of its own.
    TCalibrationGroup* CalibrationGroup = nullptr;
    TScaleLabel* ScaleLabel = nullptr;
    TFirmwareFileGroup* FirmwareFileGroup = nullptr;
    TDisplayModelButton* DisplayModelButton = nullptr;
    // The formula of the block loaded last, until "=" gives one: while the fields hold it and the
    // field's voltage would not give it, the divider is designed for its full scale.
    std::optional<TFormula> m_loadedFormula;
    // The formula "=" gave and its notes, shown while the fields hold it: why its values mean
    // nothing under the formula, the danger and an R1 to split on the schematic's free corners.
    struct TPresetShown
    {
        TFormula Formula;
        QString Meaningless;
        QString TouchDanger;
        QString SplitR1;
    };
    std::optional<TPresetShown> m_preset;
    // The formula the last calibration put into the fields.
    std::optional<TFormula> m_calibratedFormula;
    TAboutBox* m_aboutBox = nullptr;
    TDividerDialog* m_dividerDialog = nullptr;
};
