#pragma once

#include "RecordingDialogs.h"

#include <QObject>

class QString;
class TCellPanel;
class TForm1;
class TMaskEdit;
class TSpinEdit;

// The base of the window tests: each test function gets the main window as the user finds it at
// start, shown and active, with every modal box recorded, and may leave no modal box open.
class TMainWindowTest : public QObject
{
    Q_OBJECT

protected:
    void OpenWindow();
    void CloseWindow();

    // The main window's parts by their names.
    TSpinEdit* spin(const QString& name) const;
    TMaskEdit* mask(const QString& name) const;
    TCellPanel* panel(int n) const; // Panel1 to Panel20
    QString memo() const;
    // What a spin field or a masked field shows.
    QString fieldText(const QString& name) const;

    // Clicks a control in its middle, its page brought forward first.
    void click(const QString& name);
    // Types over the whole field as a user does, its page brought forward: a masked field from its
    // first position, any other emptied first. The focus stays in it.
    void type(const QString& name, const QString& text);
    // The same, then moves on with Tab, as a user leaves a field.
    void enter(const QString& name, const QString& text);

    TRecordingDialogs dialogs;
    TForm1* form = nullptr;

private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }
};
