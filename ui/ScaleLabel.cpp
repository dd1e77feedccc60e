#include "ScaleLabel.h"

#include "FormulaScale.h"
#include "StdText.h"

namespace {

const QColor Maroon(0x80, 0x00, 0x00);

} // namespace

TScaleLabel::TScaleLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("ScaleLabel"));
    resize(225, 13); // as wide as the formula above it
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void TScaleLabel::ShowFormula(const TFormula& formula)
{
    const TFormulaScale scale = DescribeScale(formula);
    setText(FromStd(ScaleText(scale)));
    resize(width(), heightForWidth(width()));
    QPalette shown = palette();
    shown.setColor(QPalette::WindowText,
                   scale.Warnings.empty() ? parentWidget()->palette().color(QPalette::WindowText) : Maroon);
    setPalette(shown);
}
