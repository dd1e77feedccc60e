#pragma once

// The line under the formula: what the display gives at X = 0 and X = 1023 and per step of X,
// in dark red when the formula earns a warning. It keeps the width it is placed with and grows
// downwards for a second line. Where the formula overflows the display and the voltage field
// could have one that fits, a link offers it. The preset's notes, while its formula stands in the
// fields, follow on lines of their own.

#include <QLabel>
#include <QStringList>

struct TFormula;

class TScaleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TScaleLabel(QWidget* parent = nullptr);

    void ShowFormula(const TFormula& formula, bool offerDisplayFormula = false,
                     const QStringList& presetNotes = {});
    // The offer goes below the line where it ends above this; otherwise it is left out, the divider
    // dialog offering the same.
    void SetOfferBottom(int bottom) { m_offerBottom = bottom; }

signals:
    // The link "Взять формулу индикатора" was followed.
    void DisplayFormulaAsked();

private:
    QLabel* m_offer = nullptr; // below the line, made when first needed
    int m_offerBottom = 0;
};
