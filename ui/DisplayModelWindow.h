#pragma once

// "Как будет показывать": the display of firmware 4 or 5 modelled on the main window's values,
// for a signal of the input with noise, beside the same signal without rounding. The main
// window hands it its values whenever a field changes; values that a calculation would refuse
// show the refusal instead of the picture. It opens beside the main window and remembers its
// size and place between runs.

#include "CalcTypes.h"
#include "DisplayModel.h"

#include <QWidget>

#include <optional>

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

// Where a window of `frame` size, which may be made as narrow as `leastWidth`, goes beside the main
// window's frame so that it covers none of the main window's buttons: to its right, else to its
// left, else narrower on the side with more room; where neither side has room for its least width,
// the main window moves over just enough for the two to stand side by side. Only a screen narrower
// than the two together leaves it over the main window, against the side with more room. Always
// within `available`.
struct TBesidePlace
{
    QRect Frame;                     // the window's frame
    std::optional<QPoint> MainFrame; // where the main window's frame moves to, when it must
};
TBesidePlace PlaceBeside(const QRect& mainFrame, const QSize& frame, int leastWidth, const QRect& available);
