/*
 * A button that owns access to one display model window. Open creates the window through Window()
 * when needed, fills it before showing it, and Follow updates it without creating it.
 */
#include "DisplayModelButton.h"

#include "AppDialogs.h"
#include "DisplayModelWindow.h"

TDisplayModelButton::TDisplayModelButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("DisplayModelButton"));
    resize(137, 21);
    setText(tr("Как будет показывать"));
    setToolTip(tr("Что покажет индикатор с этими значениями при скачке входа, медленном изменении и шуме"));
    setAutoDefault(false);
}

// A window of the main window's own, as the About box is.
TDisplayModelWindow* TDisplayModelButton::Window()
{
    if (!m_window)
        m_window = new TDisplayModelWindow(window());
    return m_window;
}

void TDisplayModelButton::Open(const TCalcInput& values)
{
    Window()->SetValues(values);
    AppDialogs().ShowWindow(Window());
}

void TDisplayModelButton::Follow(const TCalcInput& values)
{
    if (m_window)
        m_window->SetValues(values);
}
