// The calibration group and the scale line of the voltage tab: new A, B, C from what the meter
// shows against a trusted meter, and what the formula shows over the whole input range.

#include "AppDialogs.h"
#include "Calibrate.h"
#include "Controls.h"
#include "FormulaScale.h"
#include "GroupBox.h"
#include "ReadableColor.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The free column right of the picture: above the formula group and below it.
constexpr int ColumnLeft = 304;
constexpr int ColumnWidth = 225;
constexpr int ScaleTop = 185;
constexpr int ResultWidth = ColumnWidth - 16; // the group's inner width

std::string ToStd(const QString& text)
{
    return text.toUtf8().toStdString();
}
QString FromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QLineEdit* PlaceReading(QWidget* parent, const char* name, int left, int top)
{
    return Place<QLineEdit>(parent, name, left, top, 64, 21);
}

} // namespace

void TForm1::BuildCalibrationGroup(QWidget* tab)
{
    auto* group = Place<TGroupBox>(tab, "GroupBox9", ColumnLeft, 0, ColumnWidth, 104);
    group->setTitle(QStringLiteral("Калибровка по показаниям"));
    PlaceLabel(group, "Label42", QStringLiteral("Показывает"), 8, 13, 60, 13);
    PlaceLabel(group, "Label43", QStringLiteral("Должно быть"), 76, 13, 64, 13);
    Edit2 = PlaceReading(group, "Edit2", 8, 27);
    Edit3 = PlaceReading(group, "Edit3", 76, 27);
    Edit4 = PlaceReading(group, "Edit4", 8, 50);
    Edit5 = PlaceReading(group, "Edit5", 76, 50);
    Button9 = Place<QPushButton>(group, "Button9", 148, 26, 69, 23);
    Button9->setText(QStringLiteral("Применить"));
    Button9->setAutoDefault(false);
    PlaceLabel(group, "Label44", QStringLiteral("вторая точка\r\nпо желанию"), 148, 49, 69, 26);
    // Room for a second line, which only the longest results need.
    Label45 = PlaceWrappedLabel(group, "Label45", QString(), 8, 75, ResultWidth, 13);

    Label46 = PlaceWrappedLabel(tab, "Label46", QString(), ColumnLeft, ScaleTop, ColumnWidth, 13);
    SpinEdit1Change();
}

void TForm1::ConnectCalibration()
{
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    for (int i = 1; i <= 3; ++i)
        connect(SpinEdits[i], &TSpinEdit::textChanged, this, &TForm1::SpinEdit1Change);
}

void TForm1::Button9Click()
{
    const TFormula current{SpinEdits[1]->value(), SpinEdits[2]->value(), SpinEdits[3]->value()};
    const TCalibrationResult result = CalibrateTexts(current, ToStd(Edit2->text()), ToStd(Edit3->text()),
                                                     ToStd(Edit4->text()), ToStd(Edit5->text()));
    if (!result.IsAccepted()) {
        Label45->clear(); // else it would read as the outcome of the readings just refused
        ShowMessageBox(FromStd(result.Refusal()));
        return;
    }
    const TCalibration& c = result.Value();
    SpinEdits[1]->setValue(c.Formula.Multiplier);
    SpinEdits[2]->setValue(c.Formula.Divisor);
    SpinEdits[3]->setValue(c.Formula.Offset);
    // After the fields, whose change clears it.
    Label45->setText(FromStd(CalibrationSummary(c)));
    Label45->resize(ResultWidth, Label45->heightForWidth(ResultWidth));
    Button1Click();
}

void TForm1::SpinEdit1Change()
{
    Label45->clear(); // the last calibration's result holds for the formula it gave, no other
    const TFormulaScale scale =
        DescribeScale({SpinEdits[1]->value(), SpinEdits[2]->value(), SpinEdits[3]->value()});
    Label46->setText(FromStd(ScaleText(scale)));
    Label46->resize(ColumnWidth, Label46->heightForWidth(ColumnWidth));
    ShowAsWarning(Label46, !scale.Warnings.empty());
}
