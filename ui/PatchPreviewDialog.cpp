/*
 * Builds a modal-style preview of a firmware patch and lets the user confirm or cancel it. The
 * constructor does all the work: it reads the cells once into a read-only table, sizes that table
 * to its content and the screen, and adds a count of changes and two buttons. Nothing is written
 * here; the choice leaves only as the dialog's accepted or rejected result, so the caller has to
 * act on it.
 */
#include "PatchPreviewDialog.h"

#include "StdText.h"
#include "TextScan.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TPatchPreviewDialog::TPatchPreviewDialog(const TPatchCells& cells, const QString& chip, const QString& output,
                                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PatchPreviewDialog"));
    setWindowTitle(tr("Вставить в прошивку"));
    // A dialog does not take its parent's font by itself.
    if (parent)
        setFont(parent->window()->font());
    auto* layout = new QVBoxLayout(this);

    // Both values go into one arg call, so a "%2" that happened to stand in the chip text would
    // not be replaced by the file name. The label shows the bare name and the tooltip the full
    // path.
    auto* about = new QLabel(tr("%1\nБудет записано в %2").arg(chip, QFileInfo(output).fileName()), this);
    about->setObjectName(QStringLiteral("PatchFileLabel"));
    about->setWordWrap(true);
    about->setToolTip(QDir::toNativeSeparators(output));
    layout->addWidget(about);

    CellsTable = new QTableWidget(int(CellCount), 4, this);
    CellsTable->setObjectName(QStringLiteral("PatchCellsTable"));
    CellsTable->setHorizontalHeaderLabels({tr("Ячейка"), tr("Сейчас в файле"), tr("Будет"), tr("Поле")});
    CellsTable->verticalHeader()->hide();
    CellsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CellsTable->setSelectionMode(QAbstractItemView::NoSelection);
    CellsTable->setFocusPolicy(Qt::NoFocus);
    for (int n = 0; n < int(CellCount); ++n) {
        const TPatchCell& cell = cells[std::size_t(n)];
        // A cell with no present value shows a dash, which keeps it apart from a cell that holds
        // 00.
        const QString now = cell.Now ? FromStd(HexDigits(*cell.Now, 2)) : QStringLiteral("—");
        // The mark is in the text as well as in the type, so it survives any palette.
        const QString next =
            FromStd(HexDigits(cell.New, 2)) + (cell.Changed() ? QStringLiteral(" *") : QString());
        // The order must match the header labels above, since the column index picks the text.
        const QString texts[] = {QString::number(n), now, next, FromStd(CellFieldName(std::size_t(n)))};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column < 3)
                item->setTextAlignment(Qt::AlignCenter);
            if (cell.Changed()) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item, so nothing here deletes it.
            CellsTable->setItem(n, column, item);
        }
    }
    // Sizes are fitted only after all cells are filled and bolded, because bold text is wider; the
    // sums below read these fitted sizes.
    CellsTable->resizeColumnsToContents();
    CellsTable->resizeRowsToContents();
    CellsTable->horizontalHeader()->setStretchLastSection(true);
    // Every cell in view at once, where the screen has the room; a scroll bar's room kept, lest
    // one that shows on a small screen hide the last column.
    int width = 2 * CellsTable->frameWidth() + CellsTable->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < CellsTable->columnCount(); ++column)
        width += CellsTable->columnWidth(column);
    int height = CellsTable->horizontalHeader()->sizeHint().height() + 2 * CellsTable->frameWidth();
    for (int n = 0; n < CellsTable->rowCount(); ++n)
        height += CellsTable->rowHeight(n);
    const int room = (parent ? parent->screen() : screen())->availableGeometry().height();
    // The height is capped at two thirds of the screen's available height: with 900 pixels of
    // room, a table needing 700 gets a minimum of 600 and scrolls. As this is a minimum, the user
    // can still enlarge the dialog, and the stretch of 1 gives the extra height to the table.
    CellsTable->setMinimumSize(width, std::min(height, room * 2 / 3));
    layout->addWidget(CellsTable, 1);

    auto* count = new QLabel(FromStd(PatchChangeCountText(cells)) + tr(" (отмечены жирным и «*»)"), this);
    count->setObjectName(QStringLiteral("PatchCountLabel"));
    layout->addWidget(count);

    auto* buttons = new QDialogButtonBox(this);
    WriteButton = buttons->addButton(tr("Записать"), QDialogButtonBox::AcceptRole);
    WriteButton->setObjectName(QStringLiteral("WriteButton"));
    // Enter confirms the write while no other button has the focus.
    WriteButton->setDefault(true);
    buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
