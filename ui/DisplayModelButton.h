#pragma once

// "Как будет показывать": the button that opens the display model's window beside the main
// one. The window is built on the first click, so the start does not pay for it; once built it
// follows the values the main window hands it.

#include <QPushButton>

class TDisplayModelWindow;
struct TCalcInput;

class TDisplayModelButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TDisplayModelButton(QWidget* parent = nullptr);

    // Shows the window, the same one every time, with these values.
    void Open(const TCalcInput& values);
    bool IsOpened() const { return m_window != nullptr; }
    // Nothing to follow before the first click.
    void Follow(const TCalcInput& values);
    TDisplayModelWindow* Window();

private:
    TDisplayModelWindow* m_window = nullptr;
};
