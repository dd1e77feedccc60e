#pragma once

#include "DisplayModel.h"

#include <QWidget>

#include <vector>

// One run of the display model: New as dots, Shown as a stepped line, the averaged value as a
// thin line with the step's band around Shown, the same inputs without rounding as a pale
// stepped line, the updates that used the large-jump K marked on the time axis, blinking
// updates shaded; each with its word in the key. The whole picture is drawn in its own fixed
// colours, black on white, as on paper, whatever the palette. Sizes come from the font, so it
// reads the same at any scale.
class TDisplayModelPlot : public QWidget
{
    Q_OBJECT
public:
    explicit TDisplayModelPlot(QWidget* parent = nullptr);

    // plain: the same inputs with every option neutral; empty for firmware 4, which has none.
    void setRuns(std::vector<TModelUpdate> run, std::vector<TModelUpdate> plain,
                 const TModelSettings& settings);
    void clear();
    const std::vector<TModelUpdate>& run() const { return m_run; }
    const std::vector<TModelUpdate>& plain() const { return m_plain; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TModelUpdate> m_run;
    std::vector<TModelUpdate> m_plain;
    TModelSettings m_settings;
};

// The least height of the plot, so that its values stay readable.
constexpr int LeastPlotHeight = 240;
