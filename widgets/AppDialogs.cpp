#include "AppDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

// The refusal texts break lines with LF CR; a label would show the CR as a stray glyph.
QString ForDisplay(QString text)
{
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, AppTitle(), ForDisplay(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // a typed "<b>" is shown, not obeyed
    box.exec();
}

class TRealDialogs final : public TAppDialogs
{
public:
    void ShowMessage(const QString& text) override { ShowBox(QMessageBox::NoIcon, text); }
    void ShowError(const QString& text) override { ShowBox(QMessageBox::Critical, text); }

    QString AskSaveFileName(QWidget* parent, const TFileRequest& request) override
    {
        // The plain request replaces an existing file silently, as the text file always was.
        QFileDialog dialog(parent, request.caption, request.proposedPath, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (request.filter.isEmpty())
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString AskOpenFileName(QWidget* parent, const TFileRequest& request) override
    {
        QFileDialog dialog(parent, request.caption, request.proposedPath, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    void OpenUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }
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
    current = dialogs ? dialogs : &realDialogs;
}

QString TitleFromFileName(const QString& fileName)
{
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
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

void ShowMessageBox(const QString& text)
{
    AppDialogs().ShowMessage(text);
}

void ReportError(const QString& text)
{
    AppDialogs().ShowError(ErrorReportText(text));
}
