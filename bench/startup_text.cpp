// The floor: a Qt window of the main window's size showing one line of text, so that it loads
// fonts and lays out text as any real window does.
#include "FirstPaint.h"

#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(554, 447);
    QLabel line(QStringLiteral("Расчёт параметров вольтметров"), &window);
    line.move(8, 8);
    TQuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
