#pragma once

// The main window. Data flows one way: fields -> TCalcInput -> CheckInput -> BuildParamBlock
// -> cell texts in Panel1..Panel20 -> ResultText (built from the panels' own texts) in Memo1.
// Clipboard, file and links only read what the panels and Memo1 hold.

#include <QWidget>

#include <array>

class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TAboutBox;
class TCellPanel;
class TDividerDialog;
class TDisplayModelWindow;
class TLinkLabel;
class TMaskEdit;
class TMemo;
class TSpinEdit;
struct TBlockFields;
struct TCalcInput;

// Fixed texts of the window; addresses are never built from input.
inline constexpr const char* MakerSiteAddress = "https://marvesto.example";
inline constexpr const char* DownloadAddress = "https://marvesto.example/firmware";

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
    void CalibrateButtonClick();
    void SpinEdit1Change(); // also for SpinEdit2 and SpinEdit3
    void DesignDividerButtonClick();
    // The firmware file group (Unit1Firmware.cpp).
    void SaveEepromButtonClick();
    void PatchFirmwareButtonClick();
    void LoadBlockButtonClick();
    // Fills the fields from a .hex or saved text file and calculates; a dropped file comes here too.
    void LoadBlockFile(const QString& fileName);
    // "Как будет показывать" (Unit1Model.cpp); the open window follows every field as it changes.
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
    void SetKeyboardOrder();
    void KeepChosenBaseInTabOrder();
    void ConnectHandlers();
    void BuildCalibrationGroup(QWidget* tab);
    void ConnectCalibration();
    void BuildModelButton(QWidget* tab);
    void ConnectModel();
    TCalcInput ReadFields() const;
    void ShowFields(const TBlockFields& fields);
    void AcceptFileDrops();
    // The firmware group's hint line: what the last file action did, or the hint after a refusal.
    void ShowFileDone(const char* what, const QString& fileName);
    void ShowFileHint();

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    TLinkLabel* Label40 = nullptr;
    std::array<TSpinEdit*, 8> SpinEdits{}; // SpinEdit1..SpinEdit7 at [1]..[7]
    TMaskEdit* MaskEdit1 = nullptr;
    TMaskEdit* MaskEdit2 = nullptr;
    TMaskEdit* MaskEdit4 = nullptr;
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
    QPushButton* SaveEepromButton = nullptr;
    QPushButton* PatchFirmwareButton = nullptr;
    QPushButton* LoadBlockButton = nullptr;
    QPushButton* DesignDividerButton = nullptr;
    std::array<TCellPanel*, 20> Panels{}; // Panel1..Panel20
    TMemo* Memo1 = nullptr;
    QLineEdit* ShownEdit = nullptr; // shown, true; SecondShownEdit, SecondTrueEdit the optional second point
    QLineEdit* TrueEdit = nullptr;
    QLineEdit* SecondShownEdit = nullptr;
    QLineEdit* SecondTrueEdit = nullptr;
    QPushButton* CalibrateButton = nullptr;
    QLabel* CalibrationResultLabel = nullptr; // the last calibration's result
    QLabel* ScaleLabel = nullptr;             // the formula's scale, under the formula
    QLabel* FileHintLabel = nullptr;          // the firmware group's hint line
    QString m_fileHint;
    QPushButton* DisplayModelButton = nullptr;
    TAboutBox* m_aboutBox = nullptr;
    TDividerDialog* m_dividerDialog = nullptr;
    TDisplayModelWindow* m_modelWindow = nullptr;
};
