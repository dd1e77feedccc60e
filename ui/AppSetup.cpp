/*
 * Settles the language of a run and sets up what its windows share. ChooseLanguage takes the
 * language from the arguments or the settings, and PrepareApplication applies it before a window
 * is built. OpenFileArgument expects the arguments after ChooseLanguage has removed its option
 * from them.
 */
#include "AppSetup.h"

#include "AppDialogs.h"
#include "Assets.h"
#include "English.h"
#include "FirmwareFileGroup.h"
#include "QtTranslation.h"
#include "Settings.h"
#include "StdText.h"
#include "Unit1.h"
#include "WholePixelStyle.h"

#include <QApplication>
#include <QTimer>

TLanguage ChooseLanguage(QStringList& arguments)
{
    std::vector<std::string> texts;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        texts.push_back(ToStd(arguments.at(i)));
    const TLanguageOption option = ScanLanguageOption({texts.begin(), texts.end()});
    // From the back, so the positions still to come stay valid; + 1 because the scan skipped the
    // program's name. With "--lang en file" 0 and 1 are taken: argument 2 goes, then 1.
    for (auto taken = option.Taken.rbegin(); taken != option.Taken.rend(); ++taken)
        arguments.removeAt(qsizetype(*taken) + 1);
    return option.Language ? *option.Language : SavedLanguage();
}

TLanguage SavedLanguage()
{
    return TSettings::Language().value_or(TLanguage::Russian);
}

void UseLanguage(TLanguage language)
{
    AddEnglish();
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
    UseWholePixelFrames();
}

void OpenFileArgument(TForm1& form, const QStringList& arguments)
{
    if (arguments.size() < 2)
        return;
    // Runs from the event loop, and is dropped if the form is destroyed first.
    QTimer::singleShot(0, &form, [&form, file = arguments.at(1)] { form.FirmwareFiles()->Load(file); });
}
