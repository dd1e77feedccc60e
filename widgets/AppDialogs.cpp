/*
 * Shows the program's message boxes, file dialogs and windows through one replaceable object.
 * ShowMessageBox and ReportError go to whatever AppDialogs() returns: the real boxes, unless
 * SetAppDialogs has put another object in their place. The real ones build a box or file dialog,
 * run it modally and turn its outcome into a plain value. The pointer to the object in use is
 * shared by the whole program and owns nothing, so a substitute must outlive its use.
 */
#include "AppDialogs.h"

#include "FileDialog.h"
#include "Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

// The refusal texts break lines with LF CR; a label would show the CR as a stray glyph.
QString ForDisplay(QString text)
{
    // The pairs go before the lone CR: were that replaced first, "a\n\rb" would become "a\n\nb"
    // and show an empty line.
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {

class TRealDialogs final : public TAppDialogs
{
public:
    void ShowMessage(const QString& text) override
    {
        BuildMessageBox(bkMessage, text, QApplication::activeWindow())->exec();
    }
    void ShowError(const QString& text) override
    {
        BuildMessageBox(bkError, text, QApplication::activeWindow())->exec();
    }

    QString AskSaveFileName(QWidget* parent, const TFileRequest& request) override
    {
        // The temporary dialog lives until Ask returns, so it outlasts its own modal loop.
        return Ask(BuildFileDialog(parent, request, fdSave));
    }
    QString AskOpenFileName(QWidget* parent, const TFileRequest& request) override
    {
        return Ask(BuildFileDialog(parent, request, fdOpen));
    }

    bool AskYesNo(QWidget* parent, const QString& text) override
    {
        // Any outcome but the Yes button counts as a no.
        return BuildMessageBox(bkQuestion, text, parent)->exec() == QMessageBox::Yes;
    }

    void OpenUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }
    void ShowDialog(QDialog& dialog) override { dialog.exec(); }
    bool AskDialog(QDialog& dialog) override { return dialog.exec() == QDialog::Accepted; }

private:
    static QString Ask(const std::unique_ptr<QFileDialog>& dialog)
    {
        if (dialog->exec() != QDialog::Accepted)
            return {};
        // value(0) gives an empty name for an empty list, where indexing would be out of range.
        const QString file = dialog->selectedFiles().value(0);
        RememberFolder(file);
        return file;
    }
};

TRealDialogs realDialogs;
TAppDialogs* current = &realDialogs;

} // namespace

TAppDialogs& AppDialogs()
{
    return *current;
}

void SetAppDialogs(TAppDialogs* dialogs)
{
    // The object is not taken over or deleted; a caller must pass nullptr before destroying its
    // own.
    current = dialogs ? dialogs : &realDialogs;
}

QString TitleFromFileName(const QString& fileName)
{
    // "PROGRAM.v2.EXE" gives "PROGRAM" and then "Program"; the first letter keeps its case.
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString AppTitle()
{
    return TitleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString ErrorReportText(const QString& text)
{
    // The conversion to std::string selects the core's function; passing the QString on would call
    // this one again.
    return QString::fromStdString(::ErrorReportText(text.toStdString()));
}

void TAppDialogs::Beep()
{
    QApplication::beep();
}

void TAppDialogs::ShowWindow(QWidget* window)
{
    window->show();
    // For a window already open behind others, show() alone changes nothing.
    window->raise();
    window->activateWindow();
}

std::unique_ptr<QMessageBox> BuildMessageBox(TBoxKind kind, const QString& text, QWidget* parent)
{
    const QMessageBox::Icon icon = kind == bkError      ? QMessageBox::Critical
                                   : kind == bkQuestion ? QMessageBox::Warning
                                                        : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons buttons =
        kind == bkQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    auto box = std::make_unique<QMessageBox>(icon, AppTitle(), ForDisplay(text), buttons, parent);
    box->setTextFormat(Qt::PlainText); // a typed "<b>" is shown, not obeyed
    // A dialog does not take its parent's font by itself.
    box->setFont(parent ? parent->window()->font() : QApplication::font());
    // Some styles put an icon on every dialog button; the program's buttons are plain.
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    // Enter or a hasty click answers "Нет": writing is what needs the thought.
    if (kind == bkQuestion)
        box->setDefaultButton(QMessageBox::No);
    return box;
}

void ShowMessageBox(const QString& text)
{
    AppDialogs().ShowMessage(text);
}

void ReportError(const QString& text)
{
    // The full stop is added here because ShowError shows its text as given.
    AppDialogs().ShowError(ErrorReportText(text));
}
