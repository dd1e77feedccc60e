#include "AppSetup.h"

#include "Assets.h"
#include "QtTranslation.h"

#include <QApplication>

void PrepareApplication()
{
    // Where QSettings keeps what the windows remember: ~/.config/marvesto/marvesto.conf, or
    // HKEY_CURRENT_USER\Software\marvesto\marvesto on Windows.
    QCoreApplication::setOrganizationName(QStringLiteral("marvesto"));
    QCoreApplication::setApplicationName(QStringLiteral("marvesto"));
    InstallQtTranslation();
    UseRussianFormats();
    QApplication::setFont(WindowFont());
}
