#include "Controls.h"

#include "Language.h"

#include <utility>

#include <QPointer>
#include <QStyle>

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

namespace {

// QLabel's hint for a plain, unwrapped, unframed text (not a picture) lays the text out three times,
// for its minimum size as well; this is the one measure the hint is made of, laid out once.
bool IsPlainTextLabel(const QLabel* label)
{
    return !label->text().isEmpty() && label->textFormat() == Qt::PlainText && !label->wordWrap() &&
           label->frameWidth() == 0 && label->margin() == 0 && label->indent() <= 0 && !label->buddy() &&
           label->focusPolicy() == Qt::NoFocus &&
           !(label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

QSize TextSize(const QLabel* label)
{
    label->ensurePolished(); // a style may change the font
    const QMargins margins = label->contentsMargins();
    const QString text = label->text();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags =
        QStyle::visualAlignment(direction, label->alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect br =
        label->fontMetrics().boundingRect(0, 0, 2000 - margins.left() - margins.right(), 2000, flags, text);
    const QSize size(br.width() + margins.left() + margins.right(),
                     br.height() + margins.top() + margins.bottom());
    return size.expandedTo(label->minimumSize());
}

void FitNow(QLabel* label, int minWidth, int minHeight)
{
    const QSize hint = IsPlainTextLabel(label) ? TextSize(label) : label->sizeHint();
    label->resize(qMax(minWidth, hint.width()), qMax(minHeight, hint.height()));
}

TLaterLabelSizing* Collecting = nullptr;

} // namespace

void TLaterLabelSizing::Collect(const std::function<void()>& build)
{
    struct TRestore
    {
        TLaterLabelSizing* outer;
        ~TRestore() { Collecting = outer; }
    } restore{std::exchange(Collecting, this)};
    build();
}

void TLaterLabelSizing::Run()
{
    // Moved out first: a sizing never runs twice.
    const std::vector<std::function<void()>> sizings = std::move(m_sizings);
    m_sizings.clear();
    for (const std::function<void()>& sizing : sizings)
        sizing();
}

void SizeLabel(QLabel* label, const std::function<void(QLabel*)>& sizing)
{
    if (!Collecting) {
        sizing(label);
        return;
    }
    Collecting->m_sizings.push_back([label = QPointer<QLabel>(label), sizing] {
        if (label)
            sizing(label);
    });
}

void FitLabel(QLabel* label, int minWidth, int minHeight)
{
    SizeLabel(label, [minWidth, minHeight](QLabel* l) { FitNow(l, minWidth, minHeight); });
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
    SizeLabel(label, [parent, left, width, height](QLabel* l) {
        // A line the text breaks itself is kept whole when the parent has room for it.
        int widest = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            widest = qMax(widest, l->fontMetrics().horizontalAdvance(line) + 1);
        const int wrapWidth = qMax(width, qMin(widest, parent->width() - left - 2));
        l->setWordWrap(true);
        l->resize(wrapWidth, qMax(height, l->heightForWidth(wrapWidth)));
    });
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
    SizeLabel(label, [](QLabel* l) { FitNow(l, l->width(), l->height()); });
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
