/*
 * Reads and writes the program's kept values through QSettings. Each access opens its own settings
 * object on the place UseFile() last chose, and that object writes its changes out when it is
 * destroyed. Nothing is cached here, so a new path counts from the next access on.
 */
#include "Settings.h"

#include <QSettings>

#include <memory>

namespace {

constexpr QLatin1StringView LanguageKey{"Language"};
constexpr QLatin1StringView LastFolderKey{"FileDialog/lastFolder"};
constexpr QLatin1StringView ModelSizeKey{"DisplayModelWindow/size"};
constexpr QLatin1StringView ModelPlaceKey{"DisplayModelWindow/place"};

// A static inside the function exists from its first use, whatever the order in which other
// statics are built.
QString& IniPath()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> Open()
{
    if (!IniPath().isEmpty())
        return std::make_unique<QSettings>(IniPath(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Marvesto"),
                                       QStringLiteral("Marvesto"));
}

} // namespace

void TSettings::UseFile(const QString& iniPath)
{
    IniPath() = iniPath;
}

QString TSettings::FileName()
{
    return Open()->fileName();
}

void TSettings::Clear()
{
    Open()->clear();
}

std::optional<TLanguage> TSettings::Language()
{
    return LanguageFromCode(Open()->value(LanguageKey).toString().toStdString());
}

void TSettings::SetLanguage(TLanguage language)
{
    Open()->setValue(LanguageKey, QString::fromLatin1(LanguageCode(language)));
}

QString TSettings::LastFolder()
{
    return Open()->value(LastFolderKey).toString();
}

void TSettings::SetLastFolder(const QString& folder)
{
    Open()->setValue(LastFolderKey, folder);
}

TSettings::TPlace TSettings::ModelWindowPlace()
{
    const auto settings = Open();
    TPlace place;
    // A missing size reads as an invalid QSize, so Size stays unset.
    if (const QSize size = settings->value(ModelSizeKey).toSize(); size.isValid())
        place.Size = size;
    // A missing point would read as (0, 0), which is also a real position, so the key itself is
    // checked.
    if (settings->contains(ModelPlaceKey))
        place.Position = settings->value(ModelPlaceKey).toPoint();
    return place;
}

void TSettings::SetModelWindowPlace(QSize size, QPoint position)
{
    const auto settings = Open();
    settings->setValue(ModelSizeKey, size);
    settings->setValue(ModelPlaceKey, position);
}
