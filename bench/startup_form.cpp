// The program's own start: the main window as main.cpp builds it.
#include "AppSetup.h"
#include "FirstPaint.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication();
    TForm1 form1;
    TQuitAfterFirstPaint quit(&form1);
    form1.show();
    return app.exec();
}
