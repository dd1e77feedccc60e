#include "CellPanel.h"

#include "ReadableColor.h"

#include <QEvent>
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

void TCellPanel::setStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    ShowStale();
}

// The palette's own greyed text, darkened or lightened as far as it takes to stay readable, and
// chosen anew with every palette; an empty palette gives the label back its parent's.
void TCellPanel::ShowStale()
{
    QPalette greyed;
    if (m_stale)
        greyed.setColor(QPalette::WindowText,
                        ReadableOn(palette().color(QPalette::Disabled, QPalette::WindowText),
                                   palette().color(QPalette::Window)));
    m_label->setPalette(greyed);
}

void TCellPanel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_stale)
        ShowStale();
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
