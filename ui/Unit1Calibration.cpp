// The calibration group and the scale line of the voltage tab: new A, B, C from what the meter
// shows against a trusted meter, and what the formula shows over the whole input range.

#include "AppDialogs.h"
#include "Calibrate.h"
#include "Controls.h"
#include "FormulaScale.h"
#include "GroupBox.h"
#include "SpinEdit.h"
#include "StdText.h"
#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor Maroon(0x80, 0x00, 0x00);

// The free column right of the picture: above the formula group and below it.
constexpr int ColumnLeft = 304;
constexpr int ColumnWidth = 225;
constexpr int ScaleTop = 185;
constexpr int ResultWidth = ColumnWidth - 16; // the group's inner width

QLineEdit* PlaceReading(QWidget* parent, const char* name, int left, int top)
{
    return Place<QLineEdit>(parent, name, left, top, 64, 21);
}

} // namespace

void TForm1::BuildCalibrationGroup(QWidget* tab)
{
    auto* group = Place<TGroupBox>(tab, "CalibrationGroup", ColumnLeft, 0, ColumnWidth, 104);
    group->setTitle(QStringLiteral("Калибровка по показаниям"));
    PlaceLabel(group, "ShownCaptionLabel", QStringLiteral("Показывает"), 8, 13, 60, 13);
    PlaceLabel(group, "TrueCaptionLabel", QStringLiteral("Должно быть"), 76, 13, 64, 13);
    ShownEdit = PlaceReading(group, "ShownEdit", 8, 27);
    TrueEdit = PlaceReading(group, "TrueEdit", 76, 27);
    SecondShownEdit = PlaceReading(group, "SecondShownEdit", 8, 50);
    SecondTrueEdit = PlaceReading(group, "SecondTrueEdit", 76, 50);
    CalibrateButton = Place<QPushButton>(group, "CalibrateButton", 148, 26, 69, 23);
    CalibrateButton->setText(QStringLiteral("Применить"));
    CalibrateButton->setAutoDefault(false);
    PlaceLabel(group, "SecondPointLabel", QStringLiteral("вторая точка\r\nпо желанию"), 148, 49, 69, 26);
    // Room for a second line, which only the longest results need.
    CalibrationResultLabel =
        PlaceWrappedLabel(group, "CalibrationResultLabel", QString(), 8, 75, ResultWidth, 13);

    ScaleLabel = PlaceWrappedLabel(tab, "ScaleLabel", QString(), ColumnLeft, ScaleTop, ColumnWidth, 13);
    SpinEdit1Change();
}

void TForm1::ConnectCalibration()
{
    connect(CalibrateButton, &QPushButton::clicked, this, &TForm1::CalibrateButtonClick);
    for (int i = 1; i <= 3; ++i)
        connect(SpinEdits[i], &TSpinEdit::textChanged, this, &TForm1::SpinEdit1Change);
}

void TForm1::CalibrateButtonClick()
{
    const TFormula current{SpinEdits[1]->value(), SpinEdits[2]->value(), SpinEdits[3]->value()};
    const TCalibrationResult result =
        CalibrateTexts(current, ToStd(ShownEdit->text()), ToStd(TrueEdit->text()),
                       ToStd(SecondShownEdit->text()), ToStd(SecondTrueEdit->text()));
    if (!result.IsAccepted()) {
        CalibrationResultLabel->clear(); // else it would read as the outcome of the readings just refused
        ShowMessageBox(FromStd(result.Refusal()));
        return;
    }
    const TCalibration& c = result.Value();
    SpinEdits[1]->setValue(c.Formula.Multiplier);
    SpinEdits[2]->setValue(c.Formula.Divisor);
    SpinEdits[3]->setValue(c.Formula.Offset);
    // After the fields, whose change clears it.
    CalibrationResultLabel->setText(FromStd(CalibrationSummary(c)));
    CalibrationResultLabel->resize(ResultWidth, CalibrationResultLabel->heightForWidth(ResultWidth));
    Button1Click();
}

void TForm1::SpinEdit1Change()
{
    CalibrationResultLabel->clear(); // the last calibration's result holds for the formula it gave, no other
    const TFormulaScale scale =
        DescribeScale({SpinEdits[1]->value(), SpinEdits[2]->value(), SpinEdits[3]->value()});
    ScaleLabel->setText(FromStd(ScaleText(scale)));
    ScaleLabel->resize(ColumnWidth, ScaleLabel->heightForWidth(ColumnWidth));
    QPalette palette = ScaleLabel->palette();
    palette.setColor(
        QPalette::WindowText,
        scale.Warnings.empty() ? ScaleLabel->parentWidget()->palette().color(QPalette::WindowText) : Maroon);
    ScaleLabel->setPalette(palette);
}
