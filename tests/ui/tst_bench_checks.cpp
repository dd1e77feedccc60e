// What a builder gets told before a wrong or dangerous meter: the preset's notes on the first
// tab, a calibration that looks like a slip asked about, a calibration not replaced unasked, a
// blink range upside down asked about before a hex file, the over-range blink offered by the
// divider dialog, and a saved text that would replace a file.

#include "AppSetup.h"
#include "CellPanel.h"
#include "DisplayFormula.h"
#include "DividerDialog.h"
#include "Language.h"
#include "MainWindowTest.h"
#include "Memo.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Danger = QStringLiteral("Выше 60 В опасно для жизни: изолируйте вход и всю схему от касания!");
const QString Split = QStringLiteral("R1 разделите на части: «Подобрать резисторы…»");
const QString Slip = QStringLiteral("Показания различаются в 9,9 раза: проверьте запятую\n"
                                    "Подстройка R3 объясняет расхождение не больше чем на 22 %.\n"
                                    "Всё равно применить?");

} // namespace

class TestBenchChecks : public TMainWindowTest
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        CloseWindow();
        UseLanguage(TLanguage::Russian);
    }

    // "=" keeps its caption and note; what they leave unsaid stands beside them while the
    // preset's formula does.
    void presetSaysWhatItsCaptionDoesNot_data()
    {
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("under");  // what the line under the formula ends with
        QTest::addColumn<QString>("danger"); // on the schematic
        QTest::addColumn<QString>("split");
        const QString scale100 = QStringLiteral("Полная шкала больше 999: на индикаторе только три цифры!");
        QTest::newRow("50 V") << "50"
                              << "шаг 0,5." << QString() << QString();
        QTest::newRow("100 V") << "100" << scale100 << Danger << QString();
        QTest::newRow("300 V") << "300" << scale100 << Danger << Split;
        QTest::newRow("3 V")
            << "3"
            << "До 5 В делитель не нужен: подайте вход на АЦП через резистор 1 кОм (вместо R1), без R2 и R3"
            << QString() << QString();
        QTest::newRow("-50 V")
            << "-50"
            << "Отрицательное напряжение вход не примет: номиналы R1, R2, R3 ничего не значат" << QString()
            << QString();
    }
    void presetSaysWhatItsCaptionDoesNot()
    {
        QFETCH(QString, volts);
        QFETCH(QString, under);
        QFETCH(QString, danger);
        QFETCH(QString, split);
        findNamed<QLineEdit>(form, "Edit1")->setText(volts);
        click("Button2");
        QCOMPARE(findNamed<QLabel>(form, "Label18")->text(),
                 QStringLiteral("Даны приблизительные номиналы!"));
        QVERIFY2(scale()->text().endsWith(under), qPrintable(scale()->text()));
        QCOMPARE(shownText("TouchDangerLabel"), danger);
        QCOMPARE(shownText("SplitR1Label"), split);
        QCOMPARE(placesCovered(), QStringList());

        // A formula of the user's own is no longer the preset's.
        type("SpinEdit3", "1");
        QVERIFY(!scale()->text().contains(QStringLiteral("ничего не значат")));
        QVERIFY(!scale()->text().contains(QStringLiteral("делитель не нужен")));
        QCOMPARE(shownText("TouchDangerLabel"), QString());
        QCOMPARE(shownText("SplitR1Label"), QString());
    }

    // The longer English still fits the schematic's free corners.
    void presetNotesFitInEnglish()
    {
        CloseWindow();
        UseLanguage(TLanguage::English);
        OpenWindow();
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("300"));
        click("Button2");
        QVERIFY(!shownText("TouchDangerLabel").isEmpty());
        QVERIFY(!shownText("SplitR1Label").isEmpty());
        QCOMPARE(placesCovered(), QStringList());
    }

    // 297 typed for 29,7: the question first; "Нет" changes nothing, "Да" applies it.
    void aCalibrationBeyondTheTrimmerAsks()
    {
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("30"));
        click("Button2");
        const QString block = memo();
        type("ShownEdit", "297");
        type("TrueEdit", "30");
        click("CalibrateButton");
        QCOMPARE(dialogs.questions, QStringList{Slip});
        QCOMPARE(formula(), QStringLiteral("10 34 0"));
        QCOMPARE(memo(), block);
        QVERIFY(findNamed<QLabel>(form, "CalibrationResultLabel")->text().isEmpty());

        dialogs.nextAnswer = true;
        click("CalibrateButton");
        QCOMPARE(formula(), QStringLiteral("29 976 0"));

        // Within R3's reach nothing is asked.
        dialogs.clear();
        click("Button2");
        type("ShownEdit", "297");
        type("TrueEdit", "300");
        click("CalibrateButton");
        QCOMPARE(dialogs.questions, QStringList());
        QVERIFY(formula() != QStringLiteral("10 34 0"));
    }

    // The display's formula over a calibrated one, from the dialog or the link under the formula,
    // replaces it only on "Да"; over the preset's it asks nothing.
    void aCalibrationIsNotUndoneUnasked()
    {
        findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("300"));
        click("Button2");
        const TFormula display = DisplayFormula(300).Formula;
        form->TakeFormula(display);
        QCOMPARE(dialogs.questions, QStringList());
        click("Button2");
        type("ShownEdit", "3100");
        type("TrueEdit", "3000");
        click("CalibrateButton");
        const QString calibrated = formula();
        QVERIFY(calibrated != QStringLiteral("10 3 0"));

        click("DesignDividerButton");
        TDividerDialog* dialog = form->DividerDialog();
        QTest::mouseClick(findNamed<QPushButton>(dialog, "TakeFormulaButton"), Qt::LeftButton);
        QCOMPARE(dialogs.questions,
                 QStringList{QStringLiteral("A, B и C в полях даны калибровкой по показаниям. Заменить их "
                                            "формулой индикатора? Калибровка будет потеряна.")});
        QCOMPARE(formula(), calibrated);
        // The link under the formula offers the same and asks the same.
        auto* link = findNamed<QLabel>(form, "DisplayFormulaLink");
        QVERIFY(link->isVisible());
        emit link->linkActivated(QStringLiteral("display"));
        QCOMPARE(dialogs.questions.size(), 2);
        QCOMPARE(dialogs.questions[1], dialogs.questions[0]);
        QCOMPARE(formula(), calibrated);
        dialogs.nextAnswer = true;
        QTest::mouseClick(findNamed<QPushButton>(dialog, "TakeFormulaButton"), Qt::LeftButton);
        QCOMPARE(formula(), QStringLiteral("%1 %2 %3").arg(display.Multiplier).arg(display.Divisor).arg(0));
        dialog->close();
    }

    // An upside-down blink range blinks at every value: asked about as B = 0 is, before any file.
    void aBlinkRangeUpsideDownAsksBeforeAHexFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("EEPROM") << "SaveEepromButton";
        QTest::newRow("firmware") << "PatchFirmwareButton";
    }
    void aBlinkRangeUpsideDownAsksBeforeAHexFile()
    {
        QFETCH(QString, button);
        click("Button2");
        click("CheckBox1");
        type("SpinEdit5", "500");
        type("SpinEdit6", "100");
        click(button);
        QCOMPARE(dialogs.questions,
                 QStringList{QStringLiteral("Нижняя граница мигания 500 выше верхней 100: индикатор будет "
                                            "мигать всегда!\nПрошивка не сможет правильно работать с таким "
                                            "блоком. Всё равно записать?")});
        QCOMPARE(dialogs.saveRequestsMade.size() + dialogs.openRequestsMade.size(), 0);
        // Equal bounds leave one value steady: nothing to ask.
        dialogs.clear();
        type("SpinEdit6", "500");
        click(button);
        QCOMPARE(dialogs.questions, QStringList());
        QCOMPARE(dialogs.saveRequestsMade.size() + dialogs.openRequestsMade.size(), 1);
    }

    // Above full scale the display shows its top count as if the input stood there; the dialog
    // offers the blink's high bound just below it, so that the top count blinks.
    void theDividerDialogOffersTheOverRangeBlink_data()
    {
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("top");
        QTest::newRow("300 V") << "300"
                               << "300";
        QTest::newRow("50 V") << "50"
                              << "50,0";
    }
    void theDividerDialogOffersTheOverRangeBlink()
    {
        QFETCH(QString, volts);
        QFETCH(QString, top);
        findNamed<QLineEdit>(form, "Edit1")->setText(volts);
        click("Button2");
        click("DesignDividerButton");
        TDividerDialog* dialog = form->DividerDialog();
        auto* box = findNamed<QCheckBox>(dialog, "OverRangeBlinkBox");
        QCOMPARE(box->text(), QStringLiteral("и мигание на %1: выше шкалы").arg(top));
        QVERIFY(!box->isChecked());
        auto* take = findNamed<QPushButton>(dialog, "TakeFormulaButton");
        QTest::mouseClick(take, Qt::LeftButton);
        QVERIFY(!findNamed<QCheckBox>(form, "CheckBox1")->isChecked());
        QCOMPARE(spin("SpinEdit6")->value(), 999);

        box->setChecked(true);
        QTest::mouseClick(take, Qt::LeftButton);
        const int high = DisplayFormula(volts.toInt()).FullScale - 1;
        QVERIFY(findNamed<QCheckBox>(form, "CheckBox1")->isChecked());
        QVERIFY(spin("SpinEdit5")->isEnabled() && spin("SpinEdit6")->isEnabled());
        QCOMPARE(spin("SpinEdit5")->value(), 0);
        QCOMPARE(spin("SpinEdit6")->value(), high);
        // Calculated with it: cells 10 and 11 hold the high bound.
        QCOMPARE(panel(11)->text() + panel(12)->text(),
                 QStringLiteral("%1").arg(high, 4, 16, QLatin1Char('0')).toUpper());
        dialog->close();
    }

private:
    QLabel* scale() const { return findNamed<QLabel>(form, "ScaleLabel"); }
    QString shownText(const char* name) const
    {
        auto* label = findNamed<QLabel>(form, name);
        return label->isVisible() ? label->text() : QString();
    }
    // The notes on the schematic inside it, clear of its caption, note and drawing's output text;
    // the line under the formula clear of the divider's button.
    QStringList placesCovered() const
    {
        QStringList covered;
        const QRect picture = findNamed<QWidget>(form, "Image1")->geometry();
        const QRect button = findNamed<QWidget>(form, "DesignDividerButton")->geometry();
        for (const char* name : {"TouchDangerLabel", "SplitR1Label"}) {
            auto* label = findNamed<QLabel>(form, name);
            if (!label->isVisible())
                continue;
            if (label->height() < label->heightForWidth(label->width()))
                covered << QStringLiteral("%1 cut").arg(name);
            if (!picture.contains(label->geometry()))
                covered << QStringLiteral("%1 off the picture").arg(name);
            for (const char* other : {"Label6", "Label18"})
                if (label->geometry().intersects(findNamed<QWidget>(form, other)->geometry()))
                    covered << QStringLiteral("%1 over %2").arg(name, other);
        }
        // "Выход на МК" starts 71 pixels down the picture.
        if (auto* danger = findNamed<QLabel>(form, "TouchDangerLabel");
            danger->isVisible() && danger->geometry().bottom() >= picture.top() + 71)
            covered << QStringLiteral("TouchDangerLabel over the output's text");
        if (scale()->geometry().intersects(button))
            covered << QStringLiteral("ScaleLabel over DesignDividerButton");
        return covered;
    }
    QString formula() const
    {
        return QStringLiteral("%1 %2 %3")
            .arg(spin("SpinEdit1")->value())
            .arg(spin("SpinEdit2")->value())
            .arg(spin("SpinEdit3")->value());
    }
};

QTEST_MAIN(TestBenchChecks)
#include "tst_bench_checks.moc"
