#pragma once

// "Калибровка по показаниям": new A, B and C from what the meter shows against what it should
// show, at one point or two. The window tells it the formula its fields hold; a calibration
// accepted goes back as the new formula, and the group then shows how close it comes until the
// formula changes again.

#include "Formula.h"
#include "GroupBox.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

class TCalibrationGroup : public TGroupBox
{
    Q_OBJECT
public:
    explicit TCalibrationGroup(QWidget* parent = nullptr);

    // The formula the fields hold; the last result held only for the formula it gave.
    void SetFormula(const TFormula& formula);
    // The fields and the button, in the order Tab reaches them.
    QList<QWidget*> KeyboardOrder() const;

signals:
    // The window puts the formula into its fields...
    void Calibrated(const TFormula& formula);
    // ... and, once the group shows the result, calculates.
    void Applied();

private:
    void CalibrateButtonClick();

    TFormula m_formula;
    QLineEdit* ShownEdit = nullptr; // with TrueEdit one point; the second pair is optional
    QLineEdit* TrueEdit = nullptr;
    QLineEdit* SecondShownEdit = nullptr;
    QLineEdit* SecondTrueEdit = nullptr;
    QPushButton* CalibrateButton = nullptr;
    QLabel* CalibrationResultLabel = nullptr;
};
