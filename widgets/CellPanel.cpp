#include "CellPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

TCellPanel::TCellPanel(QWidget* parent) : QFrame(parent), m_label(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    QFont f = font();
    f.setPixelSize(16);
    m_label->setFont(f);
    m_label->setAlignment(Qt::AlignCenter);
    // Clicks belong to the panel, not to the label inside it.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_label);
}

QString TCellPanel::text() const
{
    return m_label->text();
}

void TCellPanel::setText(const QString& text)
{
    m_label->setText(text);
}

void TCellPanel::mousePressEvent(QMouseEvent* event)
{
    m_click.Press(event);
    QFrame::mousePressEvent(event);
}

void TCellPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_click.Release(event, rect());
    QFrame::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
