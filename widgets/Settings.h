#pragma once

// Everything the program keeps between runs, under the one name it has in the user's settings
// (~/.config/Marvesto/Marvesto.conf, the registry's HKCU\Software\Marvesto\Marvesto on Windows).
// Nothing else opens them.

#include "Language.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class TSettings
{
public:
    // A file of its own instead of the user's settings, as tests want it; empty: the user's again.
    static void UseFile(const QString& iniPath);
    // Where they are kept (a file, or the registry's key), and forgetting them all.
    static QString FileName();
    static void Clear();

    // The language chosen in the About box, for the next start.
    static std::optional<TLanguage> Language();
    static void SetLanguage(TLanguage language);

    // The folder of the file last chosen in a file dialog.
    static QString LastFolder();
    static void SetLastFolder(const QString& folder);

    // Where the model window was last, and how large.
    struct TPlace
    {
        std::optional<QSize> Size;
        std::optional<QPoint> Position;
    };
    static TPlace ModelWindowPlace();
    static void SetModelWindowPlace(QSize size, QPoint position);
};
