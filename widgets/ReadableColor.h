#pragma once

#include <QColor>

class QWidget;

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` as it is when it reads on `background`, and on that made 30 % lighter or darker, at
// 4.5 : 1 or better; else the same hue made lighter (on a dark background) or darker (on a light
// one) until it does.
QColor ReadableOn(const QColor& wanted, const QColor& background);

// The warnings' red for text on `background`: dark red on a light ground, a light red on a dark one.
QColor WarningColor(const QColor& background);

// Writes the widget's text in the warning red for the background it stands on, or with `false`
// in its palette's own colour again; the red is chosen anew whenever the palette changes.
void ShowAsWarning(QWidget* widget, bool warning = true);
