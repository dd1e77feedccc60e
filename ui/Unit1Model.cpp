// The button that opens "Как будет показывать", and the values the open window follows.

#include "DisplayModelWindow.h"

#include "AppDialogs.h"
#include "CalcTypes.h"
#include "Controls.h"
#include "MaskEdit.h"
#include "SpinEdit.h"
#include "Unit1.h"

#include <QPushButton>

void TForm1::BuildModelButton(QWidget* tab)
{
    // In the free corner of the stepped rounding group, right of its title, above its text.
    DisplayModelButton = Place<QPushButton>(tab, "DisplayModelButton", 376, 202, 137, 21);
    DisplayModelButton->setText(QStringLiteral("Как будет показывать"));
    DisplayModelButton->setAutoDefault(false);
}

void TForm1::ConnectModel()
{
    connect(DisplayModelButton, &QPushButton::clicked, this, &TForm1::DisplayModelButtonClick);
    for (int i = 1; i < int(SpinEdits.size()); ++i)
        connect(SpinEdits[i], &TSpinEdit::textChanged, this, &TForm1::SendModelValues);
    for (TMaskEdit* edit : {MaskEdit1, MaskEdit2, MaskEdit4})
        connect(edit, &QLineEdit::textChanged, this, &TForm1::SendModelValues);
}

TDisplayModelWindow* TForm1::DisplayModelWindow()
{
    if (!m_modelWindow)
        m_modelWindow = new TDisplayModelWindow(this);
    return m_modelWindow;
}

void TForm1::DisplayModelButtonClick()
{
    DisplayModelWindow()->SetValues(ReadFields());
    AppDialogs().ShowWindow(DisplayModelWindow());
}

void TForm1::SendModelValues()
{
    if (m_modelWindow)
        m_modelWindow->SetValues(ReadFields());
}
