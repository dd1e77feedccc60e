#pragma once

class QWidget;

// Enter and Return press the focused push button, as Space does, for every push button in the
// window at the time of the call. Buttons that already take Enter themselves (a dialog's
// default and auto-default buttons) are left to do so.
void LetEnterPressButtons(QWidget* window);
