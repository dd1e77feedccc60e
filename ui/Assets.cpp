#include "Assets.h"

#include "Language.h"
#include "Picture.h"

#include <QIconEngine>
#include <QPainter>

namespace {

// Draws the icon's SVG at the size asked, so every size and pixel ratio is sharp; a QIcon of the
// file would need Qt's SVG icon engine plugin, which a static build must import by hand.
class TSvgIconEngine final : public QIconEngine
{
public:
    explicit TSvgIconEngine(QString path) : m_path(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, RenderSvgImage(m_path, rect.size(), painter->device()->devicePixelRatioF()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return RenderSvg(m_path, size, 1);
    }
    QIconEngine* clone() const override { return new TSvgIconEngine(m_path); }
    QString key() const override { return QStringLiteral("marvesto-svg"); }
    bool isNull() override { return SvgSize(m_path).isEmpty(); }

private:
    QString m_path;
};

} // namespace

QIcon AppIcon()
{
    return QIcon(new TSvgIconEngine(QStringLiteral(":/icon.svg")));
}

QString LogoSvg()
{
    return QStringLiteral(":/logo.svg");
}

QString SchematicSvg()
{
    return CurrentLanguage() == TLanguage::English ? QStringLiteral(":/divider-en.svg")
                                                   : QStringLiteral(":/divider.svg");
}

QFont WindowFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}
