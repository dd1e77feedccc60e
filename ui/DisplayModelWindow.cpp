#include "DisplayModelWindow.h"

#include "AppDialogs.h"
#include "Assets.h"
#include "DisplayModel.h"
#include "DisplayModelPlot.h"
#include "ModelSignal.h"
#include "StdText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QSpinBox* AddSpin(QHBoxLayout* row, const char* name, const QString& caption, int maximum, int value)
{
    auto* label = new QLabel(caption);
    auto* spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(0, maximum);
    spin->setValue(value);
    label->setBuddy(spin);
    row->addWidget(label);
    row->addWidget(spin);
    return spin;
}

QLabel* AddText(QVBoxLayout* column, const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    column->addWidget(label);
    return label;
}

} // namespace

TDisplayModelWindow::TDisplayModelWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DisplayModelWindow"));
    setWindowTitle(QStringLiteral("Как будет показывать"));
    setFont(WindowFont());

    auto* column = new QVBoxLayout(this);
    AddText(column, "Note")
        ->setText(QStringLiteral(
            "Прошивка 5 версии на значениях главного окна, обновление за обновлением. Точки — значение "
            "формулы New для каждого X, линия — показание индикатора. Затенены обновления, когда индикатор "
            "мигает: показание меньше нижней границы мигания или больше верхней, так что при выключенном "
            "мигании (границы 0 и 999) показания от 0 до 999 не мигают."));

    auto* row = new QHBoxLayout;
    m_start = AddSpin(row, "StartX", QStringLiteral("Скачок X от"), LargestInput, 200);
    m_end = AddSpin(row, "EndX", QStringLiteral("до"), LargestInput, 800);
    row->addWidget(new QLabel(QStringLiteral("после %1 обновлений;").arg(StepAfter)));
    m_noise = AddSpin(row, "Noise", QStringLiteral("шум ±"), LargestInput, 3);
    row->addWidget(new QLabel(QStringLiteral("отсчётов X")));
    row->addStretch();
    column->addLayout(row);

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
    column->addWidget(m_pages, 1);

    m_settle = AddText(column, "Settle");
    m_spread = AddText(column, "Spread");

    for (QSpinBox* spin : {m_start, m_end, m_noise})
        connect(spin, &QSpinBox::valueChanged, this, &TDisplayModelWindow::Recalculate);
    Recalculate();
}

void TDisplayModelWindow::SetValues(const TCalcInput& values)
{
    m_values = values;
    Recalculate();
}

void TDisplayModelWindow::Recalculate()
{
    QString refusal;
    try {
        const TModelCheck check = CheckModelInput(m_values);
        if (check.IsAccepted()) {
            const TStepSignal signal{m_start->value(), m_end->value(), m_noise->value(), 1,
                                     DefaultModelUpdates};
            const TModelSummary summary = SummarizeStep(check.Settings(), signal);
            m_plot->setRun(RunDisplayModel(check.Settings(), StepInputs(signal)));
            m_settle->setText(FromStd(SettleText(summary, m_values.UpdateCycles, DefaultModelUpdates)));
            m_spread->setText(FromStd(SpreadText(summary)));
            m_pages->setCurrentWidget(m_plot);
            return;
        }
        refusal = FromStd(check.Refusal());
    } catch (const TCalcError& e) {
        refusal = ErrorReportText(FromStd(e.Message())); // as the error report words it
    }
    m_refusal->setText(refusal.remove(QLatin1Char('\r'))); // the refusals break lines with LF CR
    m_settle->clear();
    m_spread->clear();
    m_plot->setRun({});
    m_pages->setCurrentWidget(m_refusal);
}
