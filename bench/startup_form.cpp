// The program's own start: the main window as main.cpp builds it.
#include "FirstPaint.h"
#include "QtTranslation.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallQtTranslation();
    TForm1 form1;
    TQuitAfterFirstPaint quit(&form1);
    form1.show();
    return app.exec();
}
