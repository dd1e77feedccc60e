/*
 * Takes one or two pairs of readings, has CalibrateTexts work out a new formula and hands it to
 * the window through signals. Calibrated makes the window refill its fields, which comes back here
 * as SetFormula while m_applying is set; the result is shown after that, and Applied follows last.
 * Of the two formulas kept, m_formula is what the fields hold now and m_readUnder is the one a
 * calibration starts from.
 */
#include "CalibrationGroup.h"

#include "AppDialogs.h"
#include "Calibrate.h"
#include "Controls.h"
#include "StdText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int GroupWidth = 225;
constexpr int ResultWidth = GroupWidth - 16; // the group's inner width

QLineEdit* PlaceReading(QWidget* parent, const char* name, int left, int top)
{
    return Place<QLineEdit>(parent, name, left, top, 64, 21);
}

} // namespace

TCalibrationGroup::TCalibrationGroup(QWidget* parent) : TGroupBox(parent)
{
    setObjectName(QStringLiteral("CalibrationGroup"));
    // The result label starts at 75 with 13 for each line, so two lines end at 101, inside the
    // 104.
    resize(GroupWidth, 104);
    setTitle(tr("Калибровка по показаниям"));
    PlaceLabel(this, "ShownCaptionLabel", tr("Показывает"), 8, 13, 60, 13);
    PlaceLabel(this, "TrueCaptionLabel", tr("Должно быть"), 76, 13, 64, 13);
    ShownEdit = PlaceReading(this, "ShownEdit", 8, 27);
    TrueEdit = PlaceReading(this, "TrueEdit", 76, 27);
    SecondShownEdit = PlaceReading(this, "SecondShownEdit", 8, 50);
    SecondTrueEdit = PlaceReading(this, "SecondTrueEdit", 76, 50);
    CalibrateButton = PlaceButton(this, "CalibrateButton", tr("Применить"), 148, 26, 69, 23);
    PlaceLabel(this, "SecondPointLabel", tr("вторая точка\r\nпо желанию"), 148, 49, 69, 26);
    // Room for a second line, which only the longest results need.
    CalibrationResultLabel =
        PlaceWrappedLabel(this, "CalibrationResultLabel", QString(), 8, 75, ResultWidth, 13);

    CalibrateButton->setToolTip(
        tr("Новые A, B и C по показаниям вольтметра и образцового прибора, затем расчёт блока"));
    ShownEdit->setToolTip(tr("Что показывает вольтметр, без точки: 49,3 — это 493"));
    TrueEdit->setToolTip(tr("Что показывает образцовый прибор при том же напряжении, без точки"));
    SecondShownEdit->setToolTip(tr("Вторая точка, по желанию: показание вольтметра при другом напряжении"));
    SecondTrueEdit->setToolTip(tr("Вторая точка, по желанию: показание образцового прибора"));

    connect(CalibrateButton, &QPushButton::clicked, this, &TCalibrationGroup::CalibrateButtonClick);
    // textEdited fires for typing, not for setText; one reading retyped ties all four to the
    // formula now in the fields.
    for (QLineEdit* edit : {ShownEdit, TrueEdit, SecondShownEdit, SecondTrueEdit})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_readUnder = m_formula; });
}

void TCalibrationGroup::SetFormula(const TFormula& formula)
{
    m_formula = formula;
    // If readings taken under formula F give G, the fields change to G but m_readUnder stays F, so
    // a second press starts from F and gives G again.
    if (!m_applying)
        m_readUnder = formula;
    CalibrationResultLabel->clear();
}

QList<QWidget*> TCalibrationGroup::KeyboardOrder() const
{
    return {ShownEdit, TrueEdit, SecondShownEdit, SecondTrueEdit, CalibrateButton};
}

void TCalibrationGroup::CalibrateButtonClick()
{
    const TRefusalOr<TCalibration> result =
        CalibrateTexts(m_readUnder, ToStd(ShownEdit->text()), ToStd(TrueEdit->text()),
                       ToStd(SecondShownEdit->text()), ToStd(SecondTrueEdit->text()));
    // A refusal emits nothing, so the formula and the window's fields stay as they were.
    if (!result.IsAccepted()) {
        CalibrationResultLabel->clear(); // else it would read as the outcome of the readings just refused
        ShowMessageBox(FromStd(result.Refusal()));
        return;
    }
    const TCalibration& c = result.Value();
    m_applying = true;
    // The window has to call SetFormula inside this emit, while the flag is up; over a queued
    // connection it would come too late and move m_readUnder to the new formula.
    emit Calibrated(c.Formula);
    m_applying = false;
    // After the fields, whose change clears it.
    CalibrationResultLabel->setText(FromStd(CalibrationSummary(c)));
    CalibrationResultLabel->resize(ResultWidth, CalibrationResultLabel->heightForWidth(ResultWidth));
    emit Applied();
}
