/*
 * Turns a voltage and two radio choices into a resistor divider, its report, its parts list and a
 * display formula. SetVoltage and SetLoadedFullScale store the voltage, or the reason there is
 * none, and call Recompute. That derives the design, the formula and the parts, fills the texts
 * and ends in ShowDesign, which refreshes the parts page and the buttons. A click on a radio
 * button runs the same Recompute, so one of the two setters has to come first. The copy actions
 * take what is shown, while the build sheet is composed afresh from the stored voltage, the
 * choices and the main window's fields.
 */
#include "DividerDialog.h"

#include "AppDialogs.h"
#include "Assets.h"
#include "BuildSheet.h"
#include "DividerDesign.h"
#include "DividerSchematic.h"
#include "EnterPressesButtons.h"
#include "Files.h"
#include "FormulaScale.h"
#include "GroupBox.h"
#include "Language.h"
#include "PartsList.h"
#include "ReadableColor.h"
#include "ScreenRoom.h"
#include "StdText.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The report is shown whole without a scroll bar when the screen has room: as wide and as tall as
// the longest one, for 1000 V, under any of the choices.
class TReportView : public QPlainTextEdit
{
public:
    // Keeps the lines rather than their measured sizes: the view has no parent yet, so the font it
    // will be drawn with is not settled until the dialog's layout adopts it.
    TReportView()
    {
        for (const TESeries series : {esE12, esE24, esE96})
            for (const TResistorSize size : {rsQuarterWatt, rsHalfWatt, rsOneWatt}) {
                // Nine combinations are tried; one that is refused adds no report and so does not
                // count towards the size.
                const TRefusalOr<TDisplayDivider> result =
                    DesignDisplayDivider(DividerLargestVoltage, {series, size});
                // Trimming drops a line break at the end, which the split would otherwise turn
                // into an empty line and sizeHint would count as height.
                if (result.IsAccepted())
                    m_reports
                        << (FromStd(DividerReport(result.Value().Divider)).trimmed().split(QLatin1Char('\n'))
                            << FromStd(DisplayFormulaLine(result.Value().Display)));
            }
        // The longest formula line, with the point after the first digit.
        m_reports << QStringList{FromStd(DisplayFormulaLine(DisplayFormula(6)))};
    }

    QSize sizeHint() const override
    {
        // Laid out as the view lays out its lines, each as high as its font and leading make it.
        const auto lineSize = [this](const QString& text) {
            // Measures with the font of the moment, so the hint follows a later font change.
            QTextLayout layout(text, font());
            layout.beginLayout();
            QTextLine line = layout.createLine();
            // Far wider than a report line, so the text stays on one line and its natural width is
            // its full width.
            line.setLineWidth(1e6);
            layout.endLayout();
            return QSizeF(line.naturalTextWidth(), line.height());
        };
        // The line naming the voltage's source is not among the stored reports, so the height of
        // any one-line text stands in for it.
        const qreal lineHeight = lineSize(QStringLiteral("X")).height();
        qreal width = 0;
        qreal height = 0;
        for (const QStringList& report : m_reports) {
            qreal lines = lineHeight; // where a loaded block's voltage came from
            for (const QString& text : report) {
                const QSizeF size = lineSize(text);
                // The width is the maximum over the lines of every report, the height a sum within
                // one report, so the two may come from different reports.
                width = std::max(width, size.width());
                lines += size.height();
            }
            height = std::max(height, lines);
        }
        // Frame and document margin lie on both sides: a frame of 1 and a margin of 4 add 2 * (1 +
        // 4) = 10 pixels each way.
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

// The parts list whole, with no column out of view: the short columns as wide as their texts, the
// kind, the grade and the note sharing the rest, wrapped, which asks for a few words a line.
class TPartsView : public QTreeWidget
{
public:
    // Columns count from 0. The width hint, the delegate and ShowDesign's stretching share this
    // test; a column treated as wrapped in one and not in another would get rows of the wrong
    // height or a wrong width.
    static bool Wraps(int column) { return column == 1 || column == 3 || column == 7; }

    QSize sizeHint() const override
    {
        // The scroll bar's width is counted whether or not it shows, so its appearance takes no
        // room from the columns.
        int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        // A short column needs the wider of its header and its contents; a wrapped one asks for a
        // fixed share, since its full text could be very long.
        for (int column = 0; column < columnCount(); ++column)
            width += Wraps(column) ? fontMetrics().averageCharWidth() * WrappedChars
                                   : std::max(header()->sectionSizeHint(column), sizeHintForColumn(column));
        return {width, QTreeWidget::sizeHint().height()};
    }

private:
    // In average characters of the view's font; three wrapped columns together ask for 66.
    static constexpr int WrappedChars = 22;
};

// A wrapped text's lines depend on its column's width, which the tree does not hand its delegate.
class TWrappingDelegate : public QStyledItemDelegate
{
public:
    // The view becomes the delegate's parent and deletes it, so the plain pointer needs no cleanup
    // here.
    explicit TWrappingDelegate(QTreeView* view) : QStyledItemDelegate(view), m_view(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem within = option;
        // The base class wraps within the rectangle's width, so the column's present width decides
        // how many lines the row gets. The height of 1 is a filler.
        if (TPartsView::Wraps(index.column()))
            within.rect = QRect(0, 0, m_view->columnWidth(index.column()), 1);
        else
            within.features &= ~QStyleOptionViewItem::WrapText; // as wide as its text
        return QStyledItemDelegate::sizeHint(within, index);
    }

private:
    QTreeView* m_view;
};

// One radio button a line in a group box; the first is chosen unless `chosen` says otherwise.
QButtonGroup* AddChoices(QGroupBox* group, const QList<std::pair<const char*, QString>>& choices, int chosen)
{
    // The group is exclusive by default, so clicking one button releases the others; the box owns
    // it.
    auto* buttons = new QButtonGroup(group);
    auto* column = new QVBoxLayout(group);
    // Below the title, which sits on the frame line.
    column->setContentsMargins(10, group->fontMetrics().height() + 2, 8, 6);
    column->setSpacing(2);
    for (int i = 0; i < choices.size(); ++i) {
        // Made without a parent: the layout already belongs to the group box, so addWidget hands
        // the button over to it.
        auto* radio = new QRadioButton(choices[i].second);
        radio->setObjectName(QLatin1String(choices[i].first));
        // An index outside the list would leave every button unchecked, and checkedId() would
        // return -1 until a click.
        radio->setChecked(i == chosen);
        // The id is the position in the list, so the third entry gets 2. Recompute and
        // SheetButtonClick cast it back to TESeries or TResistorSize, so the entries must stand in
        // the order of the enum's values.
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

// Builds and connects the widgets but computes nothing; the report and the values stay empty until
// a voltage setter runs. Widgets created without a parent become the dialog's children through its
// layouts.
TDividerDialog::TDividerDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DividerDialog"));
    setWindowTitle(tr("Подбор резисторов делителя"));
    // CustomizeWindowHint turns off the default title bar hints, so each one wanted has to be
    // listed.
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
    QGroupBox* display = Group("DisplayFormulaGroup", tr("Формула индикатора"));
    // One row, so that the column stays no taller than the schematic.
    auto* displayColumn = new QHBoxLayout(display);
    displayColumn->setContentsMargins(10, display->fontMetrics().height() + 2, 8, 6);
    displayColumn->setSpacing(8);
    m_formula = new QLabel;
    m_formula->setObjectName(QStringLiteral("DisplayFormulaLabel"));
    m_formula->setTextFormat(Qt::PlainText);
    m_formula->setWordWrap(true);
    m_formula->setTextInteractionFlags(Qt::TextSelectableByMouse);
    displayColumn->addWidget(m_formula, 1);
    m_takeFormula = new QPushButton(tr("Взять формулу"));
    m_takeFormula->setObjectName(QStringLiteral("TakeFormulaButton"));
    // Push buttons in a dialog are auto-default and would take the default role from the close
    // button on getting the focus; the other action buttons turn this off too.
    m_takeFormula->setAutoDefault(false);
    m_takeFormula->setToolTip(tr("Поставить эти A, B и C в поля главного окна и рассчитать блок"));
    displayColumn->addWidget(m_takeFormula, 0, Qt::AlignVCenter);
    choices->addWidget(display);
    // Takes up spare height, so the group boxes keep their natural size at the top.
    choices->addStretch();
    top->addLayout(choices, 1);
    column->addLayout(top);

    m_report = new TReportView;
    m_report->setObjectName(QStringLiteral("ReportText"));
    m_report->setReadOnly(true);
    // On a small screen the report scrolls rather than push the buttons off it.
    m_report->setMinimumHeight(4 * fontMetrics().lineSpacing());
    m_parts = new TPartsView;
    m_parts->setObjectName(QStringLiteral("PartsList"));
    m_parts->setRootIsDecorated(false);
    m_parts->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_parts->setWordWrap(true);
    // Texts are wrapped or given their full width, so none should end in an ellipsis.
    m_parts->setTextElideMode(Qt::ElideNone);
    m_parts->setItemDelegate(new TWrappingDelegate(m_parts));
    // The rows take the lines their wrapped texts need at the columns' new widths.
    connect(m_parts->header(), &QHeaderView::sectionResized, m_parts, [this] { m_parts->doItemsLayout(); });
    // Applies to every column for now; ShowDesign switches the wrapped ones to stretching once the
    // header labels have created them.
    m_parts->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Otherwise the last column would take the leftover width by itself instead of sharing it with
    // the other stretched ones.
    m_parts->header()->setStretchLastSection(false);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("ReportPages"));
    m_pages->setDocumentMode(true);
    m_pages->addTab(m_report, tr("Отчёт"));
    m_pages->addTab(m_parts, tr("Список деталей"));
    column->addWidget(m_pages, 1);

    m_warnings = new QLabel;
    m_warnings->setObjectName(QStringLiteral("WarningLabel"));
    m_warnings->setTextFormat(Qt::PlainText);
    m_warnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_warnings->setWordWrap(true);
    ShowAsWarning(m_warnings);
    column->addWidget(m_warnings);
    // What the last build sheet written was, until the dialog is opened again.
    m_sheetWritten = new QLabel;
    m_sheetWritten->setObjectName(QStringLiteral("SheetWrittenLabel"));
    m_sheetWritten->setTextFormat(Qt::PlainText);
    m_sheetWritten->setWordWrap(true);
    // A hidden label takes no room in the layout until a sheet has been written.
    m_sheetWritten->hide();
    column->addWidget(m_sheetWritten);

    // The copy button keeps its place at the left whatever order the style gives a button box.
    auto* buttonRow = new QHBoxLayout;
    m_copy = new QPushButton(tr("Скопировать в буфер"));
    m_copy->setObjectName(QStringLiteral("CopyButton"));
    m_copy->setAutoDefault(false);
    buttonRow->addWidget(m_copy);
    m_copyParts = new QPushButton(tr("Скопировать список"));
    m_copyParts->setObjectName(QStringLiteral("CopyPartsButton"));
    m_copyParts->setAutoDefault(false);
    m_copyParts->setToolTip(tr("Список деталей текстом, столбцами, для магазина"));
    buttonRow->addWidget(m_copyParts);
    m_sheet = new QPushButton(tr("Лист сборки (PDF)…"));
    m_sheet->setObjectName(QStringLiteral("SheetButton"));
    m_sheet->setAutoDefault(false);
    m_sheet->setToolTip(tr("Страница A4 для сборки: схема с номиналами, список деталей, формула, блок "
                           "параметров полей и настройка R3"));
    buttonRow->addWidget(m_sheet);
    auto* buttons = new QDialogButtonBox;
    buttons->setObjectName(QStringLiteral("ButtonBox"));
    m_close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::AcceptRole);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    m_close->setDefault(true);
    buttonRow->addWidget(buttons, 1);
    column->addLayout(buttonRow);

    // The id is dropped, as Recompute reads both groups itself. The signal comes from clicks, not
    // from setChecked, so setting the initial choices starts no calculation.
    connect(m_series, &QButtonGroup::idClicked, this, &TDividerDialog::Recompute);
    connect(m_sizes, &QButtonGroup::idClicked, this, &TDividerDialog::Recompute);
    connect(m_copy, &QPushButton::clicked, this, &TDividerDialog::CopyButtonClick);
    connect(m_copyParts, &QPushButton::clicked, this, &TDividerDialog::CopyPartsButtonClick);
    connect(m_sheet, &QPushButton::clicked, this, &TDividerDialog::SheetButtonClick);
    connect(m_takeFormula, &QPushButton::clicked, this, [this] {
        if (m_display)
            emit FormulaTaken(m_display->Formula);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    LetEnterPressButtons(this);
}

void TDividerDialog::SetVoltage(int volts)
{
    m_sheetWritten->hide();
    m_volts = volts;
    // Without this the report would still name an earlier loaded block as the source. A reason
    // left in m_noVoltage does no harm, being read only while m_volts is empty.
    m_source.clear();
    Recompute();
}

void TDividerDialog::SetLoadedFullScale(const TFormula& formula)
{
    m_sheetWritten->hide();
    const TFormulaScale scale = DescribeScale(formula);
    if (scale.Defined) {
        // AtFull counts tenths of a volt: 1234 gives 123, and 1235, being 123.5, rounds away from
        // zero to 124. The source line keeps the tenths, so it can differ from the voltage
        // designed for.
        m_volts = int(std::lround(double(scale.AtFull) / 10));
        m_source = tr("Напряжение взято из загруженного блока: его A, B, C при X = 1023 "
                      "показывают %1 В")
                       .arg(FromStd(FormatDecimal(double(scale.AtFull) / 10, 1)));
    } else {
        m_volts.reset();
        m_source = tr("Напряжение взято из загруженного блока, но его формула не даёт "
                      "полной шкалы");
        // Becomes the refusal text in Recompute. front() needs a non-empty list, so an undefined
        // scale must come with at least one warning.
        m_noVoltage = scale.Warnings.front();
    }
    Recompute();
}

// Ends in one of three states: a full divider, the input protection alone, or nothing but the
// reason. The stored results are replaced or cleared before the widgets are filled, so nothing of
// the previous voltage stays visible.
void TDividerDialog::Recompute()
{
    const TDividerOptions options{TESeries(m_series->checkedId()), TResistorSize(m_sizes->checkedId())};
    // A missing voltage is wrapped as a refusal too, so the branches below get their explanation
    // from result.Refusal() in either case.
    const TRefusalOr<TDisplayDivider> result =
        m_volts ? DesignDisplayDivider(*m_volts, options) : TRefusalOr<TDisplayDivider>::Refused(m_noVoltage);
    if (result.IsAccepted())
        m_design = result.Value();
    else
        m_design.reset();
    // From 1 V to 5 V the display's formula holds without a divider: the input needs only its
    // protection.
    const bool noDivider = !m_design && m_volts && *m_volts >= 1 && *m_volts <= DividerSupply;
    m_display.reset();
    m_partsShown.clear();
    if (m_design) {
        m_display = m_design->Display;
        m_partsShown = PartsList(m_design->Divider);
    } else if (noDivider) {
        m_display = DisplayFormula(*m_volts);
        m_partsShown = ProtectionParts(*m_volts);
    }
    QStringList report;
    if (!m_source.isEmpty())
        report << m_source;
    QStringList warnings;
    if (m_design) {
        const TDivider& d = m_design->Divider;
        m_schematic->SetValues(FromStd(R1Value(d.Parts)), FromStd(FormatOhms(d.Parts.R2Ohms)),
                               FromStd(FormatOhms(d.Parts.R3Ohms)));
        // Nothing is put between the two texts, so the formula gets a line of its own only if the
        // divider's report ends with a line break.
        report << FromStd(DividerReport(d) + DisplayFormulaLine(m_design->Display));
        if (const std::string limit = DisplayLimitText(m_design->Display); !limit.empty())
            warnings << FromStd(limit);
        for (const std::string& warning : DividerWarningTexts(d))
            warnings << FromStd(warning);
    } else if (noDivider) {
        // If 3 V is refused a divider, this branch shows the protection resistor as R1 and "нет"
        // for R2 and R3, the formula for 3 V in the report, and the refusal among the warnings as
        // the explanation.
        m_schematic->SetValues(FromStd(FormatOhms(ProtectionOhms)), tr("нет"), tr("нет"));
        report << FromStd(DisplayFormulaLine(*m_display));
        warnings << FromStd(result.Refusal());
    } else {
        // Empty texts wipe the previous values; the report is left with the source line, if there
        // is one.
        m_schematic->SetValues({}, {}, {});
        warnings << FromStd(result.Refusal());
    }
    m_report->setPlainText(report.join(QLatin1Char('\n')));
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    ShowDesign();
    layout()->activate(); // the warnings take the lines they need at once
}

// Relies on Recompute having set m_design, m_display and m_partsShown just before.
void TDividerDialog::ShowDesign()
{
    // Removes the rows but keeps the header, so the columns survive a voltage that gives no parts.
    m_parts->clear();
    m_takeFormula->setEnabled(m_display.has_value());
    m_copyParts->setEnabled(!m_partsShown.empty());
    // Stricter than the two buttons above: with protection alone the formula and the parts can be
    // taken, but there is no design for a sheet. SetFieldsSource does not refresh this state, so
    // it has to be called before the voltage is set.
    m_sheet->setEnabled(m_design.has_value() && m_readFields != nullptr);
    if (!m_display) {
        m_formula->setText(tr("Нет напряжения, для которого её найти"));
        return;
    }
    // Decimals fixes the digits after the mark, so 12.5 with two decimals reads 12.50;
    // QString::number writes a point, which is then swapped for DecimalMark().
    const TDisplayFormula& display = *m_display;
    const TFormula& f = display.Formula;
    // The full scale as the display shows it, its point included; the report says it in words.
    const QString text = tr("A = %1, B = %2, C = %3\nпри X = 1023: %4")
                             .arg(f.Multiplier)
                             .arg(f.Divisor)
                             .arg(f.Offset)
                             .arg(QString::number(display.FullScaleVolts(), 'f', display.Decimals)
                                      .replace(QLatin1Char('.'), QLatin1Char(DecimalMark())));
    m_formula->setToolTip(FromStd(DisplayFormulaLine(display)));
    m_formula->setText(text);

    QStringList header;
    for (const std::string& title : PartsListHeader())
        header << FromStd(title);
    m_parts->setHeaderLabels(header);
    // A column's own mode can be set only once the column exists, hence after the labels.
    for (int column = 0; column < int(header.size()); ++column)
        if (TPartsView::Wraps(column))
            m_parts->header()->setSectionResizeMode(column, QHeaderView::Stretch);
    for (const TPart& part : m_partsShown) {
        QStringList fields;
        for (const std::string& field : PartFields(part))
            fields << (field.empty() ? QStringLiteral("—") : FromStd(field));
        // Passing the tree as parent appends the row and gives the tree ownership.
        auto* item = new QTreeWidgetItem(m_parts, fields);
        // The note can wrap over many lines, so it is repeated as a tool tip. Index 7 and last()
        // mean the same cell only while PartFields returns eight fields.
        item->setToolTip(7, fields.last());
    }
}

void TDividerDialog::setVisible(bool visible)
{
    // Sizes the dialog once, so a size the user gives it survives closing and reopening.
    if (visible && !m_sized) {
        m_sized = true;
        // The hint counts the current warnings and parts, so the voltage should be set before the
        // first showing.
        const QSize hint = sizeHint();
        // Wrapped labels grow taller as they get narrower, so the height is asked for at the very
        // width the dialog will get.
        const int height =
            layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(hint.width()) : hint.height();
        resize(FittedToScreen(this, {hint.width(), height}));
    }
    QDialog::setVisible(visible); // placed over the main window and kept on the screen
}

QString TDividerDialog::ReportText() const
{
    // Reads the widgets, so the copy matches the screen. A report "r" with a warning "w" gives
    // "r\nw\n"; without a report the result is "w\n", with no blank line in front.
    QString text = m_report->toPlainText();
    if (!m_warnings->text().isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + m_warnings->text();
    return text + QLatin1Char('\n');
}

void TDividerDialog::CopyButtonClick()
{
    QGuiApplication::clipboard()->setText(ReportText());
}

QString TDividerDialog::PartsText() const
{
    // Without parts the text is empty, and CopyPartsButtonClick called directly would then empty
    // the clipboard's text.
    return m_partsShown.empty() ? QString() : FromStd(PartsListText(m_partsShown));
}

void TDividerDialog::CopyPartsButtonClick()
{
    QGuiApplication::clipboard()->setText(PartsText());
}

void TDividerDialog::SheetButtonClick()
{
    // Checked here as well as through the button's state, because the method is public and both
    // optionals are used below.
    if (!m_volts || !m_readFields)
        return;
    // A field that is no number or a file that cannot be written goes to the error report.
    try {
        const TDividerOptions options{TESeries(m_series->checkedId()), TResistorSize(m_sizes->checkedId())};
        // The fields are read at the moment of the click, and the sheet is composed before a file
        // name is asked for, so a refusal comes before the user has picked a file.
        const TRefusalOr<TBuildSheet> sheet =
            ComposeBuildSheet(m_readFields(), *m_volts, options, SheetDateToday());
        if (!sheet.IsAccepted()) {
            AppDialogs().ShowMessage(FromStd(sheet.Refusal()));
            return;
        }
        const QString fileName =
            AppDialogs().AskSaveFileName(this, {tr("Лист сборки"), tr("PDF (*.pdf)"), QStringLiteral("pdf"),
                                                tr("лист сборки %1 В.pdf").arg(*m_volts)});
        // An empty name means the user cancelled; an earlier message about a written sheet stays.
        if (fileName.isEmpty())
            return;
        WriteFileSafely(ToPath(fileName), BuildSheetPdf(sheet.Value()));
        // Reached only when the write has not thrown, so the label never announces a failed one.
        m_sheetWritten->setText(tr("Записано: %1").arg(QDir::toNativeSeparators(fileName)));
        m_sheetWritten->show();
    } catch (const TCalcError& e) {
        ReportError(FromStd(e.Message()));
    } catch (const std::exception& e) {
        // Exceptions must not leave a slot into Qt's event loop, so other standard ones are
        // reported too, their text read as UTF-8.
        ReportError(QString::fromUtf8(e.what()));
    }
}
