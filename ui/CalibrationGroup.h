#pragma once

// "Калибровка по показаниям": new A, B and C from what the meter shows against what it should
// show, at one point or two. The window tells it the formula its fields hold; a calibration
// accepted goes back as the new formula, and the group then shows how close it comes until the
// formula changes again. The readings belong to the formula they were read under, so applying
// them twice gives the same formula twice.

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
    // The formula the meter held when the readings were taken: kept while a calibration puts its
    // own formula into the fields, so pressing again with the same readings does not correct
    // the corrected formula; a reading or the formula changed by hand takes the fields' formula.
    TFormula m_readUnder;
    bool m_applying = false;
    QLineEdit* ShownEdit = nullptr; // with TrueEdit one point; the second pair is optional
    QLineEdit* TrueEdit = nullptr;
    QLineEdit* SecondShownEdit = nullptr;
    QLineEdit* SecondTrueEdit = nullptr;
    QPushButton* CalibrateButton = nullptr;
    QLabel* CalibrationResultLabel = nullptr;
};
