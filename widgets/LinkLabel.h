#pragma once

#include "ClickDetector.h"

#include <QLabel>

// Plain text that looks like a web link: blue (lightened on a dark background), underlined, hand
// cursor; reports a click.
class TLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ColourText();

    TClickDetector m_click;
};
