#pragma once

#include "AppDialogs.h"
#include "Settings.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Stands in for every modal box: records what it was asked and answers with preset values.
class TRecordingDialogs final : public TAppDialogs
{
public:
    TRecordingDialogs()
    {
        SetAppDialogs(this);
        TSettings::UseFile(SettingsPath());
    }
    ~TRecordingDialogs() override
    {
        SetAppDialogs(nullptr);
        TSettings::UseFile({});
    }
    TRecordingDialogs(const TRecordingDialogs&) = delete;
    TRecordingDialogs& operator=(const TRecordingDialogs&) = delete;

    void ShowMessage(const QString& text) override { messages << text; }
    void ShowError(const QString& text) override { errors << text; }
    QString AskSaveFileName(QWidget*, const TFileRequest& request) override
    {
        ++saveRequests;
        saveRequestsMade << request;
        // Queued answers first, in order; then the one preset answer.
        return saveAnswers.isEmpty() ? nextSaveFileName : saveAnswers.takeFirst();
    }
    QString AskOpenFileName(QWidget*, const TFileRequest& request) override
    {
        openRequestsMade << request;
        return nextOpenFileName;
    }
    bool AskYesNo(QWidget*, const QString& text) override
    {
        questions << text;
        return nextAnswer;
    }
    void OpenUrl(const QString& address) override { openedUrls << address; }
    // Shown without a modal loop, so that the test can work in it and close it.
    void ShowDialog(QDialog& dialog) override
    {
        shownDialogs << &dialog;
        dialog.show();
    }
    // Answered by the test's answerDialog, which may look into it first; without one, as Enter
    // answers it: by its default button.
    bool AskDialog(QDialog& dialog) override
    {
        askedDialogs << dialog.windowTitle();
        if (answerDialog)
            return answerDialog(dialog);
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isDefault()) {
                button->click();
                return dialog.result() == QDialog::Accepted;
            }
        return false;
    }
    void Beep() override { ++beeps; }
    // A window that blocks nothing is shown for real, so a test can drive it.
    void ShowWindow(QWidget* window) override
    {
        shownWindows << window;
        TAppDialogs::ShowWindow(window);
    }
    // A file of its own, so that no test reads or writes the user's settings.
    std::unique_ptr<QSettings> OpenSettings()
    {
        return std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
    }
    QString SettingsPath() const { return settingsDir.filePath(QStringLiteral("settings.ini")); }

    void clear()
    {
        messages.clear();
        errors.clear();
        questions.clear();
        nextAnswer = false;
        openedUrls.clear();
        shownDialogs.clear();
        askedDialogs.clear();
        answerDialog = nullptr;
        saveRequests = 0;
        nextSaveFileName.clear();
        saveAnswers.clear();
        saveRequestsMade.clear();
        openRequestsMade.clear();
        nextOpenFileName.clear();
        beeps = 0;
        shownWindows.clear();
        QFile::remove(SettingsPath());
    }

    QStringList messages;
    QStringList errors;
    QStringList questions;
    bool nextAnswer = false; // "Нет", the question's default
    QStringList openedUrls;
    QList<QDialog*> shownDialogs;
    QStringList askedDialogs; // their titles
    std::function<bool(QDialog&)> answerDialog;
    int saveRequests = 0;
    QString nextSaveFileName; // empty: the user cancels
    QStringList saveAnswers;  // answered before nextSaveFileName, one per request
    QList<TFileRequest> saveRequestsMade;
    QList<TFileRequest> openRequestsMade;
    QString nextOpenFileName; // empty: the user cancels
    int beeps = 0;
    QList<QWidget*> shownWindows;
    QTemporaryDir settingsDir;
};

// Finds a widget by objectName, failing the test with the name when it is missing.
template <typename T> T* findNamed(const QObject* root, const char* name)
{
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("widget %s of the expected kind is missing", name);
    return w;
}
