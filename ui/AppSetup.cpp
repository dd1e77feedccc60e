#include "AppSetup.h"

#include "Assets.h"
#include "QtTranslation.h"
#include "Unit1.h"

#include <QApplication>
#include <QTimer>

void PrepareApplication()
{
    // What the windows remember goes under this name (ProgramSettings).
    QCoreApplication::setOrganizationName(QStringLiteral("Marvesto"));
    // As the program file is named: the X window's class, which desktops
    // match to marvesto.desktop.
    QCoreApplication::setApplicationName(QStringLiteral("marvesto"));
    InstallQtTranslation();
    UseRussianFormats();
    QApplication::setFont(WindowFont());
}

void OpenFileArgument(TForm1& form, const QStringList& arguments)
{
    if (arguments.size() < 2)
        return;
    QTimer::singleShot(0, &form, [&form, file = arguments.at(1)] { form.LoadBlockFile(file); });
}
