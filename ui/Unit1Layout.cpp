// Builds every control of the main window at its fixed place, in its keyboard order. Handlers live
// in Unit1.cpp.

#include "Assets.h"
#include "CalibrationGroup.h"
#include "CellPanel.h"
#include "CompactRadioStyle.h"
#include "CompactTabStyle.h"
#include "Controls.h"
#include "DisplayModelButton.h"
#include "FirmwareFileGroup.h"
#include "GroupBox.h"
#include "LinkLabel.h"
#include "MaskEdit.h"
#include "Memo.h"
#include "Picture.h"
#include "ProgramFacts.h"
#include "ReadableColor.h"
#include "ScaleLabel.h"
#include "SpinEdit.h"
#include "StdText.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A label printed on the white schematic: black on white whatever the palette, as the drawing is.
QLabel* PlaceOnSchematic(QLabel* label)
{
    // A label does not fill its own background by default. Without this the white set below would
    // not be painted and the drawing's lines would run through the text.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    return label;
}

// Ticked at start unless the fields' initial values are what unticking it writes.
QCheckBox* PlaceCheck(QWidget* parent, const char* name, int left, int top, TOptionBox option)
{
    // The tick is worked out from the core's default values, not fixed here, so a changed default
    // moves the tick with it.
    const bool checked = BoxOn(option, DefaultFieldValues());
    auto* box = Place<QCheckBox>(parent, name, left, top, 97, 17);
    // A free function has no tr() of its own, so the context is named by hand. Under another
    // context the lookup would miss the translations filed under TForm1.
    box->setText(QCoreApplication::translate("TForm1", "Использовать"));
    box->setChecked(checked);
    return box;
}

TGroupBox* PlaceGroup(QWidget* parent, const char* name, const QString& title, int left, int top, int width,
                      int height)
{
    auto* group = Place<TGroupBox>(parent, name, left, top, width, height);
    group->setTitle(title);
    return group;
}

} // namespace

// A field's name, range, mask and initial value are the core's; its place is the window's.
TSpinEdit* TForm1::PlaceSpin(QWidget* parent, TFieldKey key, int left, int top, int width, int height)
{
    const TFieldFacts& field = Field(key);
    auto* spin = Place<TSpinEdit>(parent, field.Control, left, top, width, height);
    // The range goes in before the value: a Qt spin box clamps a new value to the limits in force
    // at that moment, so a default set first could be cut to the old ones.
    spin->setRange(field.Min, field.Max);
    spin->setValue(field.Default);
    // ShowFields reaches the control through this slot to enable or disable it with its option
    // box, so a field tied to a box has to be placed before a block is loaded.
    FieldControls[static_cast<std::size_t>(key)] = spin;
    return spin;
}

TMaskEdit* TForm1::PlaceMask(QWidget* parent, TFieldKey key, int left, int top, int width, int height)
{
    const TFieldFacts& field = Field(key);
    auto* edit = Place<TMaskEdit>(parent, field.Control, left, top, width, height);
    // The mask precedes the text so that the initial value is laid into it. Both come from the
    // same field facts, and the mask gets the decimal mark now in use.
    edit->setEditMask(WithDecimalMark(QString::fromLatin1(FieldMask(field))));
    edit->SetMaskedText(FromStd(FieldText(field, field.Default)));
    FieldControls[static_cast<std::size_t>(key)] = edit;
    return edit;
}

void TForm1::BuildControls()
{
    setWindowTitle(tr("Расчёт параметров вольтметров на PIC16F676/688 версий 4 и 5") +
                   QString(10, QLatin1Char(' ')) + QLatin1String(MakerSiteAddress));
    setWindowIcon(AppIcon());
    // Set before any control is placed, because the builders below derive their larger and bolder
    // fonts from font().
    setFont(WindowFont());

    PageControl1 = Place<QTabWidget>(this, "PageControl1", 8, 8, 537, 305);
    // The titles have to fit a row of fixed width without scroll arrows, so a longer title or
    // translation must be checked against it.
    PageControl1->setUsesScrollButtons(false);
    auto* tabStyle = new TCompactTabStyle;
    // setStyle() does not take ownership. With the tab bar as its parent, the style is deleted
    // together with the bar that uses it.
    tabStyle->setParent(PageControl1->tabBar());
    PageControl1->tabBar()->setStyle(tabStyle);
    // The position in this list is both the tab's place and its index in sheets, so moving a title
    // means changing the Build calls below as well.
    const std::pair<const char*, QString> tabs[] = {
        {"TabSheet1", tr("Напряжение")},
        {"TabSheet2", tr("Обновление и мигание")},
        {"TabSheet3", tr("Округление (5 версия PIC16F688)")},
        {"TabSheet4", tr("Скачать")},
    };
    QWidget* sheets[4];
    for (int i = 0; i < 4; ++i) {
        // Made without a parent or a size: addTab() hands the page to the tab widget, which then
        // owns it and sizes it.
        sheets[i] = new QWidget;
        sheets[i]->setObjectName(QLatin1String(tabs[i].first));
        PageControl1->addTab(sheets[i], tabs[i].second);
    }
    BuildVoltageTab(sheets[0]);
    BuildUpdateTab(sheets[1]);
    BuildRoundingTab(sheets[2]);
    BuildDownloadTab(sheets[3]);
    PageControl1->setCurrentIndex(0);

    // The page control ends at 8 + 305 = 313, so the group at 320 leaves a gap of 7 and shares its
    // left edge and width.
    BuildValuesGroup(PlaceGroup(this, "GroupBox2", tr("Значения"), 8, 320, 537, 121));

    // Sits at the right end of the tab row, above the page control.
    Button5 = PlaceButton(this, "Button5", tr("О программе"), 466, 4, 78, 21);

    Memo1 = Place<TMemo>(this, "Memo1", 304, 416, 25, 25);
}

// Fills the first tab. Two orders matter: the picture comes before the labels printed on it, and
// the formula's spin boxes come before the closing call, since ReadFormula needs their values.
void TForm1::BuildVoltageTab(QWidget* tab)
{
    PlaceLabel(tab, "Label5", tr("Максимальное входное напряжение"), 8, 0, 186, 13);
    Edit1 = Place<QLineEdit>(tab, "Edit1", 8, 16, 193, 21);
    Edit1->setText(QStringLiteral("50"));
    Button2 = PlaceButton(tab, "Button2", QStringLiteral("="), 224, 8, 75, 25);

    // In Qt later siblings are stacked above earlier ones. The picture spans 8 to 299 across and
    // 40 to 276 down, and Label6 at (152, 216) and Label18 at (112, 264) start inside it, so
    // placed after them it would cover them.
    Place<TPicture>(tab, "Image1", 8, 40, 291, 236)->setSvg(SchematicSvg());

    // ShowLoadedBlock puts this same caption back when the loaded formula is not the one the
    // preset gives.
    Label6 = PlaceLabel(tab, "Label6", QString::fromUtf8(InitialResistorCaption), 152, 216, 28, 48);
    WithFont(Label6, PixelFont(font(), 13, true));
    PlaceOnSchematic(Label6);

    auto* note = PlaceLabel(tab, "Label18", tr("Даны приблизительные номиналы!"), 112, 264, 181, 13);
    // The warning look is applied last, because PlaceOnSchematic makes the text black and would
    // override a palette colour set before it.
    ShowAsWarning(PlaceOnSchematic(note));
    // Beside the preset's caption, in the free corner under the formula's scale line.
    DesignDividerButton =
        PlaceButton(tab, "DesignDividerButton", tr("Подобрать резисторы…"), 304, 251, 145, 25);
    DesignDividerButton->setToolTip(tr("R1, R2 и R3 из стандартных рядов для максимального напряжения, с "
                                       "проверкой мощности, напряжения и допусков"));

    // Laid out as a fraction: the multiplier at 16 stands above the divisor at 40, and the offset
    // at 28 is halfway between them. The group thus reads Y = X * multiplier / divisor + offset.
    auto* formula = PlaceGroup(tab, "GroupBox1", tr("Формула"), 304, 108, 225, 73);
    WithFont(PlaceLabel(formula, "Label1", QStringLiteral("Y=X"), 8, 26, 37, 24), PixelFont(font(), 19));
    WithFont(PlaceLabel(formula, "Label3", QStringLiteral("*"), 48, 32, 8, 20), PixelFont(font(), 16, true));
    // Slots 1, 2 and 3 are used by number as multiplier, divisor and offset when a formula is put
    // together, so the numbering must not change. Slot 0 is not filled here.
    SpinEdits[1] = PlaceSpin(formula, fkMultiplier, 64, 16, 65, 22);
    SpinEdits[2] = PlaceSpin(formula, fkDivisor, 64, 40, 65, 22);
    WithFont(PlaceLabel(formula, "Label2", QStringLiteral("+"), 136, 26, 11, 24), PixelFont(font(), 19));
    SpinEdits[3] = PlaceSpin(formula, fkOffset, 152, 28, 65, 22);

    // The free column right of the picture: the calibration above the formula, its scale under it.
    CalibrationGroup = new TCalibrationGroup(tab);
    CalibrationGroup->move(304, 0);
    ScaleLabel = new TScaleLabel(tab);
    // The formula group ends at 108 + 73 = 181, so the scale line starts 4 pixels under it.
    ScaleLabel->move(304, 185);
    // Takes the button's position, so the button has to be placed first. It stands at 251, which
    // leaves 251 - 185 = 66 pixels from the top of the scale line.
    ScaleLabel->SetOfferBottom(DesignDividerButton->y());
    // The line stays empty until the user has done something with the formula: a warning about
    // B = 0 would only greet someone who has not begun.
    CalibrationGroup->SetFormula(ReadFormula());
}

void TForm1::BuildUpdateTab(QWidget* tab)
{
    // The trailing space is part of the source text by which tr() finds the translation. Dropped
    // here alone, it would break the match.
    auto* update = PlaceGroup(tab, "GroupBox3", tr("Обновление "), 8, 8, 513, 73);
    PlaceLabel(update, "Label7", tr("циклов"), 16, 18, 36, 13);
    SpinEdits[4] = PlaceSpin(update, fkUpdate, 8, 32, 105, 22);
    // The text brings its own line breaks and the height counts 13 pixels for each line: four
    // lines make 52 here, five make 65 and six 78 on the rounding tab. A translation should keep
    // to the same number of lines.
    PlaceLabel(update, "Label41",
               tr("Для 5 версии на PIC16F688 (с усреднением) - рекомендованное \r\nзначение 200\r\n"
                  "Для 4 версии на PIC16F676 (без усреднения) - рекомендованное \r\n"
                  "значение 1000 (более редкое обновление)"),
               128, 12, 333, 52);

    auto* blink = PlaceGroup(tab, "GroupBox4", tr("Мигание"), 8, 96, 513, 89);
    CheckBox1 = PlaceCheck(blink, "CheckBox1", 8, 16, obBlink);
    SpinEdits[5] = PlaceSpin(blink, fkBlinkLow, 8, 48, 57, 22);
    Label8 = PlaceLabel(blink, "Label8", tr("< [значение] <"), 72, 50, 71, 13);
    SpinEdits[6] = PlaceSpin(blink, fkBlinkHigh, 152, 48, 57, 22);
    // The limits and the sign between them start greyed. ShowFields later switches all three with
    // the blink option, Label8 separately because it is no field. The casts give the braced list
    // one element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(SpinEdits[5]), static_cast<QWidget*>(Label8),
                       static_cast<QWidget*>(SpinEdits[6])})
        w->setEnabled(false);
    PlaceWrappedLabel(blink, "Label9", tr("Нужно указать значение, отображаемое на индикаторе, без точек."),
                      216, 16, 287, 26);
    PlaceWrappedLabel(blink, "Label17",
                      tr("Индикатор мигает после обновления значений, т.е. скорость мигания зависит от "
                         "частоты обновления."),
                      216, 48, 266, 26);
}

// Stacks three groups 7 pixels apart: the first ends at 8 + 81 = 89 and the next starts at 96,
// which ends at 185 before the last at 192. ShowFields ticks CheckBox2, CheckBox3 and CheckBox4 as
// smooth, jump and step, so the members must stay with these options.
void TForm1::BuildRoundingTab(QWidget* tab)
{
    auto* smooth = PlaceGroup(tab, "GroupBox5", tr("Пропорциональное"), 8, 8, 513, 81);
    CheckBox2 = PlaceCheck(smooth, "CheckBox2", 8, 16, obSmooth);
    PlaceLabel(smooth, "Label32", tr("Коэффициент"), 16, 32, 70, 13);
    MaskEdit1 = PlaceMask(smooth, fkSmoothK, 8, 48, 110, 21);
    PlaceLabel(smooth, "Label36",
               tr("Коэффициент влияния значения нового измерения на выводимый \r\n"
                  "результат. Усреднение показаний.\r\n"
                  "Display = Display * (1-K) + New * K                   (от 0,001 до 1,000)\r\n"
                  "Чем больше коэффициент, тем быстрее установиться значение, \r\n"
                  "чем меньше, тем сильнее фильтрация от помех."),
               136, 8, 343, 65);

    auto* jump = PlaceGroup(tab, "GroupBox6", tr("Пропорциональное для больших перепадов"), 8, 96, 513, 89);
    CheckBox3 = PlaceCheck(jump, "CheckBox3", 8, 16, obJump);
    PlaceLabel(jump, "Label33", tr("Коэффициент"), 16, 32, 70, 13);
    MaskEdit2 = PlaceMask(jump, fkJumpK, 8, 48, 109, 21);
    PlaceLabel(jump, "Label34", tr("Шаг"), 136, 32, 20, 13);
    // ConnectModel walks the array from slot 1 to its end, so this slot has to be filled before
    // the signals are connected, although it lies on another tab than the others.
    SpinEdits[7] = PlaceSpin(jump, fkJumpThreshold, 128, 48, 121, 22);
    PlaceLabel(jump, "Label37",
               tr("Тоже, что и пропорциональное усреднение, \r\nно используется при изменении значения "
                  "\r\nбольше чем [Шаг].\r\nВольтметр быстрее отобразит значение при \r\nрезком скачке "
                  "показаний, но при сильных \r\nпомехах бесполезен."),
               256, 8, 230, 78);

    auto* step = PlaceGroup(tab, "GroupBox7", tr("Ступенчатое"), 8, 192, 513, 81);
    CheckBox4 = PlaceCheck(step, "CheckBox4", 8, 16, obStep);
    PlaceLabel(step, "Label35", tr("Шаг"), 16, 32, 20, 13);
    // The masked fields are numbered 1, 2 and 4, so code that goes through them, such as
    // ConnectModel, names them one by one.
    MaskEdit4 = PlaceMask(step, fkStep, 8, 48, 100, 21);
    PlaceLabel(step, "Label38",
               tr("[Шаг] - ступень, которую должно превысить изменение измеряемого \r\n"
                  "и усредненного значения перед выводом на дисплей."),
               136, 32, 356, 26);

    // In the free corner of the stepped rounding group, right of its title, above its text.
    DisplayModelButton = new TDisplayModelButton(tab);
    // The parent is the tab, not the group, so these are tab coordinates: with the group at (8,
    // 192) the button lands at (368, 10) inside it. Made after the group, it is stacked above it
    // and gets the clicks.
    DisplayModelButton->move(376, 202);
}

void TForm1::BuildDownloadTab(QWidget* tab)
{
    PlaceLabel(tab, "Label39", tr("Скачать прошивки вольтметров можно по следующим ссылкам:"), 8, 8, 330, 13);
    Label40 = Place<TLinkLabel>(tab, "Label40", 8, 24, 87, 13);
    // By default a label guesses whether its text is rich text. Plain text shows the address
    // exactly as it stands.
    Label40->setTextFormat(Qt::PlainText);
    Label40->setText(QLatin1String(DownloadAddress));
    // Follows setText() because the fit concerns the text now shown. 87 and 13 repeat the size
    // given to Place above and should change with it.
    FitLabel(Label40, 87, 13);

    // dropEvent passes a dropped file to this group, so it must exist before the window starts to
    // accept drops.
    FirmwareFileGroup = new TFirmwareFileGroup(tab);
    FirmwareFileGroup->move(8, 48);
}

// Builds both rows of cells from one table. Panels runs from 0 to 19 without a gap, while the
// printed indices jump from 11 to 16: Panels[11] is marked 11, but Panels[12] is marked 16 and
// Panels[19] is marked 23.
void TForm1::BuildValuesGroup(QWidget* group)
{
    // The lower row's positions count from this frame, not from the group. Panel13 at 3 therefore
    // stands at 5 + 3 = 8, exactly under Panel1.
    auto* version5 = Place<QFrame>(group, "Panel21", 5, 53, 473, 44);
    version5->setFrameStyle(QFrame::Box | QFrame::Sunken);

    struct Cell
    {
        const char* panel;
        const char* label;
        const char* index;
        int left;
    };
    // Two cells of a word stand 32 apart, neighbouring words 40, which leaves a gap between pairs.
    static const Cell cells[20] = {
        {"Panel1", "Label4", "0", 8},      {"Panel2", "Label10", "1", 40},
        {"Panel3", "Label12", "2", 80},    {"Panel4", "Label11", "3", 112},
        {"Panel5", "Label16", "4", 152},   {"Panel6", "Label15", "5", 184},
        {"Panel7", "Label20", "6", 224},   {"Panel8", "Label19", "7", 256},
        {"Panel9", "Label22", "8", 296},   {"Panel10", "Label21", "9", 328},
        {"Panel11", "Label13", "10", 368}, {"Panel12", "Label14", "11", 400},
        {"Panel13", "Label23", "16", 3},   {"Panel14", "Label24", "17", 35},
        {"Panel15", "Label25", "18", 75},  {"Panel16", "Label26", "19", 107},
        {"Panel17", "Label27", "20", 147}, {"Panel18", "Label28", "21", 179},
        {"Panel19", "Label29", "22", 219}, {"Panel20", "Label30", "23", 251},
    };
    for (int i = 0; i < 20; ++i) {
        const bool upper = i < 12;
        QWidget* parent = upper ? group : version5;
        const int panelTop = upper ? 26 : 16;
        const int labelTop = upper ? 12 : 2;
        // A two-digit index starts 2 pixels further left so that it stays roughly centred over its
        // panel: "9" goes to 328 + 12 = 340, "10" to 368 + 10 = 378.
        const int labelLeft = cells[i].left + (qstrlen(cells[i].index) == 1 ? 12 : 10);
        PlaceLabel(parent, cells[i].label, QLatin1String(cells[i].index), labelLeft, labelTop, 6, 13);
        // Panels are 33 wide but the two of a word stand 32 apart, so they overlap by one pixel
        // and their borders merge into a single line.
        Panels[i] = Place<TCellPanel>(parent, cells[i].panel, cells[i].left, panelTop, 33, 25);
        Panels[i]->setText(QStringLiteral("0"));
    }
    PlaceWrappedLabel(version5, "Label31", tr("Для 5 версии вольтметра, \r\nна микроконтроллере PIC16F688"),
                      296, 10, 168, 26);

    // In the free stretch between the copy button and the base buttons; shown only while the
    // fields differ from what the panels were calculated from.
    StaleLabel =
        PlaceLabel(group, "StaleLabel", tr("Поля изменены: нажмите «Рассчитать»"), 232, 101, 204, 15);
    StaleLabel->setToolTip(tr("Значения рассчитаны для прежних полей: нажмите «Рассчитать»"));
    ShowAsWarning(StaleLabel);
    // An explicit hide() is remembered. Without it the label would appear together with the
    // window, as child widgets do.
    StaleLabel->hide();

    Button1 = PlaceButton(group, "Button1", tr("Рассчитать"), 436, 10, 97, 41);
    Button1->setFont(PixelFont(font(), 13, true));
    RadioButton1 = Place<QRadioButton>(group, "RadioButton1", 440, 102, 41, 17);
    RadioButton1->setText(QStringLiteral("INT"));
    RadioButton2 = Place<QRadioButton>(group, "RadioButton2", 480, 102, 49, 17);
    RadioButton2->setText(QStringLiteral("HEX"));
    // Radio buttons with the same parent exclude each other in Qt, so this leaves INT off without
    // a button group. Moving one to another parent would end that.
    RadioButton2->setChecked(true);
    // At their places "INT" would nearly touch the circle of "HEX".
    auto* radioStyle = new TCompactRadioStyle;
    // One style object serves both buttons, so it belongs to the group that holds them and not to
    // either button.
    radioStyle->setParent(group);
    RadioButton1->setStyle(radioStyle);
    RadioButton2->setStyle(radioStyle);
    Button3 = PlaceButton(group, "Button3", tr("Сохранить"), 8, 100, 81, 17);
    Button4 = PlaceButton(group, "Button4", tr("Скопировать в буфер"), 96, 100, 129, 17);
}

// Inserts the widgets one after another directly behind first, and whatever followed first then
// follows the last of them. With the order A, B and the list X, Y, a call for A gives A, X, Y, B.
// An empty list changes nothing.
void TForm1::SetTabOrderAfter(QWidget* first, const QList<QWidget*>& rest)
{
    for (QWidget* next : rest) {
        setTabOrder(first, next);
        first = next;
    }
}

void TForm1::SetKeyboardOrder()
{
    // This base order comes first, since the calls below insert further controls into it and need
    // their neighbours in place. Fields on a hidden tab stay in the chain, and Qt skips them when
    // Tab is pressed.
    const QList<QWidget*> order = {
        RadioButton1, RadioButton2, Button3,      Button4,      Button1,      PageControl1,
        Edit1,        Button2,      SpinEdits[1], SpinEdits[2], SpinEdits[3], SpinEdits[4],
        CheckBox1,    SpinEdits[5], SpinEdits[6], MaskEdit1,    CheckBox2,    MaskEdit2,
        CheckBox3,    SpinEdits[7], CheckBox4,    MaskEdit4,    Button5,
    };
    SetTabOrderAfter(order.front(), order.mid(1));
    // The divider dialog's button follows the preset's.
    setTabOrder(Button2, DesignDividerButton);
    // The calibration fields follow the formula on its tab.
    SetTabOrderAfter(SpinEdits[3], CalibrationGroup->KeyboardOrder());
    // The firmware file buttons on the last tab come before "О программе".
    const QList<QWidget*> fileButtons = FirmwareFileGroup->KeyboardOrder();
    SetTabOrderAfter(MaskEdit4, fileButtons);
    // The display model's button follows the rounding fields.
    setTabOrder(MaskEdit4, DisplayModelButton);
    // Leads on to the first file button, so the chain ends with MaskEdit4, the model's button, the
    // file buttons and Button5. front() requires that the list is not empty.
    setTabOrder(DisplayModelButton, fileButtons.front());
}
