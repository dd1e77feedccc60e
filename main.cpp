#include "AppSetup.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    PrepareApplication(ChooseLanguage(arguments));
    TForm1 form1; // the About box is built when first asked for
    form1.show();
    OpenFileArgument(form1, arguments);
    return app.exec();
}
