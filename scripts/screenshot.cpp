// Saves pictures of the windows: the main window at start, after "=" (the README's), each tab,
// the About box, the divider dialog for 300 V and 1000 V, the save dialog over a folder of sample files, a
// message box, an error report, the "INT"/"HEX" pair four times enlarged, a calibration applied
// with B then typed as 0, the "Скачать" tab after its EEPROM file was written, and
// "Как будет показывать" for the worked example, with K 0,100 and with K 0,500.
// Run through `make screenshot`, which starts it under Xvfb.
#include "About.h"
#include "AppDialogs.h"
#include "AppSetup.h"
#include "DisplayModelWindow.h"
#include "DividerDialog.h"
#include "FileDialog.h"
#include "Unit1.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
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
    void OpenUrl(const QString&) override {}
    void ShowDialog(QDialog&) override {}

private:
    QString m_saveAs;
};

} // namespace

int main(int argc, char* argv[])
{
    // The file dialog would take its widths from the user's settings and leave its own there.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    PrepareApplication();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const auto in = [&](const char* name) { return dir + QLatin1Char('/') + QLatin1String(name); };
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    bool ok = SaveShot(&form, in("start.png"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    ok = SaveShot(&form, in("screenshot.png")) && ok;

    // The base buttons share a row; the enlargement shows the gap between "INT" and the circle.
    const QRect pair = QRect(436, 418, 114, 25);
    ok = form.grab(pair).scaled(pair.size() * 4).save(in("inthex.png")) && ok;

    for (int i = 1; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        ok = SaveShot(&form, in("tab%1.png").arg(i + 1).toUtf8().constData()) && ok;
    }
    pages->setCurrentIndex(0);
    ok = SaveDialogShot(form.AboutBox(), in("about.png")) && ok;
    // The divider dialog as "Подобрать резисторы…" opens it for 300 V, and for 1000 V, its longest
    // report.
    form.DividerDialog()->SetVoltage(300);
    ok = SaveDialogShot(form.DividerDialog(), in("divider.png")) && ok;
    form.DividerDialog()->SetVoltage(1000);
    ok = SaveDialogShot(form.DividerDialog(), in("divider-1000.png")) && ok;

    ok =
        SaveDialogShot(
            BuildMessageBox(bkMessage, QStringLiteral("Слишком большое значение\n\rнапряжения"), &form).get(),
            in("message.png")) &&
        ok;
    ok = SaveDialogShot(BuildMessageBox(bkError, QStringLiteral("Division by zero."), &form).get(),
                        in("error.png")) &&
         ok;

    // The meter showed 49,3 where 50,0 is right; afterwards B typed as 0 makes the scale line warn.
    const auto type = [&](const char* name, const QString& text) {
        auto* field = form.findChild<QWidget*>(QLatin1String(name));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    type("Edit2", QStringLiteral("493"));
    type("Edit3", QStringLiteral("500"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button9")), Qt::LeftButton);
    type("SpinEdit2", QStringLiteral("0"));
    ok = SaveShot(&form, in("calibration.png")) && ok;

    // The worked example again, its display after a step from X 200 to X 800 with a noise of +-3.
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    pages->setCurrentIndex(2);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button11")), Qt::LeftButton);
    TDisplayModelWindow* model = form.DisplayModelWindow();
    model->resize(model->sizeHint());
    ok = QTest::qWaitForWindowExposed(model) && SaveShot(model, in("model.png")) && ok;
    type("MaskEdit1", QStringLiteral("0,500"));
    ok = SaveShot(model, in("model-k500.png")) && ok;
    model->close();
    pages->setCurrentIndex(0);

    QTemporaryDir samples;
    ok = samples.isValid() && QDir(samples.path()).mkdir(QStringLiteral("прошивки")) &&
         WriteSample(samples.filePath(QStringLiteral("результат.txt")), 19 * 1024 + 400) &&
         WriteSample(samples.filePath(QStringLiteral("voltmeter-v5.hex")), 1023 * 1024 + 1000) && ok;

    pages->setCurrentIndex(3);
    {
        TAnsweringDialogs answer(samples.filePath(QStringLiteral("voltmeter-params.hex")));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button6")), Qt::LeftButton);
    }
    ok = SaveShot(&form, in("tab4-saved.png")) && ok;
    pages->setCurrentIndex(0);
    TFileRequest request;
    request.proposedPath = samples.filePath(QStringLiteral("результат.txt"));
    const auto dialog = BuildFileDialog(&form, request, fdSave);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ok = view && QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 4; }) && ok;
    ok = SaveDialogShot(dialog.get(), in("savedialog.png")) && ok;
    return ok ? 0 : 1;
}
