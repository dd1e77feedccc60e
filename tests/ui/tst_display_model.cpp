// "Как будет показывать": opened from the rounding tab, it follows the main window's fields.

#include "Assets.h"
#include "ClickOnPage.h"
#include "DisplayModelPlot.h"
#include "DisplayModelWindow.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "ModelSignal.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QLabel>
#include <QSpinBox>
#include <QtTest>

namespace {

const QString WorkedSettle = QStringLiteral("Установление: 14 обновлений (2800 циклов) до 400 ± 1.");

// Pixels of the plot in the blink shade.
int ShadedPixels(QWidget* plot)
{
    const QImage image = plot->grab().toImage();
    int shaded = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            shaded += image.pixelColor(x, y) == QColor(255, 205, 205);
    return shaded;
}

} // namespace

class TestDisplayModel : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void builtOnFirstUseShownThroughTheSeam()
    {
        QVERIFY(!form->findChild<TDisplayModelWindow*>());
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->findChild<TDisplayModelWindow*>();
        QVERIFY(window);
        QCOMPARE(dialogs.shownWindows, QList<QWidget*>{window});
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Как будет показывать"));
        QVERIFY(window->isWindow());
        QVERIFY(!window->isModal());
        QCOMPARE(window->font(), WindowFont());

        // It blocks nothing: the main window still takes typing, and the same window comes back.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        ClickOnPage(form, "Button2");
        QCOMPARE(findNamed<QLabel>(window, "Settle")->text(), WorkedSettle);
        ClickOnPage(form, "DisplayModelButton");
        QCOMPARE(form->findChildren<TDisplayModelWindow*>().size(), 1);
        QCOMPARE(dialogs.shownWindows.size(), 2);
    }

    // The refusal stands where the picture would, and the summaries are empty meanwhile.
    void refusalInsteadOfThePicture_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("A 32") << "SpinEdit1"
                              << "32"
                              << "Слишком большое значение\nнапряжения";
        QTest::newRow("B 0") << "SpinEdit2"
                             << "0"
                             << "B = 0: прошивка будет делить на ноль!";
        QTest::newRow("K 0,000") << "MaskEdit1"
                                 << "0,000"
                                 << "Задан слишком маленький пропорциональный\nкоэфициент скругления.\n"
                                    "Коэфициент должен быть в пределах 0,001 - 1,000";
        // A blank between digits makes no number: the error report's text, full stop and all.
        QTest::newRow("jump K not a number") << "MaskEdit2"
                                             << "0,1 5"
                                             << "'0,1 5' is not a valid floating point value.";
    }
    void refusalInsteadOfThePicture()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        auto* plot = findNamed<TDisplayModelPlot>(window, "Plot");
        auto* refusal = findNamed<QLabel>(window, "Refusal");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(plot->isVisible());

        QWidget* edit = findNamed<QWidget>(form, field.toLatin1().constData());
        if (auto* spin = qobject_cast<TSpinEdit*>(edit))
            spin->setValue(value.toInt());
        else
            qobject_cast<TMaskEdit*>(edit)->setText(value);
        QVERIFY(refusal->isVisible());
        QVERIFY(!plot->isVisible());
        QTEST(refusal->text(), "refusal");
        QCOMPARE(findNamed<QLabel>(window, "Settle")->text(), QString());
        QCOMPARE(findNamed<QLabel>(window, "Spread")->text(), QString());
    }

    void followsTheFieldsAsTheUserTypes()
    {
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        auto* settle = findNamed<QLabel>(window, "Settle");
        QCOMPARE(settle->text(), WorkedSettle);

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        ClickOnPage(form, "MaskEdit1");
        auto* k = findNamed<QWidget>(form, "MaskEdit1");
        QTest::keyClick(k, Qt::Key_Home);
        QTest::keyClicks(k, QStringLiteral("05"));
        QCOMPARE(settle->text(), QStringLiteral("Установление: 5 обновлений (1000 циклов) до 400 ± 1."));

        // The update period counts the cycles; switching the large jumps off slows the settling.
        ClickOnPage(form, "SpinEdit4");
        QTest::keyClick(findNamed<QWidget>(form, "SpinEdit4"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(findNamed<QWidget>(form, "SpinEdit4"), QStringLiteral("20"));
        QCOMPARE(settle->text(), QStringLiteral("Установление: 5 обновлений (100 циклов) до 400 ± 1."));
        ClickOnPage(form, "CheckBox3");
        QCOMPARE(settle->text(), QStringLiteral("Установление: 8 обновлений (160 циклов) до 400 ± 1."));
    }

    void ownFieldsSetTheSignal()
    {
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        auto* plot = findNamed<TDisplayModelPlot>(window, "Plot");
        findNamed<QSpinBox>(window, "Noise")->setValue(0);
        findNamed<QSpinBox>(window, "StartX")->setValue(100);
        findNamed<QSpinBox>(window, "EndX")->setValue(600);
        QCOMPARE(findNamed<QLabel>(window, "Settle")->text(),
                 QStringLiteral("Установление: 13 обновлений (2600 циклов) до 300 ± 1."));
        QCOMPARE(findNamed<QLabel>(window, "Spread")->text(),
                 QStringLiteral("Разброс после установления: 1 (от 299 до 300)."));
        QCOMPARE(plot->run().size(), std::size_t(DefaultModelUpdates));
        QCOMPARE(plot->run().front().X, 100);
        QCOMPARE(plot->run().back().X, 600);
    }

    // Blinking updates are shaded; with blinking off only the key shows the shade.
    void blinkingIsShaded()
    {
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* plot = findNamed<TDisplayModelPlot>(form->DisplayModelWindow(), "Plot");
        QVERIFY(QTest::qWaitForWindowExposed(plot->window()));
        const int key = ShadedPixels(plot); // the box of the key above the picture
        QVERIFY(key < plot->width() * plot->height() / 100);

        ClickOnPage(form, "CheckBox1");
        findNamed<QWidget>(form, "SpinEdit6")->setFocus();
        QTest::keyClick(findNamed<QWidget>(form, "SpinEdit6"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(findNamed<QWidget>(form, "SpinEdit6"), QStringLiteral("300"));
        const auto blinking = std::count_if(plot->run().begin(), plot->run().end(),
                                            [](const TModelUpdate& u) { return u.Blinking; });
        QCOMPARE(blinking, qsizetype(plot->run().size()) - 5); // every update after the step
        QVERIFY(ShadedPixels(plot) > key + plot->width() * plot->height() / 4);
    }
};

QTEST_MAIN(TestDisplayModel)
#include "tst_display_model.moc"
