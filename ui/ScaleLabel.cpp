/*
 * Shows a formula's scale text with any preset notes and, on request, a link just below it. Each
 * ShowFormula call replaces the text, refits the height and then places or hides the link, so the
 * link follows the label's current size. Following the link only emits DisplayFormulaAsked; the
 * owner changes the formula.
 */
#include "ScaleLabel.h"

#include "FormulaScale.h"
#include "ReadableColor.h"
#include "StdText.h"

TScaleLabel::TScaleLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("ScaleLabel"));
    resize(225, 13); // as wide as the formula above it
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void TScaleLabel::ShowFormula(const TFormula& formula, bool offerDisplayFormula,
                              const QStringList& presetNotes)
{
    const TFormulaScale scale = DescribeScale(formula);
    QString text = FromStd(ScaleText(scale));
    for (const QString& note : presetNotes)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + note;
    setText(text);
    // The height must be refitted after the text is set and before the link is placed, as the
    // link's top is taken from it.
    resize(width(), heightForWidth(width()));
    ShowAsWarning(this, !scale.Warnings.empty() || !presetNotes.isEmpty());
    if (offerDisplayFormula && !m_offer && parentWidget()) {
        // The link is a sibling, not a child, because it lies outside this label's own rectangle
        // and would be clipped there.
        m_offer = new QLabel(parentWidget());
        m_offer->setObjectName(QStringLiteral("DisplayFormulaLink"));
        m_offer->setTextFormat(Qt::RichText);
        m_offer->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        m_offer->setText(QStringLiteral("<a href=\"display\">%1</a>").arg(tr("Взять формулу индикатора")));
        m_offer->setToolTip(tr("A и B, при которых индикатор покажет само напряжение из поля, и расчёт"));
        connect(m_offer, &QLabel::linkActivated, this, &TScaleLabel::DisplayFormulaAsked);
    }
    if (m_offer) {
        const QRect place(QPoint(x(), y() + height()), m_offer->sizeHint());
        // QRect's bottom is top + height - 1: a link 13 high at 126 ends at 138, so it needs a
        // limit of at least 139.
        const bool shown = offerDisplayFormula && place.bottom() < m_offerBottom;
        if (shown)
            m_offer->setGeometry(place);
        m_offer->setVisible(shown);
    }
}
