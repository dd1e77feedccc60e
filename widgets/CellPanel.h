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
    // Greyed text: what it shows was calculated from values since changed.
    void setStale(bool stale);
    bool isStale() const { return m_stale; }

signals:
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowStale();

    QLabel* m_label;
    bool m_stale = false;
    TClickDetector m_click;
};
