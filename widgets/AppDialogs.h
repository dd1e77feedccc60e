#pragma once

#include <QString>

#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

// What a file dialog is asked for; every field may be empty.
struct TFileRequest
{
    QString caption;
    QString filter;        // "Intel HEX (*.hex)"
    QString defaultSuffix; // added when the typed name has none, e.g. "hex"
    QString proposedPath;  // the name and folder offered at first
};

// Every modal box and outside request of the program goes through this one seam,
// so that tests can answer them without a window ever blocking.
class TAppDialogs
{
public:
    virtual ~TAppDialogs() = default;
    // The message box: text, an "OK" button, the application title as caption.
    virtual void ShowMessage(const QString& text) = 0;
    // The application's error report; the text already carries its full stop.
    virtual void ShowError(const QString& text) = 0;
    // Returns the confirmed file name, or an empty text when the user cancels. A default
    // request is the plain save dialog: no filter, no suffix, no title of its own.
    virtual QString AskSaveFileName(QWidget* parent, const TFileRequest& request = {}) = 0;
    // Returns the chosen existing file, or an empty text when the user cancels.
    virtual QString AskOpenFileName(QWidget* parent, const TFileRequest& request) = 0;
    // A question with "Да" and "Нет", "Нет" the default; true only for "Да".
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
    // The outcome is deliberately not examined.
    virtual void OpenUrl(const QString& address) = 0;
    // One of the program's own windows, modal until the user closes it.
    virtual void ShowDialog(QDialog& dialog) = 0;
    // One of the program's own windows that asks, modal; true when the user accepts it.
    virtual bool AskDialog(QDialog& dialog) = 0;
    // The refusal of a key or a paste.
    virtual void Beep();
    // Brings up a window that does not block the others, or to the front when it is up already.
    virtual void ShowWindow(QWidget* window);
};

// The seam in use: the real boxes unless a test has put its own in place.
TAppDialogs& AppDialogs();
// Passing nullptr puts the real boxes back.
void SetAppDialogs(TAppDialogs* dialogs);

// The program file's name up to its first point, every letter after the first in lower case.
QString AppTitle();
QString TitleFromFileName(const QString& fileName);

// The text as the error report shows it: a full stop is added unless it ends in one.
QString ErrorReportText(const QString& text);
// A refusal's text as a label or box shows it: its LF CR line breaks as plain LF.
QString ForDisplay(QString text);

void ShowMessageBox(const QString& text);
void ReportError(const QString& text);

// The boxes the real seam shows, built but not shown, so that their look can be checked.
enum TBoxKind
{
    bkMessage,
    bkError,
    bkQuestion // "Да" and "Нет", "Нет" the default
};
// In the font of the parent's window, with a plain OK button; an error carries the error icon.
std::unique_ptr<QMessageBox> BuildMessageBox(TBoxKind kind, const QString& text, QWidget* parent);
