#include "Unit1.h"

#include "About.h"
#include "AppDialogs.h"
#include "CalibrationGroup.h"
#include "CellPanel.h"
#include "CheckInput.h"
#include "Controls.h"
#include "DisplayModelButton.h"
#include "DividerDialog.h"
#include "DividerPreset.h"
#include "EnterPressesButtons.h"
#include "FirmwareFileGroup.h"
#include "Formula.h"
#include "FormulaScale.h"
#include "LinkLabel.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "ParamBlock.h"
#include "ParseNumbers.h"
#include "SaveText.h"
#include "ScaleLabel.h"
#include "SpinEdit.h"
#include "StdText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>

#include <algorithm>

namespace {

// A conversion or system error ends the handler where it happened and goes to the error report.
template <typename F> void Reported(F&& handler)
{
    try {
        handler();
    } catch (const TCalcError& e) {
        ReportError(FromStd(e.Message()));
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    }
}

// The panels show cells 0..11 and 16..23; cells 12..15 have none.
constexpr std::size_t CellOfPanel(std::size_t panel)
{
    return panel < FirstFillCell ? panel : panel + FillCellCount;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildControls();
    setFixedSize(554, 447);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    SetKeyboardOrder();
    KeepChosenBaseInTabOrder();
    // Connected only now, so that setting the initial states ran no handler.
    ConnectHandlers();
    AcceptFileDrops();
    // The first control in keyboard order has the focus at start.
    (RadioButton1->isChecked() ? RadioButton1 : RadioButton2)->setFocus();
    LetEnterPressButtons(this); // last, so that it finds every button
}

TForm1::~TForm1() = default;

// Tab reaches only the chosen one of the two base buttons, as it does in a radio group.
void TForm1::KeepChosenBaseInTabOrder()
{
    for (QRadioButton* button : {RadioButton1, RadioButton2})
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TForm1::ConnectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    for (QRadioButton* button : {RadioButton1, RadioButton2})
        connect(button, &QRadioButton::toggled, this, &TForm1::KeepChosenBaseInTabOrder);
    // toggled also fires for the button being cleared; only the one becoming chosen calculates.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ScaleLabel, &TScaleLabel::DisplayFormulaAsked, this, &TForm1::TakeFieldsDisplayFormula);
    connect(DesignDividerButton, &QPushButton::clicked, this, &TForm1::DesignDividerButtonClick);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm1::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TForm1::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &TForm1::CheckBox4Click);
    for (TCellPanel* panel : Panels)
        connect(panel, &TCellPanel::clicked, this, [this, panel] { PanelClick(panel); });
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Label40, &TLinkLabel::clicked, this, &TForm1::Label40Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    ConnectGroups();
}

void TForm1::ConnectGroups()
{
    for (int i = 1; i <= 3; ++i)
        connect(SpinEdits[i], &TSpinEdit::textChanged, this, &TForm1::SpinEdit1Change);
    connect(CalibrationGroup, &TCalibrationGroup::Calibrated, this, [this](const TFormula& formula) {
        SpinEdits[1]->setValue(formula.Multiplier);
        SpinEdits[2]->setValue(formula.Divisor);
        SpinEdits[3]->setValue(formula.Offset);
    });
    connect(CalibrationGroup, &TCalibrationGroup::Applied, this, &TForm1::Button1Click);
    FirmwareFileGroup->CalculateWith([this]() -> std::optional<TParamBlock> {
        if (!Calculate())
            return std::nullopt;
        return m_calculated->Block;
    });
    connect(FirmwareFileGroup, &TFirmwareFileGroup::Loaded, this, &TForm1::ShowLoadedBlock);
    connect(DisplayModelButton, &QPushButton::clicked, this, &TForm1::DisplayModelButtonClick);
    // Every field's change reaches the open model window and the panels' stale mark.
    const auto fieldChanged = [this] {
        SendModelValues();
        MarkStale();
    };
    for (const TFieldFacts& field : FieldTable) {
        QWidget* control = FieldControls[static_cast<std::size_t>(field.Key)];
        if (field.Number)
            connect(static_cast<TSpinEdit*>(control), &TSpinEdit::textChanged, this, fieldChanged);
        else
            connect(static_cast<TMaskEdit*>(control), &QLineEdit::textChanged, this, fieldChanged);
    }
    for (QRadioButton* button : {RadioButton1, RadioButton2})
        connect(button, &QRadioButton::toggled, this, &TForm1::MarkStale);
}

TFormula TForm1::ReadFormula() const
{
    return {SpinEdits[1]->value(), SpinEdits[2]->value(), SpinEdits[3]->value()};
}

TCalcInput TForm1::ReadFields() const
{
    TCalcInput in;
    for (const TFieldFacts& field : FieldTable) {
        QWidget* control = FieldControls[static_cast<std::size_t>(field.Key)];
        if (field.Number)
            in.*field.Number = static_cast<TSpinEdit*>(control)->value();
        else
            in.*field.Text = ToStd(static_cast<TMaskEdit*>(control)->MaskedText());
    }
    in.Base = RadioButton1->isChecked() ? nbInt : nbHex;
    return in;
}

void TForm1::Button1Click()
{
    Calculate();
}

bool TForm1::Calculate()
{
    ShowScale();
    bool calculated = false;
    Reported([&] {
        const TCalcInput in = ReadFields();
        const TRefusalOr<TCheckedValues> checked = CheckInput(in);
        if (!checked.IsAccepted()) {
            ShowMessageBox(FromStd(checked.Refusal()));
            return;
        }
        m_calculated = TCalculated{in, BuildParamBlock(in, checked.Value())};
        ShowCalculated();
        calculated = true;
    });
    return calculated;
}

// The panels and Memo1 are two views of the one block, in the base it was calculated for.
void TForm1::ShowCalculated()
{
    const TCellTexts cells = RenderBlock(m_calculated->Block, m_calculated->Input.Base);
    for (std::size_t i = 0; i < Panels.size(); ++i)
        Panels[i]->setText(FromStd(cells[CellOfPanel(i)]));
    Memo1->setText(FromStd(BuildResultText(cells)));
    MarkStale();
}

// "Сохранить" and the copy still give what the panels show, as they always have; the mark says
// that this is no longer what the fields hold.
void TForm1::MarkStale()
{
    const bool stale = m_calculated && ReadFields() != m_calculated->Input;
    StaleLabel->setVisible(stale);
    for (TCellPanel* panel : Panels)
        panel->setStale(stale);
}

void TForm1::RadioButton1Click()
{
    Button1Click();
}

void TForm1::RadioButton2Click()
{
    Button1Click();
}

void TForm1::Button2Click()
{
    Reported([this] {
        const int maxVoltage = ParseInteger(ToStd(Edit1->text()));
        SpinEdits[1]->setValue(10);
        ShowScale();
        // Throws for 0 V, leaving A at the 10 it was just given.
        const TDividerPreset preset = DividerPreset(maxVoltage);
        const TFormula formula = HeldFormula(preset);
        SpinEdits[2]->setValue(formula.Divisor);
        SpinEdits[3]->setValue(formula.Offset);
        m_loadedFormula.reset(); // the formula is the field's now
        ShowResistorCaption(FromStd(preset.ResistorCaption));
        Button1Click();
    });
}

void TForm1::SetField(const TFieldFacts& field, const TCalcInput& input)
{
    QWidget* control = FieldControls[static_cast<std::size_t>(field.Key)];
    if (field.Number)
        static_cast<TSpinEdit*>(control)->setValue(input.*field.Number);
    else
        static_cast<TMaskEdit*>(control)->SetMaskedText(FromStd(input.*field.Text));
}

void TForm1::SwitchOption(TOptionBox box, bool on, bool writeValues)
{
    TFieldValues values{};
    for (const TFieldFacts& field : FieldTable)
        values[static_cast<std::size_t>(field.Key)] = on ? field.Default : field.Off;
    const TCalcInput written = InputOfValues(values, nbHex);
    for (const TFieldFacts& field : FieldTable) {
        if (field.Box != box)
            continue;
        if (writeValues)
            SetField(field, written);
        FieldControls[static_cast<std::size_t>(field.Key)]->setEnabled(on);
    }
}

void TForm1::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    // Ticked, the bounds stay as they were; unticked, they are the range that never blinks.
    SwitchOption(obBlink, on, !on);
    Label8->setEnabled(on);
}

void TForm1::CheckBox2Click()
{
    SwitchOption(obSmooth, CheckBox2->isChecked());
}

void TForm1::CheckBox3Click()
{
    SwitchOption(obJump, CheckBox3->isChecked());
}

void TForm1::CheckBox4Click()
{
    SwitchOption(obStep, CheckBox4->isChecked());
}

void TForm1::PanelClick(TCellPanel* panel)
{
    QGuiApplication::clipboard()->setText(panel->text());
    // The copy is silent otherwise; the note goes by itself.
    QToolTip::showText(panel->mapToGlobal(QPoint(0, panel->height())),
                       tr("Скопировано: %1").arg(panel->text()), panel);
}

void TForm1::Button4Click()
{
    QGuiApplication::clipboard()->setText(Memo1->text());
}

void TForm1::Button3Click()
{
    const QString fileName = AppDialogs().AskSaveFileName(this);
    if (fileName.isEmpty())
        return;
    const QString error = SaveResultText(fileName, Memo1->text());
    if (!error.isEmpty())
        ReportError(error);
}

void TForm1::Label40Click()
{
    AppDialogs().OpenUrl(Label40->text());
}

TAboutBox* TForm1::AboutBox()
{
    if (!m_aboutBox)
        m_aboutBox = new TAboutBox(this);
    return m_aboutBox;
}

void TForm1::Button5Click()
{
    AboutBox()->exec();
}

TDividerDialog* TForm1::DividerDialog()
{
    if (!m_dividerDialog) {
        m_dividerDialog = new TDividerDialog(this);
        connect(m_dividerDialog, &TDividerDialog::FormulaTaken, this, &TForm1::TakeFormula);
        m_dividerDialog->SetFieldsSource([this] { return ReadFields(); });
    }
    return m_dividerDialog;
}

void TForm1::TakeFormula(const TFormula& formula)
{
    SpinEdits[1]->setValue(formula.Multiplier);
    SpinEdits[2]->setValue(formula.Divisor);
    SpinEdits[3]->setValue(formula.Offset);
    m_loadedFormula.reset(); // the formula is the field's now
    Button1Click();
}

// The display's formula is offered where the field's overflows it and the divider designer
// serves the voltage field.
void TForm1::ShowScale()
{
    const TFormula formula = ReadFormula();
    bool offer = false;
    if (formula.Divisor != 0 && DescribeScale(formula).AtFull > LargestDisplayed) {
        try {
            const int volts = ParseInteger(ToStd(Edit1->text()));
            offer = DesignDisplayDivider(volts).IsAccepted();
        } catch (const TConvertError&) {
        }
    }
    ScaleLabel->ShowFormula(formula, offer);
}

void TForm1::TakeFieldsDisplayFormula()
{
    Reported([this] { TakeFormula(DisplayFormula(ParseInteger(ToStd(Edit1->text()))).Formula); });
}

void TForm1::ShowResistorCaption(const QString& caption)
{
    Label6->setText(LabelText(caption));
    FitLabel(Label6, 28, 48);
}

std::optional<TFormula> TForm1::PresetFormula() const
{
    int maxVoltage = 0;
    try {
        maxVoltage = ParseInteger(ToStd(Edit1->text()));
    } catch (const TConvertError&) {
        return std::nullopt;
    }
    if (maxVoltage == 0)
        return std::nullopt;
    return HeldFormula(DividerPreset(maxVoltage));
}

// The divider serves the formula the chip gets: a loaded block's, unless the field's voltage
// gives the same. A voltage that is not a whole number goes to the error report, as for "=".
void TForm1::DesignDividerButtonClick()
{
    Reported([this] {
        const TFormula formula = ReadFormula();
        if (m_loadedFormula == formula && PresetFormula() != formula)
            DividerDialog()->SetLoadedFullScale(formula);
        else
            DividerDialog()->SetVoltage(ParseInteger(ToStd(Edit1->text())));
        AppDialogs().ShowDialog(*DividerDialog());
    });
}

// The calibration holds for the formula it gave, no other; the scale line follows the formula.
void TForm1::SpinEdit1Change()
{
    const TFormula formula = ReadFormula();
    CalibrationGroup->SetFormula(formula);
    ShowScale();
}

TDisplayModelWindow* TForm1::DisplayModelWindow()
{
    return DisplayModelButton->Window();
}

void TForm1::DisplayModelButtonClick()
{
    DisplayModelButton->Open(ReadFields());
}

void TForm1::SendModelValues()
{
    if (DisplayModelButton->IsOpened())
        DisplayModelButton->Follow(ReadFields());
}
