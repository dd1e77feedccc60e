/*
 * Lays out a fixed-size dialog by hand: a panel of texts with a clickable address, an OK button
 * and a button with a language menu. The constructor places everything once, then connects the OK
 * button and the address to their handlers. The OK button has to exist before PlaceLanguageChoice
 * runs, which takes its row and height from it. A language picked in the menu goes into the
 * settings and leaves the running program's texts alone.
 */
#include "About.h"

#include "AppDialogs.h"
#include "Assets.h"
#include "Controls.h"
#include "EnterPressesButtons.h"
#include "LinkLabel.h"
#include "Picture.h"
#include "ProgramFacts.h"
#include "Settings.h"

#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <tuple>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    // CustomizeWindowHint switches off the default title bar parts, leaving those listed, so there
    // is nothing to minimise or maximise with.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setFixedSize(321, 219);

    auto* panel = Place<QFrame>(this, "Panel1", 8, 8, 305, 177);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Place<TPicture>(panel, "Image1", 8, 8, 65, 65)->setSvg(LogoSvg());

    PlaceLabel(panel, "Label1", tr("Имя продукта"), 80, 8, 71, 13);
    PlaceWrappedLabel(panel, "Label6", tr("Марвесто"), 160, 8, 137, 26);
    PlaceLabel(panel, "Label2", tr("Версия"), 80, 48, 37, 13);
    PlaceLabel(panel, "Label7", QLatin1String(AboutBoxVersion), 160, 48, 54, 13);
    PlaceLabel(panel, "Label3", tr("Автор"), 80, 64, 30, 13);
    PlaceLabel(panel, "Label8", tr("Команда Марвесто"), 160, 64, 47, 13);
    PlaceWrappedLabel(panel, "Label11",
                      tr("Программа для расчёт параметров вольтметров на PIC16F676/688 версий 4 и 5"), 8, 96,
                      268, 26);
    PlaceLabel(panel, "Label4", tr("Сайт разработчика"), 8, 144, 97, 13);

    Label9 = Place<TLinkLabel>(panel, "Label9", 160, 144, 87, 13);
    // Plain text, because Label9Click opens exactly what the label holds; markup in it would end
    // up in the URL.
    Label9->setTextFormat(Qt::PlainText);
    Label9->setText(QLatin1String(MakerSiteAddress));
    FitLabel(Label9, 87, 13);

    PlaceLabel(panel, "Label5", tr("Обратная связь"), 8, 160, 82, 13);
    PlaceLabel(panel, "Label10", tr("через сайт"), 160, 160, 55, 13);
    PlaceLabel(this, "Label12", QStringLiteral("2013"), 8, 192, 24, 13);

    OKButton = Place<QPushButton>(this, "OKButton", 111, 188, 75, 25);
    OKButton->setText(QStringLiteral("OK"));
    OKButton->setDefault(true);

    // QRect::right() is the last column inside, 8 + 305 - 1 = 312, so one more gives the edge to
    // align to, 313.
    PlaceLanguageChoice(panel->geometry().right() + 1);

    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    connect(Label9, &TLinkLabel::clicked, this, &TAboutBox::Label9Click);
    LetEnterPressButtons(this);
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::Label9Click()
{
    AppDialogs().OpenUrl(Label9->text());
}

// Beside the OK button, right of it: the box keeps its size and every text its place. The languages
// are named each in its own, so that whoever cannot read the window's finds theirs.
void TAboutBox::PlaceLanguageChoice(int right)
{
    LanguageButton = new QToolButton(this);
    LanguageButton->setObjectName(QStringLiteral("LanguageButton"));
    LanguageButton->setText(QStringLiteral("Язык / Language"));
    LanguageButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(LanguageButton);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    // The mark shows the saved choice, not the language of this run; the two differ when --lang
    // overrode the settings.
    const TLanguage saved = TSettings::Language().value_or(TLanguage::Russian);
    for (const auto& [language, name, word] :
         {std::tuple(TLanguage::Russian, "RussianAction", QStringLiteral("Русский")),
          std::tuple(TLanguage::English, "EnglishAction", QStringLiteral("English"))}) {
        QAction* action = menu->addAction(word);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(language == saved);
        group->addAction(action);
        // triggered comes from the user's pick, not from setChecked. The capture makes a copy
        // because before C++20 a lambda cannot capture a structured binding by name.
        connect(action, &QAction::triggered, this,
                [this, language = language] { LanguageMenuClick(language); });
    }
    LanguageButton->setMenu(menu);
    const QSize size = LanguageButton->sizeHint().expandedTo(QSize(0, OKButton->height()));
    LanguageButton->setGeometry(right - size.width(), OKButton->y(), size.width(), size.height());
}

void TAboutBox::LanguageMenuClick(TLanguage language)
{
    TSettings::SetLanguage(language);
    // Saved before this check, so that going back is kept too: in a Russian run, picking English
    // and then Russian leaves Russian saved, the second time without a message.
    if (language == CurrentLanguage())
        return;
    // In the language chosen, which may not be the one this run shows.
    AppDialogs().ShowMessage(language == TLanguage::English
                                 ? QStringLiteral("Marvesto will be in English from the next start.")
                                 : QStringLiteral("Марвесто будет на русском языке со следующего запуска."));
}
