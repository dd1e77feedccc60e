/*
 * Shows how the indicator would behave with the main window's values for a test signal the user
 * chooses. SetValues and the controls lead to Recalculate, which refreshes the texts, checks the
 * values, runs the model and turns to either the plot page or the refusal page. The texts wrap, so
 * new ones can change the least height, and Recalculate fits the minimum size again once the
 * window has been placed. Placing happens on the first show; hiding the window, or destroying it
 * while visible, stores its size and position.
 */
#include "DisplayModelWindow.h"

#include "AppDialogs.h"
#include "Assets.h"
#include "DisplayModelPlot.h"
#include "ModelSignal.h"
#include "ScreenRoom.h"
#include "Settings.h"
#include "StdText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QSpinBox* AddSpin(QHBoxLayout* row, const char* name, const QString& caption, int value)
{
    auto* label = new QLabel(caption);
    auto* spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    // The range must come before the value: a new QSpinBox stops at 99, so a starting value of 200
    // would be cut to that.
    spin->setRange(0, LargestInput);
    spin->setValue(value);
    label->setBuddy(spin);
    row->addWidget(label);
    row->addWidget(spin);
    return spin;
}

QLabel* AddText(QBoxLayout* layout, const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    // Wrapping makes the layout's height depend on its width, which is why the window sizes itself
    // through heightForWidth.
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

QString Note5()
{
    return TDisplayModelWindow::tr(
        "Толстая линия — что покажет индикатор, бледная — он же без скругления, точки — значение формулы для "
        "каждого X: промежуток между линиями и есть действие K, K больших перепадов и шага. Тонкая линия — "
        "усреднённое значение: показание меняется, лишь когда оно выходит из зелёной полосы шага, а "
        "треугольники "
        "на оси отмечают обновления, где перепад больше порога и действует K больших перепадов.");
}
QString Note4()
{
    return TDisplayModelWindow::tr(
        "Прошивка 4 показывает значение формулы (точки) на каждом обновлении, без усреднения и шага. "
        "Затенены обновления, когда индикатор мигает: показание ниже нижней границы мигания или выше "
        "верхней.");
}

QString Trimmed(const std::string& text)
{
    return FromStd(text).trimmed();
}

} // namespace

QPoint PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& available)
{
    // The frame's top follows the main window's unless that would push it off the bottom: on a
    // screen 1080 high, a frame 800 high beside a main window at 500 goes to 280. The inner max
    // keeps the limits in order for a frame taller than the screen, as std::clamp requires.
    const int y = std::clamp(mainFrame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - frame.height()));
    // QRect's right() is the last pixel inside, hence the +1 here and below. A main frame covering
    // 100 to 899 gives 900, and a frame 600 wide fits there on a screen 1920 wide.
    const int right = mainFrame.right() + 1;
    const int left = mainFrame.left() - frame.width();
    int x = 0;
    if (right + frame.width() <= available.right() + 1)
        x = right;
    else if (left >= available.left())
        x = left;
    else if (available.right() - mainFrame.right() >= mainFrame.left() - available.left())
        x = available.right() + 1 - frame.width();
    else
        x = available.left();
    // A frame wider than the screen keeps its left edge visible and runs over on the right.
    return {std::max(x, available.left()), y};
}

TDisplayModelWindow::TDisplayModelWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DisplayModelWindow"));
    setWindowTitle(tr("Как будет показывать"));
    // Set before the layout is filled, because the spacing of the options row is computed from
    // this font's metrics.
    setFont(WindowFont());

    auto* column = new QVBoxLayout(this);
    m_note = AddText(column, "Note");

    auto* firmwareRow = new QHBoxLayout;
    firmwareRow->addWidget(new QLabel(tr("Прошивка")));
    m_firmware4 = new QRadioButton(QStringLiteral("4 (PIC16F676)"));
    m_firmware4->setObjectName(QStringLiteral("Firmware4"));
    m_firmware5 = new QRadioButton(QStringLiteral("5 (PIC16F688)"));
    m_firmware5->setObjectName(QStringLiteral("Firmware5"));
    m_firmware5->setChecked(true);
    firmwareRow->addWidget(m_firmware4);
    firmwareRow->addWidget(m_firmware5);
    firmwareRow->addStretch();
    column->addLayout(firmwareRow);

    auto* signalRow = new QHBoxLayout;
    auto* signalLabel = new QLabel(tr("Сигнал"));
    m_signal = new QComboBox;
    m_signal->setObjectName(QStringLiteral("Signal"));
    // The kind travels as item data and is read back through currentData, so it does not depend on
    // the item's position; the default chosen by index below does.
    m_signal->addItem(tr("большой скачок от X0 к X1"), int(skLargeStep));
    m_signal->addItem(tr("малый скачок к X1 (%1 отсчётов, 2 % шкалы)").arg(SmallStep), int(skSmallStep));
    m_signal->addItem(tr("медленное изменение от X0 к X1 за %1 обновлений").arg(RampUpdates), int(skRamp));
    m_signal->addItem(tr("только шум у X1"), int(skNoise));
    // The small step: there today's K shows, where a large step is mostly the large-jump K's work.
    m_signal->setCurrentIndex(1);
    signalLabel->setBuddy(m_signal);
    signalRow->addWidget(signalLabel);
    signalRow->addWidget(m_signal);
    signalRow->addStretch();
    column->addLayout(signalRow);

    auto* xRow = new QHBoxLayout;
    m_start = AddSpin(xRow, "StartX", QStringLiteral("X0"), 200);
    m_end = AddSpin(xRow, "EndX", QStringLiteral("X1"), 800);
    xRow->addWidget(new QLabel(tr("после %1 обновлений;").arg(StepAfter)));
    m_noise = AddSpin(xRow, "Noise", tr("шум ±"), 3);
    m_noiseWord = new QLabel;
    m_noiseWord->setObjectName(QStringLiteral("NoiseWord"));
    xRow->addWidget(m_noiseWord);
    xRow->addStretch();
    column->addLayout(xRow);

    m_options = new QGroupBox(tr("Скругление прошивки 5"));
    m_options->setObjectName(QStringLiteral("Options"));
    auto* optionsRow = new QHBoxLayout(m_options);
    m_smooth = AddText(optionsRow, "SmoothK");
    m_jump = AddText(optionsRow, "JumpK");
    m_step = AddText(optionsRow, "Step");
    // AddText turns wrapping on; these three stand side by side and are kept to one line each.
    for (QLabel* label : {m_smooth, m_jump, m_step})
        label->setWordWrap(false);
    optionsRow->setSpacing(2 * fontMetrics().height());
    optionsRow->addStretch();
    column->addWidget(m_options);
    m_optionsReason = AddText(column, "OptionsReason");
    m_optionsReason->setText(tr("Прошивка 4 (PIC16F676) не скругляет: ячейки 16–23 блока она не читает."));

    m_pages = new QStackedWidget;
    m_plot = new TDisplayModelPlot;
    m_plot->setObjectName(QStringLiteral("Plot"));
    m_refusal = new QLabel;
    m_refusal->setObjectName(QStringLiteral("Refusal"));
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setAlignment(Qt::AlignCenter);
    m_refusal->setWordWrap(true);
    m_pages->addWidget(m_plot);
    m_pages->addWidget(m_refusal);
    // The stretch gives spare height to the picture rather than to the texts.
    column->addWidget(m_pages, 1);

    m_settle = AddText(column, "Settle");
    m_spread = AddText(column, "Spread");

    // Connected once all the controls exist and hold their starting values, since Recalculate
    // reads them all. Those values therefore raise no call, and the one at the end fills the
    // window.
    for (QSpinBox* spin : {m_start, m_end, m_noise})
        connect(spin, &QSpinBox::valueChanged, this, &TDisplayModelWindow::Recalculate);
    connect(m_signal, &QComboBox::currentIndexChanged, this, &TDisplayModelWindow::Recalculate);
    // The two radio buttons share a parent and exclude each other, so a switch either way toggles
    // this one once. Connecting both would calculate twice.
    connect(m_firmware5, &QRadioButton::toggled, this, &TDisplayModelWindow::Recalculate);
    Recalculate();
}

TDisplayModelWindow::~TDisplayModelWindow()
{
    // A window hidden earlier was stored by hideEvent. This has to happen here, because the
    // override is no longer called once QWidget's own destructor runs.
    if (isVisible())
        Remember(); // the program ends with the window open
}

TFirmware TDisplayModelWindow::Firmware() const
{
    return m_firmware4->isChecked() ? fw4 : fw5;
}

void TDisplayModelWindow::SetValues(const TCalcInput& values)
{
    // The first call counts as a change whatever the defaults hold. Later, a period still at 1000
    // leaves a user's choice of firmware 5 alone; a change to 200 and back to 1000 selects
    // firmware 4 again.
    const bool periodChanged = !m_hasValues || values.UpdateCycles != m_values.UpdateCycles;
    m_values = values;
    m_hasValues = true;
    if (periodChanged && (values.UpdateCycles == 1000 || values.UpdateCycles == 200)) {
        // Blocking this button is enough, as it is the only one connected; the exclusion between
        // the two does not rely on its signals.
        const QSignalBlocker blocker(m_firmware5); // one recalculation, below
        (values.UpdateCycles == 1000 ? m_firmware4 : m_firmware5)->setChecked(true);
    }
    Recalculate();
}

void TDisplayModelWindow::ShowFirmware()
{
    const bool rounds = Firmware() == fw5;
    m_note->setText(rounds ? Note5() : Note4());
    m_options->setEnabled(rounds);
    m_optionsReason->setVisible(!rounds);
    m_smooth->setText(QStringLiteral("K: ") + Trimmed(m_values.SmoothText));
    m_jump->setText(tr("K больших перепадов: %1 при перепаде больше %2")
                        .arg(Trimmed(m_values.JumpSmoothText))
                        .arg(m_values.JumpThreshold));
    m_step->setText(tr("шаг: %1").arg(Trimmed(m_values.StepText)));

    const auto kind = TSignalKind(m_signal->currentData().toInt());
    // X0 can be edited for the two kinds of signal that start from it; its value is kept while
    // disabled.
    m_start->setEnabled(kind == skLargeStep || kind == skRamp);
    m_noiseWord->setText(tr("%1 X", "the noise's unit, after its number")
                             .arg(FromStd(CountedWord(m_noise->value(), "отсчёт", "отсчёта", "отсчётов"))));
}

void TDisplayModelWindow::Recalculate()
{
    // Runs before the check, so the notes and options match the controls even when the values are
    // refused.
    ShowFirmware();
    QString refusal;
    // A refusal arrives in two ways, as the result of the check or as a TCalcError from any step
    // in this block. Both continue below the block; success returns from inside it.
    try {
        const TRefusalOr<TModelSettings> check = CheckModelInput(m_values);
        if (check.IsAccepted()) {
            TModelSettings settings = check.Value();
            // The check supplies the settings, but the firmware is the one selected in this window
            // and must be set before the runs.
            settings.Firmware = Firmware();
            const TModelSignal signal{m_start->value(),    m_end->value(),
                                      m_noise->value(),    1,
                                      DefaultModelUpdates, TSignalKind(m_signal->currentData().toInt())};
            // Both runs get the same inputs, noise included, so the difference between the two
            // lines comes from the rounding alone.
            const std::vector<int> inputs = SignalInputs(signal);
            m_plot->setRuns(RunDisplayModel(settings, inputs),
                            settings.Firmware == fw5 ? RunDisplayModel(WithoutRounding(settings), inputs)
                                                     : std::vector<TModelUpdate>{},
                            settings);
            const TModelSummaries summaries = SummarizeSignal(settings, signal);
            m_settle->setText(FromStd(SettleText(summaries, m_values.UpdateCycles, DefaultModelUpdates)));
            m_spread->setText(FromStd(SpreadText(summaries)));
            m_pages->setCurrentWidget(m_plot);
            // False during the constructor's call; Place then does this fitting itself on the
            // first show.
            if (m_placed)
                KeepThePlotReadable(); // other texts, other lines
            return;
        }
        refusal = FromStd(check.Refusal());
    } catch (const TCalcError& e) {
        refusal = ErrorReportText(FromStd(e.Message())); // as the error report words it
    }
    m_refusal->setText(ForDisplay(refusal));
    // Results of the previous values are removed too. The plot may even hold the new run, if the
    // error came while summarising.
    m_settle->clear();
    m_spread->clear();
    m_plot->clear();
    m_pages->setCurrentWidget(m_refusal);
    if (m_placed)
        KeepThePlotReadable();
}

void TDisplayModelWindow::showEvent(QShowEvent* event)
{
    // Later shows skip this, so a window hidden and shown again stays where the user left it.
    if (!m_placed) {
        m_placed = true;
        Place();
    }
    QWidget::showEvent(event);
}

void TDisplayModelWindow::hideEvent(QHideEvent* event)
{
    Remember();
    QWidget::hideEvent(event);
}

// The remembered size and place when that place is on the main window's screen; else beside it.
void TDisplayModelWindow::Place()
{
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = main ? main->screen() : this->screen();
    const QRect available = screen->availableGeometry();
    // This window has no frame yet; the main window's tells how large it will be.
    const QSize margins = main ? main->frameGeometry().size() - main->size() : QSize();
    // Must come first: it sets the minimum size that the fitting below reads.
    KeepThePlotReadable();
    const TSettings::TPlace place = TSettings::ModelWindowPlace();
    QSize size = place.Size.value_or(QSize());
    if (!size.isValid()) {
        const int width = sizeHint().width();
        // Without a stored size the window opens 120 pixels, half the plot's least height, above
        // the height its width needs.
        size = QSize(width, heightForWidth(width) + LeastPlotHeight / 2);
    }
    // The screen's limit is applied last and so wins over the minimum in this result.
    size = size.expandedTo(minimumSize()).boundedTo(available.size() - margins);
    resize(size);
    // The stored position is used only if the whole frame fits on the screen; otherwise the stored
    // size still applies and just the position is chosen anew.
    const QRect remembered(place.Position.value_or(QPoint()), size + margins);
    if (place.Position && available.contains(remembered))
        move(remembered.topLeft());
    else if (main)
        move(PlaceBeside(main->frameGeometry(), size + margins, available));
}

// The texts wrap, and a narrower window takes more lines: the least height is the one that
// leaves the plot its least height at the least width. The plot's hint is that least height; on a
// screen too low for it the plot gives up what it must, down to half of it, so that the texts
// around it stay whole.
void TDisplayModelWindow::KeepThePlotReadable()
{
    const int width = minimumSizeHint().width();
    const int height = heightForWidth(width);
    // With a height of 900 and room for 820, the plot gives 80 and keeps 160. With room for 700 it
    // gives no more than 120, and the window's least height stays at 780.
    const int give = std::clamp(height - RoomOnScreen(this).height(), 0, LeastPlotHeight / 2);
    m_plot->setMinimumHeight(LeastPlotHeight - give);
    setMinimumSize(width, height - give);
}

void TDisplayModelWindow::Remember()
{
    // Before the first show the size and position are only Qt's defaults and would overwrite the
    // stored ones.
    if (!m_placed)
        return;
    // For a top-level window pos() includes the frame, as move() does, so the window returns to
    // the same spot.
    TSettings::SetModelWindowPlace(size(), pos());
}
