// "Как будет показывать": opened from the rounding tab, it follows the main window's fields.

#include "Assets.h"
#include "ClickOnPage.h"
#include "DarkPalette.h"
#include "DisplayModelPlot.h"
#include "DisplayModelWindow.h"
#include "MainWindowTest.h"
#include "MaskEdit.h"
#include "ModelSignal.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The default signal is the small step, 780 to 800 with a noise of 3: K shows there.
const QString WorkedSettle = QStringLiteral("Установление без шума: 17 обновлений (3400 циклов) до 400; "
                                            "без скругления — 1 обновление (200 циклов).");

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

// Finds the entry by the kind stored with it, so the order of the list may change. A kind that is
// not in the list would leave the box with no selection.
void ChooseSignal(QWidget* window, TSignalKind kind)
{
    auto* signal = findNamed<QComboBox>(window, "Signal");
    signal->setCurrentIndex(signal->findData(int(kind)));
}

} // namespace

// Opens the model window from the main window, changes a field in either and checks the model's
// texts, its plot and the stored run of updates. The preset button is mostly clicked first, since
// with the initial B = 0 the window shows a refusal instead of a plot. With the preset slope of
// 1/2, X from 780 to 800 means a display from 390 to 400, which is where the 400 in the texts
// comes from. The later slots deal with drawing, placement beside the main window and what is
// remembered between runs.
class TestDisplayModel : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void builtOnFirstUseShownThroughTheSeam()
    {
        // Nothing is built in advance; the first click has to create the window.
        QVERIFY(!form->findChild<TDisplayModelWindow*>());
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->findChild<TDisplayModelWindow*>();
        QVERIFY(window);
        // The showing is recorded by dialogs, which lets the test tell a second showing from a
        // second window.
        QCOMPARE(dialogs.shownWindows, QList<QWidget*>{window});
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Как будет показывать"));
        // It is a child of the form yet a window of its own, so the form owns it without enclosing
        // it.
        QVERIFY(window->isWindow());
        QVERIFY(!window->isModal());
        QCOMPARE(window->font(), WindowFont());

        // It blocks nothing: the main window still takes typing, and the same window comes back.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        ClickOnPage(form, "Button2");
        QCOMPARE(findNamed<QLabel>(window, "Settle")->text(), WorkedSettle);
        ClickOnPage(form, "DisplayModelButton");
        // One window after two clicks, but two entries in the record of showings: the second click
        // shows the first window again.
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
        // The preset comes first so that the plot is visible before the bad value is set; the slot
        // is about the change from picture to refusal in an open window.
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        auto* plot = findNamed<TDisplayModelPlot>(window, "Plot");
        auto* refusal = findNamed<QLabel>(window, "Refusal");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(plot->isVisible());

        // The row names either a spin field or a mask field. Values are set directly here, as a
        // mask text with a blank inside it is easier to give whole than to type.
        QWidget* edit = findNamed<QWidget>(form, field.toLatin1().constData());
        if (auto* spin = qobject_cast<TSpinEdit*>(edit))
            spin->setValue(value.toInt());
        else
            qobject_cast<TMaskEdit*>(edit)->SetMaskedText(value);
        // isVisible() is true only in a window that is shown, hence the wait above.
        QVERIFY(refusal->isVisible());
        QVERIFY(!plot->isVisible());
        QTEST(refusal->text(), "refusal");
        // Summaries left from the previous values would describe a picture that is no longer
        // there.
        QCOMPARE(findNamed<QLabel>(window, "Settle")->text(), QString());
        QCOMPARE(findNamed<QLabel>(window, "Spread")->text(), QString());
    }

    // The model window stays open while the main window is typed into, and nothing is clicked to
    // refresh it. Each check differs from the one before by a single setting, so a wrong text
    // points at the field that was not followed.
    void followsTheFieldsAsTheUserTypes()
    {
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        auto* settle = findNamed<QLabel>(window, "Settle");
        QCOMPARE(settle->text(), WorkedSettle);
        // The large step runs from X = 200 to 800, so the display goes from 100 to 400: 25 updates
        // of 200 cycles are 5000.
        ChooseSignal(window, skLargeStep);
        QCOMPARE(
            settle->text(),
            QStringLiteral("Установление без шума: 25 обновлений (5000 циклов) до 400; без скругления — 1 "
                           "обновление (200 циклов)."));

        form->activateWindow();
        // Keystrokes need the main window to be active, and the model window was opened last.
        QVERIFY(QTest::qWaitForWindowActive(form));
        ClickOnPage(form, "MaskEdit1");
        auto* k = findNamed<QWidget>(form, "MaskEdit1");
        QTest::keyClick(k, Qt::Key_Home);
        // Typing overwrites the mask from its start and passes over the comma, so 0,100 becomes
        // 0,500.
        QTest::keyClicks(k, QStringLiteral("05"));
        QCOMPARE(settle->text(),
                 QStringLiteral("Установление без шума: 7 обновлений (1400 циклов) до 400; без "
                                "скругления — 1 обновление (200 циклов)."));

        // The update period counts the cycles; switching the large jumps off slows the settling.
        ClickOnPage(form, "SpinEdit4");
        // Selects the old period so that the digits replace it.
        QTest::keyClick(findNamed<QWidget>(form, "SpinEdit4"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(findNamed<QWidget>(form, "SpinEdit4"), QStringLiteral("20"));
        // Still 7 updates, as K has not changed, but of 20 cycles: 7 * 20 = 140. The part without
        // rounding shrinks likewise, from 200 to 20.
        QCOMPARE(settle->text(),
                 QStringLiteral("Установление без шума: 7 обновлений (140 циклов) до 400; без "
                                "скругления — 1 обновление (20 циклов)."));
        ClickOnPage(form, "CheckBox3");
        QCOMPARE(settle->text(),
                 QStringLiteral("Установление без шума: 10 обновлений (200 циклов) до 400; без "
                                "скругления — 1 обновление (20 циклов)."));
    }

    // The summaries say what the plot shows: without noise K 0,100 sits on 399 for eleven updates
    // and K 0,500 for two; with the noise, K is told by the share of updates on 400.
    void summariesTellKApart_data()
    {
        // The noise goes in as a number, K as the keys typed into its mask: "0100" is 0,100.
        QTest::addColumn<int>("noise");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("settle");
        QTest::addColumn<QString>("spread");
        const QString plain = QStringLiteral("; без скругления — 1 обновление (200 циклов).");
        // In these rows the updates to settle and the updates counted afterwards add up to 76: 17
        // and 59, 4 and 72, 2 and 74, or 1 and 75 without rounding. The update that reaches the
        // value is in both counts.
        QTest::newRow("K 0,100 without noise")
            << 0 << "0100" << QStringLiteral("Установление: 17 обновлений (3400 циклов) до 400") + plain
            << QStringLiteral(
                   "После установления: 100 % обновлений на 400 (59 из 59), разброс 0; без скругления — "
                   "100 % обновлений на 400 (75 из 75), разброс 0.");
        QTest::newRow("K 0,500 without noise")
            << 0 << "0500" << QStringLiteral("Установление: 4 обновления (800 циклов) до 400") + plain
            << QStringLiteral(
                   "После установления: 100 % обновлений на 400 (72 из 72), разброс 0; без скругления — "
                   "100 % обновлений на 400 (75 из 75), разброс 0.");
        // The noise is the same with and without rounding, so this half does not depend on K: 21
        // of 75 is 28 %, and 398 to 401 is a spread of 3.
        const QString noisyPlain = QStringLiteral(
            "; без скругления — 28 % обновлений на 400 (21 из 75), разброс 3 (от 398 до 401).");
        // 45 of 59 is 76 %. The settling text is the one without noise, which the words "без шума"
        // say.
        QTest::newRow("K 0,100 with noise")
            << 3 << "0100" << WorkedSettle
            << QStringLiteral(
                   "После установления: 76 % обновлений на 400 (45 из 59), разброс 1 (от 399 до 400)") +
                   noisyPlain;
        QTest::newRow("K 0,500 with noise")
            << 3 << "0500"
            << QStringLiteral("Установление без шума: 4 обновления (800 циклов) до 400") + plain
            << QStringLiteral(
                   "После установления: 57 % обновлений на 400 (41 из 72), разброс 3 (от 398 до 401)") +
                   noisyPlain;
        // Even K 1,000 takes 2 updates against 1 without rounding, so 74 are counted rather than
        // 75; the share still rounds to 28 %.
        QTest::newRow("K 1,000 with noise")
            << 3 << "1000"
            << QStringLiteral("Установление без шума: 2 обновления (400 циклов) до 400") + plain
            << QStringLiteral(
                   "После установления: 28 % обновлений на 400 (21 из 74), разброс 3 (от 398 до 401)") +
                   noisyPlain;
    }
    // K is typed before the window is opened, so this also checks that the window starts from the
    // fields as they stand. The signal is left at its default, the small step.
    void summariesTellKApart()
    {
        QFETCH(int, noise);
        QFETCH(QString, k);
        ClickOnPage(form, "Button2");
        type("MaskEdit1", k);
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        findNamed<QSpinBox>(window, "Noise")->setValue(noise);
        QTEST(findNamed<QLabel>(window, "Settle")->text(), "settle");
        QTEST(findNamed<QLabel>(window, "Spread")->text(), "spread");
    }

    void ownFieldsSetTheSignal()
    {
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        auto* plot = findNamed<TDisplayModelPlot>(window, "Plot");
        // Chosen first because the small step makes no use of the start field.
        ChooseSignal(window, skLargeStep);
        findNamed<QSpinBox>(window, "Noise")->setValue(0);
        findNamed<QSpinBox>(window, "StartX")->setValue(100);
        findNamed<QSpinBox>(window, "EndX")->setValue(600);
        // X from 100 to 600 is a display from 50 to 300; 23 updates of 200 cycles are 4600.
        QCOMPARE(
            findNamed<QLabel>(window, "Settle")->text(),
            QStringLiteral("Установление: 23 обновления (4600 циклов) до 300; без скругления — 1 обновление "
                           "(200 циклов)."));
        // 76 - 23 leaves 53 updates to count; without noise they all stay on 300.
        QCOMPARE(findNamed<QLabel>(window, "Spread")->text(),
                 QStringLiteral(
                     "После установления: 100 % обновлений на 300 (53 из 53), разброс 0; без скругления "
                     "— 100 % обновлений на 300 (75 из 75), разброс 0."));
        QCOMPARE(plot->run().size(), std::size_t(DefaultModelUpdates));
        // The noise is 0, so the ends of the run are exactly the values in the two fields.
        QCOMPARE(plot->run().front().X, 100);
        QCOMPARE(plot->run().back().X, 600);
    }

    // Blinking updates are shaded; with blinking off only the key shows the shade.
    void blinkingIsShaded()
    {
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* plot = findNamed<TDisplayModelPlot>(form->DisplayModelWindow(), "Plot");
        ChooseSignal(form->DisplayModelWindow(), skLargeStep);
        // The limits below use the size of the plot, so the window has to be laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(plot->window()));
        const int key = ShadedPixels(plot); // the box of the key above the picture
        // With blinking off less than a hundredth of the picture may have the shade, so nothing
        // but the small key box is coloured.
        QVERIFY(key < plot->width() * plot->height() / 100);

        // The large step takes the display from 100 to 400, so a bound of 300 parts the updates
        // before the step from those after it.
        ClickOnPage(form, "CheckBox1");
        findNamed<QWidget>(form, "SpinEdit6")->setFocus();
        QTest::keyClick(findNamed<QWidget>(form, "SpinEdit6"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(findNamed<QWidget>(form, "SpinEdit6"), QStringLiteral("300"));
        const auto blinking = std::count_if(plot->run().begin(), plot->run().end(),
                                            [](const TModelUpdate& u) { return u.Blinking; });
        // The step comes after five updates. That the first one after it already blinks shows the
        // display passing 300 at once.
        QCOMPARE(blinking, qsizetype(plot->run().size()) - 5); // every update after the step
        // The count for the key is the base, and the growth has to be at least a quarter of the
        // picture: whole bands, not thin marks.
        QVERIFY(ShadedPixels(plot) > key + plot->width() * plot->height() / 4);
    }

    // The update period chooses the firmware when it is one of theirs; the user may choose
    // otherwise, and the choice holds until the period changes again.
    void firmwareFollowsTheUpdatePeriod()
    {
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        auto* four = findNamed<QRadioButton>(window, "Firmware4");
        auto* five = findNamed<QRadioButton>(window, "Firmware5");
        // One step of the script: a name for the failure text, what to do, and the firmware
        // expected afterwards.
        struct Step
        {
            const char* what;
            std::function<void()> act;
            TFirmware firmware;
        };
        // The steps build on each other, so their order is part of the test. The first does
        // nothing and checks the opening state. 500 belongs to neither firmware and leaves the
        // choice alone, while going back to 1000 is a change of period and overrules the user's 5.
        const Step steps[] = {
            {"the worked example: 200", [] {}, fw5},
            {"1000 chooses firmware 4", [&] { type("SpinEdit4", QStringLiteral("1000")); }, fw4},
            {"the user chooses 5", [&] { five->click(); }, fw5},
            {"typing K keeps the choice", [&] { type("MaskEdit1", QStringLiteral("0500")); }, fw5},
            {"another period keeps it too", [&] { type("SpinEdit4", QStringLiteral("500")); }, fw5},
            {"1000 again", [&] { type("SpinEdit4", QStringLiteral("1000")); }, fw4},
            {"200 chooses firmware 5", [&] { type("SpinEdit4", QStringLiteral("200")); }, fw5},
            {"the user chooses 4 on 200", [&] { four->click(); }, fw4},
        };
        for (const Step& step : steps) {
            step.act();
            QVERIFY2(window->Firmware() == step.firmware, step.what);
            // The buttons have to agree with the value the window reports, also when the period
            // made the choice.
            QCOMPARE(four->isChecked(), step.firmware == fw4);
        }
    }

    // Firmware 4 shows the formula's value each update; its window greys the rounding options
    // and says why, and has nothing without rounding to compare with.
    void firmware4GreysTheRounding_data()
    {
        QTest::addColumn<bool>("four");
        QTest::newRow("firmware 4") << true;
        QTest::newRow("firmware 5") << false;
    }
    void firmware4GreysTheRounding()
    {
        QFETCH(bool, four);
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        // Needed for the isVisible() check below, which is false for any widget in a window not
        // yet shown.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The button is clicked for firmware 5 too, although 200 cycles have already chosen it; a
        // click on the chosen one changes nothing.
        findNamed<QRadioButton>(window, four ? "Firmware4" : "Firmware5")->click();
        auto* plot = findNamed<TDisplayModelPlot>(window, "Plot");

        QCOMPARE(findNamed<QGroupBox>(window, "Options")->isEnabled(), !four);
        // The option texts are the same in both rows: greyed options still show the values of the
        // fields.
        QCOMPARE(findNamed<QLabel>(window, "SmoothK")->text(), QStringLiteral("K: 0,100"));
        QCOMPARE(findNamed<QLabel>(window, "JumpK")->text(),
                 QStringLiteral("K больших перепадов: 0,750 при перепаде больше 5"));
        QCOMPARE(findNamed<QLabel>(window, "Step")->text(), QStringLiteral("шаг: 00,5"));
        auto* reason = findNamed<QLabel>(window, "OptionsReason");
        QCOMPARE(reason->isVisible(), four);
        // The text is there under either firmware; only its visibility changes.
        QCOMPARE(reason->text(),
                 QStringLiteral("Прошивка 4 (PIC16F676) не скругляет: ячейки 16–23 блока она не читает."));
        QVERIFY(findNamed<QLabel>(window, "Note")
                    ->text()
                    .startsWith(four ? QStringLiteral("Прошивка 4 показывает")
                                     : QStringLiteral("Толстая линия")));

        // True when the display shows the new value at once in every update. It is also true for
        // an empty run, so emptiness is checked separately.
        const auto equalsNew = [](const std::vector<TModelUpdate>& run) {
            return std::all_of(run.begin(), run.end(),
                               [](const TModelUpdate& u) { return u.Shown == u.New; });
        };
        // Has to be false for firmware 5: with K 0,100 the display lags behind the formula after
        // the step.
        QCOMPARE(equalsNew(plot->run()), four);
        QCOMPARE(plot->plain().empty(), four);
        // The run without rounding is what firmware 5 is compared with, so it has to follow the
        // formula exactly.
        if (!four)
            QVERIFY(equalsNew(plot->plain()));
        // One update of 200 cycles: choosing firmware 4 by its button leaves the period as it was.
        QCOMPARE(findNamed<QLabel>(window, "Settle")->text(),
                 four ? QStringLiteral("Установление без шума: 1 обновление (200 циклов) до 400.")
                      : WorkedSettle);
        QCOMPARE(findNamed<QLabel>(window, "Spread")->text().contains(QStringLiteral("без скругления")),
                 !four);
    }

    void signalsAndTheirFields_data()
    {
        // startUsed tells whether the start field takes part; first is the X the run should begin
        // with.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("startUsed");
        QTest::addColumn<int>("first");
        QTest::newRow("large step") << int(skLargeStep) << true << 200;
        QTest::newRow("small step") << int(skSmallStep) << false << 780;
        QTest::newRow("slow change") << int(skRamp) << true << 200;
        QTest::newRow("noise alone") << int(skNoise) << false << 800;
    }
    // All four signals end at 800. Where the start field is off, the run begins at a value of its
    // own: 780 for the small step, 800 for noise alone.
    void signalsAndTheirFields()
    {
        QFETCH(int, kind);
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        // With noise the first and last X would stray from the values of the row.
        findNamed<QSpinBox>(window, "Noise")->setValue(0);
        ChooseSignal(window, TSignalKind(kind));
        QTEST(findNamed<QSpinBox>(window, "StartX")->isEnabled(), "startUsed");
        const auto& run = findNamed<TDisplayModelPlot>(window, "Plot")->run();
        QTEST(run.front().X, "first");
        QCOMPARE(run.back().X, 800);
    }

    void noiseInWordsThatAgree_data()
    {
        QTest::addColumn<int>("noise");
        QTest::addColumn<QString>("word");
        // Russian takes three forms: one for 1, another for 2 to 4, a third for 5 and up. 12 ends
        // in 2 but takes the third, as 11 to 14 do, while 22 goes back to the second.
        QTest::newRow("1") << 1 << "отсчёт X";
        QTest::newRow("3") << 3 << "отсчёта X";
        QTest::newRow("5") << 5 << "отсчётов X";
        QTest::newRow("12") << 12 << "отсчётов X";
        QTest::newRow("22") << 22 << "отсчёта X";
    }
    // Button2 is not clicked, so the word has to be right even while the refusal for B = 0 is
    // showing.
    void noiseInWordsThatAgree()
    {
        QFETCH(int, noise);
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        findNamed<QSpinBox>(window, "Noise")->setValue(noise);
        QTEST(findNamed<QLabel>(window, "NoiseWord")->text(), "word");
    }

    // The picture is paper: the same pixels whatever the palette, with black ink on it.
    void plotKeepsItsColoursInADarkPalette()
    {
        ClickOnPage(form, "Button2");
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        auto* plot = findNamed<TDisplayModelPlot>(window, "Plot");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Taken before the palette changes, as the picture to compare with.
        const QImage light = plot->grab().toImage();
        // Set on the window, from where it passes down to the plot, which has to paint without
        // regard to it.
        window->setPalette(DarkPalette());
        QCOMPARE(plot->grab().toImage(), light);
        int ink = 0;
        // Looks for dark pixels in two columns near the left edge. Without this, two blank
        // pictures would be equal and the slot would pass.
        for (int y = 0; y < light.height(); ++y)
            ink += light.pixelColor(2, y).lightness() < 100 || light.pixelColor(10, y).lightness() < 100;
        QVERIFY(ink > 0); // the value labels on the left
        QCOMPARE(light.pixelColor(1, 1), QColor(Qt::white));
    }

    // Beside the main window at the width it asks for, else narrower, else with the main window
    // moved over; over it only where the screen cannot hold the two side by side.
    void placeBesideTheMainWindow_data()
    {
        // main is the main window's frame, frame the size wanted for the new one, available the
        // usable part of the screen. mainPlace counts only where mainMoves is true.
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("mainMoves");
        QTest::addColumn<QPoint>("mainPlace");
        const QRect wide(0, 0, 1920, 1040);
        const QSize frame(600, 700);
        // The main window ends at 100 + 560 = 660 and 660 + 600 = 1260 fits in 1920, so the full
        // width goes on the right.
        QTest::newRow("right") << QRect(100, 100, 560, 480) << frame << wide << QRect(660, 100, 600, 700)
                               << false << QPoint();
        // Only 1920 - 1860 = 60 is left on the right; on the left the frame starts at 1300 - 600 =
        // 700.
        QTest::newRow("no room right: left")
            << QRect(1300, 100, 560, 480) << frame << wide << QRect(700, 100, 600, 700) << false << QPoint();
        // 300 is free on the left and 1400 - 860 = 540 on the right. Neither holds 600, but 540 is
        // above the least width of 454, so the frame shrinks to it.
        QTest::newRow("narrower on the side with more room")
            << QRect(300, 50, 560, 480) << frame << QRect(0, 0, 1400, 900) << QRect(860, 50, 540, 700)
            << false << QPoint();
        // 300 on the left and 164 on the right are both under 454, but 1024 - 560 = 464 is enough
        // once the main window gives way. The left has more room, so the frame goes there and the
        // main window moves to 464.
        QTest::newRow("no room either side: the main window moves right")
            << QRect(300, 50, 560, 480) << frame << QRect(0, 0, 1024, 768) << QRect(0, 50, 464, 700) << true
            << QPoint(464, 50);
        // The mirror case: 100 on the left and 364 on the right, so the main window goes to 0 and
        // the frame starts at 560.
        QTest::newRow("no room either side: the main window moves left")
            << QRect(100, 50, 560, 480) << frame << QRect(0, 0, 1024, 768) << QRect(560, 50, 464, 700) << true
            << QPoint(0, 50);
        // 800 - 560 = 240 cannot hold 454, so an overlap is accepted and the main window stays.
        // The right has 140 free against 100, and the frame ends at the right edge: 800 - 600 =
        // 200.
        QTest::newRow("a screen too narrow for both: against the side with more room")
            << QRect(100, 60, 560, 480) << QSize(600, 500) << QRect(0, 0, 800, 600)
            << QRect(200, 60, 600, 500) << false << QPoint();
        // Starting at 400 a height of 700 would end below 1040, so the top goes up to 340.
        QTest::newRow("taller than the room below: raised")
            << QRect(100, 400, 560, 480) << frame << wide << QRect(660, 340, 600, 700) << false << QPoint();
        // The screen starts at x = 1920, so a calculation that assumes a left edge of 0 would fail
        // here.
        QTest::newRow("a second screen") << QRect(2000, 20, 560, 480) << frame << QRect(1920, 0, 1280, 1000)
                                         << QRect(2560, 20, 600, 700) << false << QPoint();
    }
    void placeBesideTheMainWindow()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(bool, mainMoves);
        // 454 is the least width the frame may be narrowed to.
        const TBesidePlace beside = PlaceBeside(main, frame, 454, available);
        QTEST(beside.Frame, "place");
        QCOMPARE(beside.MainFrame.has_value(), mainMoves);
        // Holds for every row, the overlapping one included: the frame never leaves the screen.
        QVERIFY(available.contains(beside.Frame));
        if (mainMoves) {
            QTEST(*beside.MainFrame, "mainPlace");
            const QRect moved(*beside.MainFrame, main.size());
            QVERIFY(available.contains(moved));
            QVERIFY(!moved.intersects(beside.Frame));
        } else if (available.width() >= main.width() + 454) {
            QVERIFY(!main.intersects(beside.Frame));
        }
    }

    // Opened before "=", with B = 0 and the refusal showing, it is already tall enough for the
    // plot; it cannot be made smaller than that, and it comes back where the user left it.
    void sizeAndPlaceRemembered()
    {
        ClickOnPage(form, "DisplayModelButton");
        auto* window = form->DisplayModelWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Kept by value, since the form it was asked from is deleted further down.
        const QRect available = form->screen()->availableGeometry();
        QVERIFY(available.contains(window->frameGeometry()));
        // The top lines up with the main window unless the frame would then leave the screen.
        // bottom() is the last row inside, hence the + 1. The check above also ensures that the
        // frame fits, without which the bounds of clamp would be the wrong way round.
        QCOMPARE(window->y(), std::clamp(form->y(), available.top(),
                                         available.bottom() + 1 - window->frameGeometry().height()));
        ClickOnPage(form, "Button2");
        auto* plot = findNamed<TDisplayModelPlot>(window, "Plot");
        QTRY_VERIFY(plot->isVisible());
        QVERIFY(plot->height() >= LeastPlotHeight);
        // Far below the minimum, so the window should stop at its least size and still leave the
        // plot its height.
        window->resize(100, 100);
        QTRY_VERIFY(plot->height() >= LeastPlotHeight);

        // A little over the minimum, so that a remembered size can be told from a window that fell
        // back to its smallest.
        const QSize size = window->minimumSize() + QSize(10, 10);
        const QPoint place = available.topLeft() + QPoint(20, 10);
        window->resize(size);
        window->move(place);
        // The window system may move the window later than the call, so the position is waited
        // for.
        QTRY_COMPARE(window->pos(), place);
        // The program ends with the window open and starts again, keeping the settings file.
        const auto restart = [&] {
            delete form;
            form = new TForm1;
            form->show();
            if (!QTest::qWaitForWindowActive(form))
                return false;
            ClickOnPage(form, "DisplayModelButton");
            window = form->DisplayModelWindow();
            return QTest::qWaitForWindowExposed(window);
        };
        QVERIFY(restart());
        QCOMPARE(window->size(), size);
        QCOMPARE(window->pos(), place);

        // A place off the main window's screen is not taken: it opens beside the main window.
        window->close();
        // The temporary object writes its change out when it is destroyed at the end of the
        // statement, before the restart. The place lies 100 pixels past the corner of the usable
        // area.
        QSettings(dialogs.SettingsPath(), QSettings::IniFormat)
            .setValue(QStringLiteral("DisplayModelWindow/place"), available.bottomRight() + QPoint(100, 100));
        QVERIFY(restart());
        // Only the place is turned down; the remembered size still counts.
        QCOMPARE(window->size(), size);
        const QSize margins = window->frameGeometry().size() - window->size();
        // The expected place comes from the same function as in the table above, given the real
        // frames. Its least width is that of a frame, so the borders are added to the window's own
        // minimum.
        QCOMPARE(window->pos(), PlaceBeside(form->frameGeometry(), window->frameGeometry().size(),
                                            window->minimumWidth() + margins.width(), available)
                                    .Frame.topLeft());
    }
};

QTEST_MAIN(TestDisplayModel)
#include "tst_display_model.moc"
