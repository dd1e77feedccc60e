#pragma once

#include "Language.h"

#include <QDialog>

class QPushButton;
class QToolButton;
class TLinkLabel;

// What the program is, its version and maker, and the language of the next start. Hidden until asked
// for; closing only hides it.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void OKButtonClick();
    void Label9Click();
    // Kept for the next start and said so, in the language chosen, when this run shows another.
    void LanguageMenuClick(TLanguage language);

private:
    void PlaceLanguageChoice(int right);

    TLinkLabel* Label9 = nullptr;
    QPushButton* OKButton = nullptr;
    QToolButton* LanguageButton = nullptr;
};
