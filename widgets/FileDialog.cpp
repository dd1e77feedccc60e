#include "FileDialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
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

    // The list beside the places panel gets the width of its columns.
    int places = 0;
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
        splitter && splitter->count() > 1)
        places = splitter->widget(0)->sizeHint().width();
    const int list = NameColumnWidth + size + type + date + view->verticalScrollBar()->sizeHint().width();
    dialog.resize(std::max(dialog.width(), places + list + 40), std::max(dialog.height(), DialogHeight));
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
