#include "DividerDialog.h"

#include "Assets.h"
#include "Controls.h"
#include "DividerDesign.h"
#include "DividerSchematic.h"
#include "EnterPressesButtons.h"
#include "FormulaScale.h"
#include "GroupBox.h"
#include "ReadableColor.h"
#include "StdText.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// Wide and tall enough for the longest report, at 1000 V, without a scroll bar.
constexpr int DialogWidth = 600;
constexpr int DialogHeight = 556;
constexpr int ColumnLeft = 306; // right of the schematic
constexpr int ColumnWidth = DialogWidth - ColumnLeft - 8;
constexpr int ReportTop = 252;
constexpr int ReportHeight = 230;
constexpr int WarningsTop = ReportTop + ReportHeight + 6;
constexpr int ButtonsTop = DialogHeight - 8 - 25;

// One radio button a line in a group box; the first is chosen unless `chosen` says otherwise.
QButtonGroup* PlaceChoices(QWidget* group, const QList<std::pair<const char*, QString>>& choices, int chosen)
{
    auto* buttons = new QButtonGroup(group);
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = Place<QRadioButton>(group, choices[i].first, 10, 18 + 20 * i, group->width() - 18, 17);
        radio->setText(choices[i].second);
        radio->setChecked(i == chosen);
        buttons->addButton(radio, i);
    }
    return buttons;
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
    setFixedSize(DialogWidth, DialogHeight);

    m_schematic = Place<TDividerSchematic>(this, "Schematic", 8, 8, 290, 236);

    auto* series = Place<TGroupBox>(this, "SeriesGroup", ColumnLeft, 4, ColumnWidth, 82);
    series->setTitle(tr("Ряд R1 и R2"));
    m_series = PlaceChoices(series,
                            {{"E12Button", tr("E12, допуск 5 %")},
                             {"E24Button", tr("E24, допуск 5 %")},
                             {"E96Button", tr("E96, допуск 1 %")}},
                            int(esE24));
    auto* sizes = Place<TGroupBox>(this, "SizeGroup", ColumnLeft, 92, ColumnWidth, 82);
    sizes->setTitle(tr("Части R1"));
    m_sizes = PlaceChoices(sizes,
                           {{"QuarterWattButton", FromStd(SizeName(rsQuarterWatt))},
                            {"HalfWattButton", FromStd(SizeName(rsHalfWatt))},
                            {"OneWattButton", FromStd(SizeName(rsOneWatt))}},
                           int(rsQuarterWatt));

    m_report = Place<QPlainTextEdit>(this, "ReportText", 8, ReportTop, DialogWidth - 16, ReportHeight);
    m_report->setReadOnly(true);

    m_warnings = PlaceWrappedLabel(this, "WarningLabel", QString(), 8, WarningsTop, DialogWidth - 16, 26);
    ShowAsWarning(m_warnings);

    m_copy = Place<QPushButton>(this, "CopyButton", 8, ButtonsTop, 129, 25);
    m_copy->setText(tr("Скопировать в буфер"));
    m_copy->setAutoDefault(false);
    m_close = Place<QPushButton>(this, "CloseButton", DialogWidth - 8 - 75, ButtonsTop, 75, 25);
    m_close->setText(tr("Закрыть"));
    m_close->setDefault(true);

    connect(m_series, &QButtonGroup::idClicked, this, &TDividerDialog::Recompute);
    connect(m_sizes, &QButtonGroup::idClicked, this, &TDividerDialog::Recompute);
    connect(m_copy, &QPushButton::clicked, this, &TDividerDialog::CopyButtonClick);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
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
        for (const std::string& warning : d.Warnings)
            warnings << FromStd(warning);
    } else {
        m_schematic->SetValues({}, {}, {});
        warnings << FromStd(result.Refusal());
    }
    m_report->setPlainText(report.join(QLatin1Char('\n')));
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    m_warnings->resize(m_warnings->width(), m_warnings->heightForWidth(m_warnings->width()));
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
