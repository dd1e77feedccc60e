// Every window on a small screen, or a large one at a large scale: wholly on the screen's
// available area, its buttons inside it and its wrapped texts whole. ctest runs this once per
// screen, the offscreen platform given the screen's size and QT_SCALE_FACTOR the scale;
// MARVESTO_SCREEN names the size the program should then see, so a screen left at the platform's
// default fails rather than passes unseen.

#include "EveryWindow.h"
#include "MainWindowTest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class TestSmallScreens : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void theProgramSeesTheScreenAsked()
    {
        const QByteArray asked = qgetenv("MARVESTO_SCREEN");
        QVERIFY2(!asked.isEmpty(), "MARVESTO_SCREEN names the screen ctest set up");
        const QSize size = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), QString::fromLatin1(asked));
    }

    void everyWindowFits()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList faults;
        ForEveryWindow(form, dialogs, [&](const QString& name, QWidget* window) {
            const QRect frame = window->frameGeometry();
            if (!available.contains(frame))
                faults << QStringLiteral("%1: frame %2,%3 %4x%5 off the screen")
                              .arg(name)
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height());
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (!button->isVisibleTo(window) || button->window() != window)
                    continue;
                const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
                if (!window->rect().contains(at))
                    faults << QStringLiteral("%1: %2 outside the window").arg(name, button->objectName());
            }
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(window) || !label->wordWrap() || label->text().isEmpty())
                    continue;
                if (label->height() < label->heightForWidth(label->width()))
                    faults << QStringLiteral("%1: %2 cut").arg(name, label->objectName());
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestSmallScreens)
#include "tst_small_screens.moc"
