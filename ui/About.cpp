#include "About.h"

#include "AppDialogs.h"
#include "Assets.h"
#include "Controls.h"
#include "EnterPressesButtons.h"
#include "LinkLabel.h"
#include "Picture.h"
#include "Unit1.h"

#include <QPushButton>

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    setFixedSize(321, 219);

    auto* panel = Place<QFrame>(this, "Panel1", 8, 8, 305, 177);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Place<TPicture>(panel, "Image1", 8, 8, 65, 65)->setSvg(LogoSvg());

    PlaceLabel(panel, "Label1", QStringLiteral("Имя продукта"), 80, 8, 71, 13);
    PlaceWrappedLabel(panel, "Label6", QStringLiteral("Марвесто"), 160, 8, 137, 26);
    PlaceLabel(panel, "Label2", QStringLiteral("Версия"), 80, 48, 37, 13);
    PlaceLabel(panel, "Label7", QLatin1String(ProductVersion), 160, 48, 54, 13);
    PlaceLabel(panel, "Label3", QStringLiteral("Автор"), 80, 64, 30, 13);
    PlaceLabel(panel, "Label8", QStringLiteral("Команда Марвесто"), 160, 64, 47, 13);
    PlaceWrappedLabel(
        panel, "Label11",
        QStringLiteral("Программа для расчёт параметров вольтметров на PIC16F676/688 версий 4 и 5"), 8, 96,
        268, 26);
    PlaceLabel(panel, "Label4", QStringLiteral("Сайт разработчика"), 8, 144, 97, 13);

    Label9 = Place<TLinkLabel>(panel, "Label9", 160, 144, 87, 13);
    Label9->setTextFormat(Qt::PlainText);
    Label9->setText(QLatin1String(MakerSiteAddress));
    FitLabel(Label9, 87, 13);

    PlaceLabel(panel, "Label5", QStringLiteral("Обратная связь"), 8, 160, 82, 13);
    PlaceLabel(panel, "Label10", QStringLiteral("через сайт"), 160, 160, 55, 13);
    PlaceLabel(this, "Label12", QStringLiteral("2013"), 8, 192, 24, 13);

    OKButton = Place<QPushButton>(this, "OKButton", 111, 188, 75, 25);
    OKButton->setText(QStringLiteral("OK"));
    OKButton->setDefault(true);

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
