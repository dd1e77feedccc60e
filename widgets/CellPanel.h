#pragma once

#include "ClickDetector.h"

#include <QFrame>

class QLabel;

// A raised box showing one cell's text, centred, in a font of height 16; reports a click.
class TCellPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TCellPanel(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_label;
    TClickDetector m_click;
};
