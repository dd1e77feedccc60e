#include "AppSetup.h"

#include "Assets.h"
#include "QtTranslation.h"
#include "Unit1.h"

#include <QApplication>
#include <QTimer>

void PrepareApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Marvesto"));
    QCoreApplication::setApplicationName(QStringLiteral("Marvesto"));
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
