// Saves pictures of the windows: the main window at start, after "=" (the README's), each tab,
// and the About box.
// Run through `make screenshot`, which starts it under Xvfb.
#include "About.h"
#include "Unit1.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    const auto save = [&](const QString& name) {
        QApplication::processEvents();
        return form.grab().save(dir + QLatin1Char('/') + name);
    };
    bool ok = save(QStringLiteral("start.png"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    ok = save(QStringLiteral("screenshot.png")) && ok;
    for (int i = 1; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        ok = save(QStringLiteral("tab%1.png").arg(i + 1)) && ok;
    }
    form.AboutBox()->show();
    QApplication::processEvents();
    ok = form.AboutBox()->grab().save(dir + QStringLiteral("/about.png")) && ok;
    return ok ? 0 : 1;
}
