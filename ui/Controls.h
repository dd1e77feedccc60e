#pragma once

// Small helpers that place a control the way the window definitions give it:
// objectName, parent, left, top, width, height.

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

template <typename T> T* Place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QFont PixelFont(const QFont& base, int pixelHeight, bool bold = false);

// A label that grows to its text, as a self-sizing label does, so nothing is ever clipped.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                   int height);

// A word-wrapped label: fixed width, as tall as its text needs.
QLabel* PlaceWrappedLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                          int width, int height);

// A push button that Enter presses only when it has the focus.
QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                         int height);

// Gives a label its own font and grows it to fit.
QLabel* WithFont(QLabel* label, const QFont& font);

// Resizes a self-sizing label after its text changed.
void FitLabel(QLabel* label, int minWidth, int minHeight);

// Window texts break lines with CR LF; a label wants plain LF.
QString LabelText(const QString& text);

// A number the window writes, such as "0,100", in the language's decimal mark ("0.100" in
// English). Either mark in the text is taken for the decimal one.
QString WithDecimalMark(QString number);
