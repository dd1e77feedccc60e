#pragma once

#include <QGroupBox>

// A group box whose title sits on its frame line, with the frame starting half a line down,
// so that controls placed just under the title (as the window definitions place them) do not
// collide with a frame drawn below the title.
class TGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
