/*
 * Creates labels and buttons at given coordinates and adapts their texts, fonts and sizes.
 * PlaceLabel normalises the text and then lets FitLabel grow the label; PlaceWrappedLabel starts
 * from that result and replaces its size. WithFont uses the same fitting after a font change.
 */
#include "Controls.h"

#include "Language.h"

QFont PixelFont(const QFont& base, int pixelHeight, bool bold)
{
    QFont f = base;
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

QString LabelText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

void FitLabel(QLabel* label, int minWidth, int minHeight)
{
    const QSize hint = label->sizeHint();
    label->resize(qMax(minWidth, hint.width()), qMax(minHeight, hint.height()));
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                   int height)
{
    auto* label = Place<QLabel>(parent, name, left, top, width, height);
    label->setTextFormat(Qt::PlainText); // "<" in a caption is text, never markup
    label->setText(LabelText(text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitLabel(label, width, height);
    return label;
}

QLabel* PlaceWrappedLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                          int width, int height)
{
    auto* label = PlaceLabel(parent, name, text, left, top, width, height);
    // A line the text breaks itself is kept whole when the parent has room for it.
    int widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line) + 1);
    // The given width is a lower limit and the room left in the parent caps the growth. With width
    // 100, left 10, a parent 300 wide and a widest line of 180, min(180, 288) gives 180.
    width = qMax(width, qMin(widest, parent->width() - left - 2));
    label->setWordWrap(true);
    label->resize(width, qMax(height, label->heightForWidth(width)));
    return label;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                         int height)
{
    auto* button = Place<QPushButton>(parent, name, left, top, width, height);
    button->setText(text);
    button->setAutoDefault(false);
    return button;
}

QLabel* WithFont(QLabel* label, const QFont& font)
{
    label->setFont(font);
    // The current size serves as the minimum, so a smaller font never shrinks the label.
    FitLabel(label, label->width(), label->height());
    return label;
}

QString WithDecimalMark(QString number)
{
    const QChar mark = QLatin1Char(DecimalMark());
    for (QChar& c : number)
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            c = mark;
    return number;
}
