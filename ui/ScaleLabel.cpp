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

void TScaleLabel::ShowFormula(const TFormula& formula)
{
    const TFormulaScale scale = DescribeScale(formula);
    setText(FromStd(ScaleText(scale)));
    resize(width(), heightForWidth(width()));
    ShowAsWarning(this, !scale.Warnings.empty());
}
