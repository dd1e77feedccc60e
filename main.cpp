#include "AppSetup.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication();
    TForm1 form1; // the About box is built when first asked for
    form1.show();
    OpenFileArgument(form1, QApplication::arguments());
    return app.exec();
}
