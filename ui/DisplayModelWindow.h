#pragma once

// "Как будет показывать": the display of firmware 5 modelled on the main window's values, for a
// step of the input with noise. The main window hands it its values whenever a field changes;
// values that a calculation would refuse show the refusal instead of the picture.

#include "CalcTypes.h"

#include <QWidget>

class QLabel;
class QSpinBox;
class QStackedWidget;
class TDisplayModelPlot;

class TDisplayModelWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TDisplayModelWindow(QWidget* parent = nullptr);

    void SetValues(const TCalcInput& values);

private:
    void Recalculate();

    TCalcInput m_values;
    QSpinBox* m_start = nullptr;
    QSpinBox* m_end = nullptr;
    QSpinBox* m_noise = nullptr;
    QStackedWidget* m_pages = nullptr;
    TDisplayModelPlot* m_plot = nullptr;
    QLabel* m_refusal = nullptr;
    QLabel* m_settle = nullptr;
    QLabel* m_spread = nullptr;
};
