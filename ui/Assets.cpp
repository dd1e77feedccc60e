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

QPixmap Render(const QString& resource, int size)
{
    LoadAssets();
    QSvgRenderer renderer(resource);
    QPixmap pixmap(size, size);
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
        icon.addPixmap(Render(QStringLiteral(":/icon.svg"), size));
    return icon;
}

QPixmap LogoPixmap(int size) { return Render(QStringLiteral(":/logo.svg"), size); }

QFont WindowFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}
