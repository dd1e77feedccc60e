#include "FileDialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace {

// Room a column needs besides its text: the header's and the cells' margins.
constexpr int ColumnPadding = 24;
constexpr int NameColumnWidth = 280;
constexpr int DialogHeight = 440;

// Columns of the file list: name, size, type, date modified; each sized for the widest text it
// usually shows, formatted the way the list formats it.
void SizeColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    const QFontMetrics metrics(view->font());
    const QLocale locale = QLocale::system();
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text) + ColumnPadding; };

    const int size = width(locale.formattedDataSize(1023 * 1024 + 1013));
    const QMimeDatabase mimes;
    int type = 0;
    for (const char* name : {"inode/directory", "text/plain", "application/octet-stream"})
        type = std::max(type, width(mimes.mimeTypeForName(QLatin1String(name)).comment()));
    const int date =
        width(locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat));

    QHeaderView* header = view->header();
    header->resizeSection(0, NameColumnWidth);
    header->resizeSection(1, size);
    header->resizeSection(2, type);
    header->resizeSection(3, date);

    // The places panel as wide as its names, the list as wide as its columns.
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (splitter && sidebar && splitter->count() == 2) {
        const int places = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + ColumnPadding;
        const int list = NameColumnWidth + size + type + date +
                         view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth();
        splitter->setSizes({places, list});
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        dialog.resize(std::max(dialog.width(),
                               margins.left() + places + splitter->handleWidth() + list + margins.right()),
                      std::max(dialog.height(), DialogHeight));
    }
}

} // namespace

std::unique_ptr<QFileDialog> BuildFileDialog(QWidget* parent, const TFileRequest& request,
                                             TFileDialogMode mode)
{
    auto dialog =
        std::make_unique<QFileDialog>(parent, request.caption, request.proposedPath, request.filter);
    if (mode == fdSave) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(request.defaultSuffix);
        // The plain request replaces an existing file silently, as the text file always was.
        if (request.filter.isEmpty())
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    SizeColumns(*dialog);
    return dialog;
}
