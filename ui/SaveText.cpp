#include "SaveText.h"

#include "Files.h"
#include "StdText.h"

#include <QDir>
#include <QFileInfo>

// The message keeps the wording the window has always used; the reason is the files library's,
// which also decides, as for every file the program writes, what may be replaced and how long a
// FIFO or device may keep it waiting.
QString SaveResultText(const QString& fileName, const QString& text)
{
    std::string bytes = ToStd(text);
    if (!bytes.empty())
        bytes += "\r\n";
    try {
        WriteFileSafely(QFileInfo(fileName).filesystemFilePath(), bytes);
    } catch (const TFileError& e) {
        return QStringLiteral("Cannot create file \"%1\". %2")
            .arg(QDir::toNativeSeparators(fileName), FromStd(e.Reason()));
    }
    return {};
}
