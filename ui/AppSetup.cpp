#include "AppSetup.h"

#include "AppDialogs.h"
#include "Assets.h"
#include "FirmwareFileGroup.h"
#include "QtTranslation.h"
#include "StdText.h"
#include "Unit1.h"

#include "Settings.h"
#include <QApplication>
#include <QTimer>

namespace {

std::optional<TLanguage> FromCode(const QString& code)
{
    return LanguageFromCode(ToStd(code));
}

} // namespace

TLanguage ChooseLanguage(QStringList& arguments)
{
    std::optional<TLanguage> chosen;
    for (qsizetype i = 1; i < arguments.size();) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--lang")) {
            const bool valued = i + 1 < arguments.size();
            if (const auto known = valued ? FromCode(arguments.at(i + 1)) : std::nullopt)
                chosen = known;
            arguments.remove(i, valued ? 2 : 1);
        } else if (argument.startsWith(QLatin1String("--lang="))) {
            if (const auto known = FromCode(argument.mid(7)))
                chosen = known;
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return chosen ? *chosen : SavedLanguage();
}

TLanguage SavedLanguage()
{
    return TSettings::Language().value_or(TLanguage::Russian);
}

void UseLanguage(TLanguage language)
{
    SetLanguage(language);
    InstallTranslations(language);
    UseLanguageFormats(language);
}

void PrepareApplication(TLanguage language)
{
    // What the windows remember goes under this name (ProgramSettings).
    QCoreApplication::setOrganizationName(QStringLiteral("Marvesto"));
    // As the program file is named: the X window's class, which desktops
    // match to marvesto.desktop.
    QCoreApplication::setApplicationName(QStringLiteral("marvesto"));
    UseLanguage(language);
    QApplication::setFont(WindowFont());
}

void OpenFileArgument(TForm1& form, const QStringList& arguments)
{
    if (arguments.size() < 2)
        return;
    QTimer::singleShot(0, &form, [&form, file = arguments.at(1)] { form.FirmwareFiles()->Load(file); });
}
