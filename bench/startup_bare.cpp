// The yardstick: an empty Qt window of the main window's size.
#include "FirstPaint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(554, 447);
    TQuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
