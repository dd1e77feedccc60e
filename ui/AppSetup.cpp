#include "AppSetup.h"

#include "Assets.h"
#include "QtTranslation.h"

#include <QApplication>

void PrepareApplication()
{
    InstallQtTranslation();
    UseRussianFormats();
    QApplication::setFont(WindowFont());
}
