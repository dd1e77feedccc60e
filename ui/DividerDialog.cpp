#include "DividerDialog.h"

#include "Assets.h"
#include "DividerDesign.h"
#include "DividerSchematic.h"
#include "EnterPressesButtons.h"
#include "FormulaScale.h"
#include "GroupBox.h"
#include "ReadableColor.h"
#include "ScreenRoom.h"
#include "StdText.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The report is shown whole without a scroll bar when the screen has room: as wide and as tall as
// the longest one, for 1000 V, under any of the choices.
class TReportView : public QPlainTextEdit
{
public:
    TReportView()
    {
        for (const TESeries series : {esE12, esE24, esE96})
            for (const TResistorSize size : {rsQuarterWatt, rsHalfWatt, rsOneWatt}) {
                const TDividerResult result = DesignDivider(DividerLargestVoltage, {series, size});
                if (result.IsAccepted())
                    m_reports << FromStd(DividerReport(result.Value())).trimmed().split(QLatin1Char('\n'));
            }
    }

    QSize sizeHint() const override
    {
        // Laid out as the view lays out its lines, each as high as its font and leading make it.
        const auto lineSize = [this](const QString& text) {
            QTextLayout layout(text, font());
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(1e6);
            layout.endLayout();
            return QSizeF(line.naturalTextWidth(), line.height());
        };
        const qreal lineHeight = lineSize(QStringLiteral("X")).height();
        qreal width = 0;
        qreal height = 0;
        for (const QStringList& report : m_reports) {
            qreal lines = lineHeight; // where a loaded block's voltage came from
            for (const QString& text : report) {
                const QSizeF size = lineSize(text);
                width = std::max(width, size.width());
                lines += size.height();
            }
            height = std::max(height, lines);
        }
        const int around = 2 * (frameWidth() + int(std::ceil(document()->documentMargin())));
        const QMargins margins = viewportMargins();
        // Room for a scroll bar too, lest the longest line wrap while one shows on the way.
        return {int(std::ceil(width)) + verticalScrollBar()->sizeHint().width() + cursorWidth() + around +
                    margins.left() + margins.right(),
                int(std::ceil(height)) + around + margins.top() + margins.bottom()};
    }

private:
    QList<QStringList> m_reports;
};

// One radio button a line in a group box; the first is chosen unless `chosen` says otherwise.
QButtonGroup* AddChoices(QGroupBox* group, const QList<std::pair<const char*, QString>>& choices, int chosen)
{
    auto* buttons = new QButtonGroup(group);
    auto* column = new QVBoxLayout(group);
    // Below the title, which sits on the frame line.
    column->setContentsMargins(10, group->fontMetrics().height() + 2, 8, 6);
    column->setSpacing(2);
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(choices[i].second);
        radio->setObjectName(QLatin1String(choices[i].first));
        radio->setChecked(i == chosen);
        buttons->addButton(radio, i);
        column->addWidget(radio);
    }
    return buttons;
}

QGroupBox* Group(const char* name, const QString& title)
{
    auto* group = new TGroupBox(title);
    group->setObjectName(QLatin1String(name));
    return group;
}

} // namespace

TDividerDialog::TDividerDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DividerDialog"));
    setWindowTitle(tr("Подбор резисторов делителя"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // A dialog does not take its parent's font by itself.
    setFont(parent ? parent->window()->font() : WindowFont());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    m_schematic = new TDividerSchematic;
    m_schematic->setObjectName(QStringLiteral("Schematic"));
    top->addWidget(m_schematic, 0, Qt::AlignTop);
    auto* choices = new QVBoxLayout;
    choices->setSpacing(6);
    QGroupBox* series = Group("SeriesGroup", tr("Ряд R1 и R2"));
    m_series = AddChoices(series,
                          {{"E12Button", tr("E12, допуск 5 %")},
                           {"E24Button", tr("E24, допуск 5 %")},
                           {"E96Button", tr("E96, допуск 1 %")}},
                          int(esE24));
    QGroupBox* sizes = Group("SizeGroup", tr("Части R1"));
    m_sizes = AddChoices(sizes,
                         {{"QuarterWattButton", FromStd(SizeName(rsQuarterWatt))},
                          {"HalfWattButton", FromStd(SizeName(rsHalfWatt))},
                          {"OneWattButton", FromStd(SizeName(rsOneWatt))}},
                         int(rsQuarterWatt));
    choices->addWidget(series);
    choices->addWidget(sizes);
    choices->addStretch();
    top->addLayout(choices, 1);
    column->addLayout(top);

    m_report = new TReportView;
    m_report->setObjectName(QStringLiteral("ReportText"));
    m_report->setReadOnly(true);
    // On a small screen the report scrolls rather than push the buttons off it.
    m_report->setMinimumHeight(4 * fontMetrics().lineSpacing());
    column->addWidget(m_report, 1);

    m_warnings = new QLabel;
    m_warnings->setObjectName(QStringLiteral("WarningLabel"));
    m_warnings->setTextFormat(Qt::PlainText);
    m_warnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_warnings->setWordWrap(true);
    ShowAsWarning(m_warnings);
    column->addWidget(m_warnings);

    // The copy button keeps its place at the left whatever order the style gives a button box.
    auto* buttonRow = new QHBoxLayout;
    m_copy = new QPushButton(tr("Скопировать в буфер"));
    m_copy->setObjectName(QStringLiteral("CopyButton"));
    m_copy->setAutoDefault(false);
    buttonRow->addWidget(m_copy);
    auto* buttons = new QDialogButtonBox;
    buttons->setObjectName(QStringLiteral("ButtonBox"));
    m_close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::AcceptRole);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_close->setDefault(true);
    buttonRow->addWidget(buttons, 1);
    column->addLayout(buttonRow);

    connect(m_series, &QButtonGroup::idClicked, this, &TDividerDialog::Recompute);
    connect(m_sizes, &QButtonGroup::idClicked, this, &TDividerDialog::Recompute);
    connect(m_copy, &QPushButton::clicked, this, &TDividerDialog::CopyButtonClick);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    LetEnterPressButtons(this);
}

void TDividerDialog::SetVoltage(int volts)
{
    m_volts = volts;
    m_source.clear();
    Recompute();
}

void TDividerDialog::SetLoadedFullScale(const TFormula& formula)
{
    const TFormulaScale scale = DescribeScale(formula);
    if (scale.Defined) {
        m_volts = int(std::lround(double(scale.AtFull) / 10));
        m_source = tr("Напряжение взято из загруженного блока: его A, B, C при X = 1023 "
                      "показывают %1 В")
                       .arg(FromStd(FormatDecimal(double(scale.AtFull) / 10, 1)));
    } else {
        m_volts.reset();
        m_source = tr("Напряжение взято из загруженного блока, но его формула не даёт "
                      "полной шкалы");
        m_noVoltage = scale.Warnings.front();
    }
    Recompute();
}

void TDividerDialog::Recompute()
{
    const TDividerOptions options{TESeries(m_series->checkedId()), TResistorSize(m_sizes->checkedId())};
    const TDividerResult result =
        m_volts ? DesignDivider(*m_volts, options) : TDividerResult::Refused(m_noVoltage);
    QStringList report;
    if (!m_source.isEmpty())
        report << m_source;
    QStringList warnings;
    if (result.IsAccepted()) {
        const TDivider& d = result.Value();
        m_schematic->SetValues(FromStd(R1Value(d.Parts)), FromStd(FormatOhms(d.Parts.R2Ohms)),
                               FromStd(FormatOhms(d.Parts.R3Ohms)));
        report << FromStd(DividerReport(d)).trimmed();
        for (const std::string& warning : DividerWarningTexts(d))
            warnings << FromStd(warning);
    } else {
        m_schematic->SetValues({}, {}, {});
        warnings << FromStd(result.Refusal());
    }
    m_report->setPlainText(report.join(QLatin1Char('\n')));
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    layout()->activate(); // the warnings take the lines they need at once
}

void TDividerDialog::setVisible(bool visible)
{
    if (visible && !m_sized) {
        m_sized = true;
        const QSize hint = sizeHint();
        const int height =
            layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(hint.width()) : hint.height();
        resize(FittedToScreen(this, {hint.width(), height}));
    }
    QDialog::setVisible(visible); // placed over the main window and kept on the screen
}

QString TDividerDialog::ReportText() const
{
    QString text = m_report->toPlainText();
    if (!m_warnings->text().isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + m_warnings->text();
    return text + QLatin1Char('\n');
}

void TDividerDialog::CopyButtonClick()
{
    QGuiApplication::clipboard()->setText(ReportText());
}
