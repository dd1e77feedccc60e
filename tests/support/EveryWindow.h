#pragma once

// Every window of the program, each opened over the main window as a user opens it and in the
// state that makes it largest, handed in turn to a check: the main window, the About box, the
// divider dialog at 1000 V (its longest report and warnings) and for a loaded block that gives no
// voltage, the model window on either firmware and refusing, a message box, an error report and
// the save and open dialogs, and the cells a patch changes.

#include "About.h"
#include "AppDialogs.h"
#include "DisplayModelWindow.h"
#include "DividerDialog.h"
#include "FileDialog.h"
#include "PatchPreviewDialog.h"
#include "PicImage.h"
#include "RecordingDialogs.h"
#include "Unit1.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using TWindowCheck = std::function<void(const QString& name, QWidget* window)>;

inline void ShowAndCheck(const QString& name, QWidget* window, const TWindowCheck& check)
{
    if (!window->isVisible())
        window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("%s not shown", qPrintable(name));
    QApplication::processEvents();
    check(name, window);
}

// `form` is shown; the dialogs go through `dialogs`, so nothing waits for a user.
inline void ForEveryWindow(TForm1* form, TRecordingDialogs& dialogs, const TWindowCheck& check)
{
    ShowAndCheck(QStringLiteral("main window"), form, check);

    TAboutBox* about = form->AboutBox();
    ShowAndCheck(QStringLiteral("About box"), about, check);
    about->close();

    findNamed<QLineEdit>(form, "Edit1")->setText(QStringLiteral("1000"));
    findNamed<QPushButton>(form, "DesignDividerButton")->click();
    TDividerDialog* divider = form->DividerDialog();
    for (const char* series : {"E12Button", "E24Button", "E96Button"}) {
        findNamed<QRadioButton>(divider, series)->click();
        ShowAndCheck(QStringLiteral("divider dialog, 1000 V, ") + QLatin1String(series), divider, check);
    }
    divider->SetLoadedFullScale({10, 0, 0});
    ShowAndCheck(QStringLiteral("divider dialog, a block with B = 0"), divider, check);
    divider->close();

    findNamed<QPushButton>(form, "DisplayModelButton")->click();
    TDisplayModelWindow* model = form->DisplayModelWindow();
    for (const char* firmware : {"Firmware4", "Firmware5"}) {
        findNamed<QRadioButton>(model, firmware)->click();
        ShowAndCheck(QStringLiteral("model window, ") + QLatin1String(firmware), model, check);
    }
    model->close();
    TCalcInput refused; // K 0
    refused.Multiplier = 10;
    refused.Divisor = 20;
    refused.UpdateCycles = 200;
    refused.SmoothText = "0,000";
    model->SetValues(refused);
    ShowAndCheck(QStringLiteral("model window, refusing"), model, check);
    model->close();

    const QString longText = QStringLiteral("Файл «%1» не удалось записать: нет такого файла или папки")
                                 .arg(QStringLiteral("/очень/длинный/путь/к/папке/с/блоками/блок 50 В.txt"));
    for (const TBoxKind kind : {bkMessage, bkError}) {
        const std::unique_ptr<QMessageBox> box = BuildMessageBox(kind, longText, form);
        ShowAndCheck(kind == bkError ? QStringLiteral("error report") : QStringLiteral("message box"),
                     box.get(), check);
    }

    // "Вставить в прошивку" before it writes, every cell changing.
    THexImage firmware;
    firmware.Put(0, std::vector<std::uint8_t>{0x85, 0x01});
    TParamBlock block;
    block.Cells.fill(0x5A);
    TPatchPreviewDialog preview(ComparePatch(firmware, PatchFirmware(firmware, block)),
                                QString::fromStdString(ChipFindingText(ChipOfFirmware(firmware))),
                                QStringLiteral("/очень/длинный/путь/к/папке/прошивка 50 В-params.hex"), form);
    ShowAndCheck(QStringLiteral("patch preview"), &preview, check);
    preview.close();

    for (const TFileDialogMode mode : {fdSave, fdOpen}) {
        const std::unique_ptr<QFileDialog> files = BuildFileDialog(
            form, {QString(), QStringLiteral("Intel HEX (*.hex)"), QStringLiteral("hex"), QString()}, mode);
        files->setOption(QFileDialog::DontUseNativeDialog);
        ShowAndCheck(mode == fdSave ? QStringLiteral("save dialog") : QStringLiteral("open dialog"),
                     files.get(), check);
    }
    dialogs.clear();
}
