#include "Assets.h"

#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library; naming the resource keeps the linker from dropping it.
static void LoadAssets()
{
    static bool loaded = false;
    if (!loaded) {
        Q_INIT_RESOURCE(assets);
        loaded = true;
    }
}

namespace {

QPixmap Render(const QString& resource, QSize size)
{
    LoadAssets();
    QSvgRenderer renderer(resource);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(Render(QStringLiteral(":/icon.svg"), QSize(size, size)));
    return icon;
}

QPixmap LogoPixmap(int size)
{
    return Render(QStringLiteral(":/logo.svg"), QSize(size, size));
}

QPixmap SchematicPixmap()
{
    return Render(QStringLiteral(":/divider.svg"), QSize(290, 236));
}

QFont WindowFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}
