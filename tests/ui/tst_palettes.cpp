// Every text of every window against what lies under it, in a light and a dark palette: at least
// WCAG's 4.5 : 1. The colour is the pen each text is painted with; the background is read from the
// window's rendered pixels, so a background a widget forces on itself counts.

#include "About.h"
#include "AppDialogs.h"
#include "DarkPalette.h"
#include "DisplayModelWindow.h"
#include "DividerDialog.h"
#include "ReadableColor.h"
#include "RecordingDialogs.h"
#include "TextRecorder.h"
#include "Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

// The colour most pixels of the area have: what the text stands on.
QColor Ground(const QImage& shot, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount)
            std::tie(most, mostCount) = std::make_pair(it.key(), it.value());
    return QColor::fromRgb(most);
}

// Each readable text of the window that stands below 4.5 : 1, described. Disabled controls are
// left out, as WCAG leaves them.
QStringList Unreadable(QWidget* window)
{
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    QStringList found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled())
            continue;
        const QRect visible = QRect(w->mapTo(window, QPoint()), w->size()) & shot.rect();
        for (const TPaintedText& t : TTextRecorder::TextsOf(w)) {
            const QRect area =
                t.rect.toAlignedRect().translated(w->mapTo(window, QPoint())).intersected(visible);
            if (area.isEmpty())
                continue;
            const QColor ground = Ground(shot, area);
            const double ratio = ContrastRatio(t.colour, ground);
            if (ratio < 4.5)
                found << QStringLiteral("%1 %2 \"%3\": %4 on %5, %6 : 1")
                             .arg(QLatin1String(w->metaObject()->className()), w->objectName(), t.text,
                                  t.colour.name(), ground.name())
                             .arg(ratio, 0, 'f', 2);
        }
    }
    return found;
}

enum TPaletteCase
{
    pcLight,
    pcDark,
    pcDarkWhileOpen // the window opened in the light palette, the dark one set while it is up
};

// A window of the program as the user sees it, and what must happen to show it.
using TOpen = std::function<QWidget*(TForm1&)>;

QWidget* MainWindowOnTab(TForm1& form, int tab)
{
    // The worked example, so the schematic's values and the panels show.
    QTest::mouseClick(findNamed<QPushButton>(&form, "Button2"), Qt::LeftButton);
    findNamed<QTabWidget>(&form, "PageControl1")->setCurrentIndex(tab);
    return &form;
}

QWidget* ShownDialog(QWidget* dialog)
{
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        qFatal("%s never showed", qPrintable(dialog->objectName()));
    return dialog;
}

} // namespace

Q_DECLARE_METATYPE(TOpen)

class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_light = QApplication::style()->standardPalette();
    }
    void cleanup() { QApplication::setPalette(m_light); }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<TOpen>("open");
        QTest::addColumn<int>("palette");
        const std::pair<const char*, TOpen> windows[] = {
            {"main window, Напряжение", [](TForm1& f) { return MainWindowOnTab(f, 0); }},
            {"main window, Обновление и мигание", [](TForm1& f) { return MainWindowOnTab(f, 1); }},
            {"main window, Округление", [](TForm1& f) { return MainWindowOnTab(f, 2); }},
            {"main window, Скачать", [](TForm1& f) { return MainWindowOnTab(f, 3); }},
            {"main window, scale line warning",
             [](TForm1& f) {
                 // B = 0: the scale line under the formula warns.
                 MainWindowOnTab(f, 0);
                 auto* b = findNamed<QWidget>(&f, "SpinEdit2");
                 b->setFocus();
                 QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(b, QStringLiteral("0"));
                 return static_cast<QWidget*>(&f);
             }},
            {"About", [](TForm1& f) { return ShownDialog(f.AboutBox()); }},
            {"divider dialog, 300 V with warnings",
             [](TForm1& f) {
                 f.DividerDialog()->SetVoltage(300);
                 return ShownDialog(f.DividerDialog());
             }},
            {"divider dialog, refusal",
             [](TForm1& f) {
                 f.DividerDialog()->SetVoltage(0);
                 return ShownDialog(f.DividerDialog());
             }},
            {"model window",
             [](TForm1& f) {
                 MainWindowOnTab(f, 2);
                 const auto buttons = f.findChildren<QPushButton*>();
                 for (QPushButton* b : buttons)
                     if (b->text() == QStringLiteral("Как будет показывать"))
                         QTest::mouseClick(b, Qt::LeftButton);
                 return ShownDialog(f.DisplayModelWindow());
             }},
            {"message box",
             [](TForm1& f) {
                 // The window owns the box, as it does the real one.
                 return ShownDialog(
                     BuildMessageBox(bkMessage, QStringLiteral("Слишком большое значение напряжения"), &f)
                         .release());
             }},
            {"error report",
             [](TForm1& f) {
                 // The window owns the box, as it does the real one.
                 return ShownDialog(
                     BuildMessageBox(bkError, QStringLiteral("Division by zero."), &f).release());
             }},
        };
        const std::pair<const char*, TPaletteCase> palettes[] = {
            {"light", pcLight}, {"dark", pcDark}, {"dark while open", pcDarkWhileOpen}};
        for (const auto& [window, open] : windows)
            for (const auto& [name, palette] : palettes)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(window), QLatin1String(name))))
                    << open << int(palette);
    }
    void everyTextIsReadable()
    {
        QFETCH(TOpen, open);
        QFETCH(int, palette);
        QApplication::setPalette(palette == pcDark ? DarkPalette() : m_light);
        TRecordingDialogs dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget* window = open(form);
        if (palette == pcDarkWhileOpen)
            QApplication::setPalette(DarkPalette());
        const QStringList unreadable = Unreadable(window);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }

    // The values over the schematic are printed on it: black on its white in a dark palette too.
    // With the dark palette's white text the same label is caught.
    void schematicValuesStayBlackOnWhite()
    {
        QApplication::setPalette(DarkPalette());
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(findNamed<QPushButton>(&form, "Button2"), Qt::LeftButton);
        auto* values = findNamed<QLabel>(&form, "Label6");
        const QImage shot = values->grab().toImage();
        const QList<TPaintedText> texts = TTextRecorder::TextsOf(values);
        QVERIFY(texts.size() >= 3); // a line may come in more than one piece
        QStringList unlike;
        for (const TPaintedText& t : texts) {
            const QColor ground = Ground(shot, t.rect.toAlignedRect() & shot.rect());
            if (t.colour != QColor(Qt::black) || ground != QColor(Qt::white))
                unlike << QStringLiteral("\"%1\" in %2 on %3").arg(t.text, t.colour.name(), ground.name());
        }
        QCOMPARE(unlike, QStringList());
        QVERIFY(!Unreadable(&form).join(QLatin1Char('\n')).contains(QStringLiteral("Label6")));

        QPalette p = values->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        values->setPalette(p);
        QVERIFY(Unreadable(&form).join(QLatin1Char('\n')).contains(QStringLiteral("Label6")));
    }

private:
    QPalette m_light;
};

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
