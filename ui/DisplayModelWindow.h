#pragma once

// "Как будет показывать": the display of firmware 4 or 5 modelled on the main window's values,
// for a signal of the input with noise, beside the same signal without rounding. The main
// window hands it its values whenever a field changes; values that a calculation would refuse
// show the refusal instead of the picture. It opens beside the main window and remembers its
// size and place between runs.

#include "CalcTypes.h"
#include "DisplayModel.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TDisplayModelPlot;

class TDisplayModelWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TDisplayModelWindow(QWidget* parent = nullptr);
    ~TDisplayModelWindow() override;

    // An update period of 1000 chooses firmware 4 and 200 firmware 5, as each firmware's
    // usual value; the user may choose otherwise until the period changes again.
    void SetValues(const TCalcInput& values);
    TFirmware Firmware() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Recalculate();
    void ShowFirmware();
    void Place();
    void KeepThePlotReadable();
    void Remember();

    TCalcInput m_values;
    bool m_hasValues = false;
    bool m_placed = false;
    QLabel* m_note = nullptr;
    QRadioButton* m_firmware4 = nullptr;
    QRadioButton* m_firmware5 = nullptr;
    QComboBox* m_signal = nullptr;
    QSpinBox* m_start = nullptr;
    QSpinBox* m_end = nullptr;
    QSpinBox* m_noise = nullptr;
    QLabel* m_noiseWord = nullptr;
    QGroupBox* m_options = nullptr;
    QLabel* m_smooth = nullptr;
    QLabel* m_jump = nullptr;
    QLabel* m_step = nullptr;
    QLabel* m_optionsReason = nullptr;
    QStackedWidget* m_pages = nullptr;
    TDisplayModelPlot* m_plot = nullptr;
    QLabel* m_refusal = nullptr;
    QLabel* m_settle = nullptr;
    QLabel* m_spread = nullptr;
};

// Where a window of `frame` size goes beside the main window's frame: to its right, else to its
// left, else against the side of the screen with more room; always within `available`.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& available);
