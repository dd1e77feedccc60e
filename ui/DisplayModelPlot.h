#pragma once

#include "DisplayModel.h"

#include <QWidget>

#include <vector>

// One run of the display model: New as dots, Shown as a stepped line, blinking updates shaded,
// the display's values up the side and the updates along the bottom. Sizes come from the font,
// so the picture reads the same at any scale.
class TDisplayModelPlot : public QWidget
{
    Q_OBJECT
public:
    explicit TDisplayModelPlot(QWidget* parent = nullptr);

    void setRun(std::vector<TModelUpdate> run);
    const std::vector<TModelUpdate>& run() const { return m_run; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TModelUpdate> m_run;
};
