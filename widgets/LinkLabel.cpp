/*
 * A label that turns a completed left click into clicked() and works out its link colour again
 * with every palette change.
 */
#include "LinkLabel.h"

#include "ReadableColor.h"

#include <QMouseEvent>

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    ColourText();
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_click.Press(event);
    QLabel::mousePressEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_click.Release(event, rect());
    QLabel::mouseReleaseEvent(event);
    // Emitted last, so the label is not touched again after the slots have run.
    if (click)
        emit clicked();
}

void TLinkLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ColourText();
}

// setPalette() leads back here through changeEvent(); the Window colour is still the same, so the
// second pass changes nothing and ends.
void TLinkLabel::ColourText()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ReadableOn(Qt::blue, p.color(QPalette::Window)));
    // Only a new colour: setting the same again would come back as another palette change.
    if (p != palette())
        setPalette(p);
}
