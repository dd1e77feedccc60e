// Saves the pictures of the windows that docs/ shows: the main window after "=" (the README's),
// the "Скачать" tab, the divider dialog for 300 V, 1000 V and 6 V and its parts list, the save
// dialog over a folder of sample files, a message box, the "INT"/"HEX" pair four times enlarged,
// a calibration applied with B then typed as 0, the panels greyed as stale, the question before a
// block with B = 0 is written, the question before a calibration 9,9 times off, the "Скачать"
// tab after its EEPROM file was written, and
// "Как будет показывать" for the worked example: a large step, the small step with K 0,100 and
// with K 0,500, and firmware 4; then the worked example, its divider dialog and model in a dark
// palette (dark*.png), and in English with its About box (en-*.png). With "200" after the folder:
// the worked example and its divider dialog at 200 % (scale200*.png).
// Run through `make screenshot`, which starts it under Xvfb.
#include "About.h"
#include "AppDialogs.h"
#include "AppSetup.h"
#include "BlockReader.h"
#include "CalibrationCheck.h"
#include "DarkPalette.h"
#include "DisplayModelWindow.h"
#include "DividerDialog.h"
#include "FileDialog.h"
#include "ModelSignal.h"
#include "PatchPreviewDialog.h"
#include "PicImage.h"
#include "Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <utility>

namespace {

bool SaveShot(QWidget* w, const QString& path)
{
    QApplication::processEvents();
    return w->grab().save(path);
}

// A dialog shown without a modal loop, so it can be pictured and closed.
bool SaveDialogShot(QWidget* dialog, const QString& path)
{
    dialog->show();
    const bool ok = QTest::qWaitForWindowExposed(dialog) && SaveShot(dialog, path);
    dialog->close();
    return ok;
}

bool WriteSample(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(size, '0')) == size;
}

// Answers the one save dialog with a fixed name; nothing else is asked while it stands in.
class TAnsweringDialogs final : public TAppDialogs
{
public:
    explicit TAnsweringDialogs(QString saveAs) : m_saveAs(std::move(saveAs)) { SetAppDialogs(this); }
    ~TAnsweringDialogs() override { SetAppDialogs(nullptr); }
    TAnsweringDialogs(const TAnsweringDialogs&) = delete;
    TAnsweringDialogs& operator=(const TAnsweringDialogs&) = delete;

    void ShowMessage(const QString&) override {}
    void ShowError(const QString&) override {}
    QString AskSaveFileName(QWidget*, const TFileRequest&) override { return m_saveAs; }
    QString AskOpenFileName(QWidget*, const TFileRequest&) override { return {}; }
    bool AskYesNo(QWidget*, const QString&) override { return false; }
    void OpenUrl(const QString&) override {}
    void ShowDialog(QDialog& dialog) override { dialog.show(); }
    bool AskDialog(QDialog&) override { return false; }

private:
    QString m_saveAs;
};

// The worked example in a fresh window, its divider dialog for 300 V and, when asked, its model:
// `prefix`.png, `prefix`-divider.png and `prefix`-model.png.
bool SaveWorkedExample(const QString& prefix, bool withModel)
{
    const auto named = [&](const char* name) {
        return prefix + QLatin1String(name) + QStringLiteral(".png");
    };
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    bool ok = SaveShot(&form, named(""));
    form.DividerDialog()->SetVoltage(300);
    ok = SaveDialogShot(form.DividerDialog(), named("-divider")) && ok;
    if (!withModel)
        return ok;
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("DisplayModelButton")), Qt::LeftButton);
    TDisplayModelWindow* model = form.DisplayModelWindow();
    model->resize(model->sizeHint());
    ok = QTest::qWaitForWindowExposed(model) && SaveShot(model, named("-model")) && ok;
    model->close();
    return ok;
}

// The worked example in English, with its About box, its divider dialog for 300 V and its model:
// en-main.png, en-about.png, en-divider.png and en-model.png. Russian again afterwards.
bool SaveEnglish(const QString& dir)
{
    UseLanguage(TLanguage::English);
    TAnsweringDialogs quiet({}); // a refusal is seen in the picture, never waited for
    const auto named = [&](const char* name) {
        return dir + QStringLiteral("/en-%1.png").arg(QLatin1String(name));
    };
    bool ok = false;
    {
        TForm1 form;
        form.show();
        ok = QTest::qWaitForWindowExposed(&form);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        ok = ok && SaveShot(&form, named("main"));
        ok = SaveDialogShot(form.AboutBox(), named("about")) && ok;
        form.DividerDialog()->SetVoltage(300);
        ok = SaveDialogShot(form.DividerDialog(), named("divider")) && ok;
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("DisplayModelButton")), Qt::LeftButton);
        TDisplayModelWindow* model = form.DisplayModelWindow();
        model->resize(model->sizeHint());
        ok = QTest::qWaitForWindowExposed(model) && SaveShot(model, named("model")) && ok;
        model->close();
    }
    UseLanguage(TLanguage::Russian);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // The file dialog would take its widths from the user's settings and leave its own there.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const bool doubled = argc > 2 && qstrcmp(argv[2], "200") == 0;
    if (doubled)
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    PrepareApplication();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const auto in = [&](const char* name) { return dir + QLatin1Char('/') + QLatin1String(name); };
    if (doubled)
        return SaveWorkedExample(in("scale200"), false) ? 0 : 1;
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    bool ok = SaveShot(&form, in("screenshot.png"));

    // The base buttons share a row; the enlargement shows the gap between "INT" and the circle.
    const QRect pair = QRect(436, 418, 114, 25);
    ok = form.grab(pair).scaled(pair.size() * 4).save(in("inthex.png")) && ok;

    pages->setCurrentIndex(3);
    ok = SaveShot(&form, in("tab4.png")) && ok;
    pages->setCurrentIndex(0);
    // The divider dialog as "Подобрать резисторы…" opens it for 300 V, for 1000 V, its longest
    // report, and for 6 V.
    form.DividerDialog()->SetVoltage(300);
    ok = SaveDialogShot(form.DividerDialog(), in("divider.png")) && ok;
    form.DividerDialog()->SetVoltage(1000);
    ok = SaveDialogShot(form.DividerDialog(), in("divider-1000.png")) && ok;
    form.DividerDialog()->SetVoltage(6);
    ok = SaveDialogShot(form.DividerDialog(), in("divider-6.png")) && ok;
    // The parts list's page, for 300 V.
    auto* reportPages = form.DividerDialog()->findChild<QTabWidget*>(QStringLiteral("ReportPages"));
    form.DividerDialog()->SetVoltage(300);
    reportPages->setCurrentIndex(1);
    ok = SaveDialogShot(form.DividerDialog(), in("divider-parts.png")) && ok;
    reportPages->setCurrentIndex(0);
    // "=" at 300 V overflows the display: the line under the formula offers the display's own.
    auto* edit1 = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit1->setText(QStringLiteral("300"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    ok = SaveShot(&form, in("display-formula-offer.png")) && ok;
    edit1->setText(QStringLiteral("50"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);

    ok =
        SaveDialogShot(
            BuildMessageBox(bkMessage, QStringLiteral("Слишком большое значение\n\rнапряжения"), &form).get(),
            in("message.png")) &&
        ok;

    // The meter showed 49,3 where 50,0 is right; afterwards B typed as 0 makes the scale line warn.
    const auto type = [&](const char* name, const QString& text) {
        auto* field = form.findChild<QWidget*>(QLatin1String(name));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    type("ShownEdit", QStringLiteral("493"));
    type("TrueEdit", QStringLiteral("500"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("CalibrateButton")), Qt::LeftButton);
    type("SpinEdit2", QStringLiteral("0"));
    ok = SaveShot(&form, in("calibration.png")) && ok;

    // The panels once K is changed after "=", before "Рассчитать": greyed, with the line saying so;
    // and the question before a block with B = 0 goes into a hex file.
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    pages->setCurrentIndex(2);
    auto* k = form.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    k->setFocus();
    k->setCursorPosition(0);
    QTest::keyClicks(k, QStringLiteral("0,200"));
    ok = SaveShot(&form, in("stale.png")) && ok;
    type("MaskEdit1", QStringLiteral("0,100")); // the model's pictures are of the worked example's K
    pages->setCurrentIndex(0);
    ok = SaveDialogShot(
             BuildMessageBox(bkQuestion,
                             QStringLiteral("B = 0: прошивка будет делить на ноль!\nПрошивка не сможет "
                                            "правильно работать с таким блоком. Всё равно записать?"),
                             &form)
                 .get(),
             in("question.png")) &&
         ok;
    // 297 typed for 29,7 on the 30 V preset: the question before the calibration is applied.
    const TFormula preset30{10, 34, 0};
    ok = SaveDialogShot(BuildMessageBox(bkQuestion,
                                        QString::fromStdString(CalibrationSlip(
                                            preset30, Calibrate(preset30, {297, 30}).Value())) +
                                            QStringLiteral("\nВсё равно применить?"),
                                        &form)
                            .get(),
                        in("calibration-question.png")) &&
         ok;

    // The worked example again in "Как будет показывать": a large step from X 200 to X 800 with a
    // noise of +-3, the small step it opens with, K 0,100 against K 0,500 on the small step without
    // noise, and firmware 4 chosen by its update period. The dark palette comes with the others.
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    pages->setCurrentIndex(2);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("DisplayModelButton")), Qt::LeftButton);
    TDisplayModelWindow* model = form.DisplayModelWindow();
    auto* signal = model->findChild<QComboBox*>(QStringLiteral("Signal"));
    auto* noise = model->findChild<QSpinBox*>(QStringLiteral("Noise"));
    const auto choose = [&](TSignalKind kind) { signal->setCurrentIndex(signal->findData(int(kind))); };
    ok = QTest::qWaitForWindowExposed(model) && ok;
    ok = SaveShot(model, in("model-small-step.png")) && ok;
    choose(skLargeStep);
    ok = SaveShot(model, in("model.png")) && ok;
    choose(skSmallStep);
    noise->setValue(0);
    ok = SaveShot(model, in("model-k100.png")) && ok;
    type("MaskEdit1", QStringLiteral("0,500"));
    ok = SaveShot(model, in("model-k500.png")) && ok;
    type("MaskEdit1", QStringLiteral("0,100"));
    noise->setValue(3);
    type("SpinEdit4", QStringLiteral("1000"));
    ok = SaveShot(model, in("model-fw4.png")) && ok;
    type("SpinEdit4", QStringLiteral("200"));
    model->close();
    pages->setCurrentIndex(0);

    QTemporaryDir samples;
    ok = samples.isValid() && QDir(samples.path()).mkdir(QStringLiteral("прошивки")) &&
         WriteSample(samples.filePath(QStringLiteral("результат.txt")), 19 * 1024 + 400) &&
         WriteSample(samples.filePath(QStringLiteral("voltmeter-v5.hex")), 1023 * 1024 + 1000) && ok;

    pages->setCurrentIndex(3);
    {
        TAnsweringDialogs answer(samples.filePath(QStringLiteral("voltmeter-params.hex")));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("SaveEepromButton")), Qt::LeftButton);
    }
    ok = SaveShot(&form, in("tab4-saved.png")) && ok;
    {
        // "Вставить в прошивку" before it writes: a firmware holding the worked example's block
        // given A 20, B 40.
        THexImage firmware;
        firmware.Put(0, std::vector<std::uint8_t>{0x85, 0x01, 0x01, 0x28});
        TParamBlock block = BlockFromText("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n"
                                          "00 64 02 EE 00 05 00 05");
        firmware = PatchFirmware(firmware, block);
        block.Cells[1] = 20;
        block.Cells[3] = 40;
        TPatchPreviewDialog preview(ComparePatch(firmware, PatchFirmware(firmware, block)),
                                    QString::fromStdString(ChipFindingText(ChipOfFirmware(firmware))),
                                    samples.filePath(QStringLiteral("voltmeter-params.hex")), &form);
        ok = SaveDialogShot(&preview, in("patch-preview.png")) && ok;
    }
    pages->setCurrentIndex(0);
    TFileRequest request;
    request.proposedPath = samples.filePath(QStringLiteral("результат.txt"));
    const auto dialog = BuildFileDialog(&form, request, fdSave);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ok = view && QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 4; }) && ok;
    ok = SaveDialogShot(dialog.get(), in("savedialog.png")) && ok;

    ok = SaveEnglish(dir) && ok;

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
    ok = SaveWorkedExample(in("dark"), true) && ok;
    return ok ? 0 : 1;
}
