#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

QPointer<QTranslator> installed; // one per application object

// The copy built into the program first (Windows has no system folder of translations), then the
// system's.
bool Load(QTranslator& translator, const QString& name)
{
    return translator.load(name, QStringLiteral(":/translations")) ||
           translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

bool InstallTranslations(TLanguage language)
{
    delete installed; // removes itself from the application
    auto* translator = new QTranslator(QCoreApplication::instance());
    const bool loaded = language == TLanguage::English ? Load(*translator, QStringLiteral("marvesto_en"))
                                                       : Load(*translator, QStringLiteral("qtbase_ru"));
    if (!loaded || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

void UseLanguageFormats(TLanguage language)
{
    QLocale::setDefault(language == TLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                       : QLocale(QLocale::Russian, QLocale::Russia));
}
