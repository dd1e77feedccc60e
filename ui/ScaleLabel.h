#pragma once

// The line under the formula: what the display gives at X = 0 and X = 1023 and per step of X,
// in dark red when the formula earns a warning. It keeps the width it is placed with and grows
// downwards for a second line.

#include <QLabel>

struct TFormula;

class TScaleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TScaleLabel(QWidget* parent = nullptr);

    void ShowFormula(const TFormula& formula);
};
