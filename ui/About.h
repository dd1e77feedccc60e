#pragma once

#include <QDialog>

class QPushButton;
class TLinkLabel;

inline constexpr const char* ProductVersion = "1.002.0010";

// What the program is, its version and maker. Hidden until asked for; closing only hides it.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void OKButtonClick();
    void Label9Click();

private:
    TLinkLabel* Label9 = nullptr;
    QPushButton* OKButton = nullptr;
};
