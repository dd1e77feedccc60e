#include "QtTranslation.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallQtTranslation(); // without it Qt's own dialogs stay in English
    TForm1 form1;           // the About box is built when first asked for
    form1.show();
    return app.exec();
}
