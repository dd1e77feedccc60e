#include "SaveText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString CannotCreate(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(fileName), reason);
}

} // namespace

QString SaveResultText(const QString& fileName, const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty())
        bytes += "\r\n";

    // A device or pipe is written straight into: writing aside and renaming over it would
    // replace the device node itself with a plain file.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        QFile device(fileName);
        if (!device.open(QIODevice::WriteOnly) || device.write(bytes) != bytes.size() || !device.flush())
            return CannotCreate(fileName, device.errorString());
        return {};
    }

    // Written aside and renamed into place, so a failure never leaves a half-written file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return CannotCreate(fileName, file.errorString());
    return {};
}
