#include "FileDialog.h"

#include "Language.h"
#include "ScreenRoom.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QSettings>

#include "Settings.h"
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeView>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Columns of Qt's file list.
constexpr int SizeColumn = 1;
constexpr int TypeColumn = 2;
constexpr int DateColumn = 3;

// Qt's file list writes sizes and dates in the system's locale whatever the default one is, and
// names a folder's type with a word its Russian translation lacks. The program's language is used
// instead, so that the list speaks one language; the MIME database, which names the files' types
// in the default locale's language, has the word for a folder too.
class TLanguageList final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole) {
            const QModelIndex source = mapToSource(index);
            switch (index.column()) {
            case SizeColumn:
                return files->isDir(source) ? QString() : FileSizeText(files->size(source));
            case TypeColumn:
                if (files->isDir(source))
                    return QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
                break;
            case DateColumn:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's own question before a file is replaced takes the style's icons on its buttons; this one
// asks the same in Qt's words with plain buttons, as the program's other boxes have. The system's
// own dialog (Windows) has asked already by the time it hands the file over: it is not asked again.
class TFileDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QString file = selectedFiles().value(0);
        const QFileInfo info(file);
        // Qt builds its own widgets only when it shows no system dialog.
        const bool systemDialog = !findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (systemDialog || acceptMode() != AcceptSave || testOption(DontConfirmOverwrite) ||
            file.isEmpty() || !info.exists() || info.isDir()) {
            QFileDialog::accept();
            return;
        }
        QMessageBox question(
            QMessageBox::Warning, windowTitle(),
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
            QMessageBox::Yes | QMessageBox::No, this);
        question.setDefaultButton(QMessageBox::No);
        for (QAbstractButton* button : question.buttons())
            button->setIcon(QIcon());
        if (question.exec() != QMessageBox::Yes)
            return;
        setOption(DontConfirmOverwrite);
        QFileDialog::accept();
        setOption(DontConfirmOverwrite, false);
    }
};

// A new model drops the selection that the dialog made of the proposed file when it was built;
// the file is chosen again, as the dialog itself would.
void ChooseProposedFile(QFileDialog& dialog, const QIdentityProxyModel& list)
{
    const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    const auto* files = qobject_cast<const QFileSystemModel*>(list.sourceModel());
    if (!name || name->text().isEmpty() || !view || !files)
        return;
    const QModelIndex file = list.mapFromSource(files->index(dialog.directory().filePath(name->text())));
    if (file.isValid())
        view->selectionModel()->select(file, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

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
    const QLocale locale; // the one TLanguageList writes in
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text) + ColumnPadding; };

    const int size = width(FileSizeText(1023 * 1024 + 1013));
    const QMimeDatabase mimes;
    int type = 0;
    for (const char* name : {"inode/directory", "text/plain", "application/octet-stream"})
        type = std::max(type, width(mimes.mimeTypeForName(QLatin1String(name)).comment()));
    const int date =
        width(locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat));

    QHeaderView* header = view->header();
    header->resizeSection(0, NameColumnWidth);
    header->resizeSection(SizeColumn, size);
    header->resizeSection(TypeColumn, type);
    header->resizeSection(DateColumn, date);

    // The places panel as wide as its names, the list as wide as its columns.
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (splitter && sidebar && splitter->count() == 2) {
        const int places = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + ColumnPadding;
        const int list = NameColumnWidth + size + type + date +
                         view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth();
        splitter->setSizes({places, list});
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        dialog.resize(FittedToScreen(
            &dialog, {std::max(dialog.width(),
                               margins.left() + places + splitter->handleWidth() + list + margins.right()),
                      std::max(dialog.height(), DialogHeight)}));
    }
}

// Qt 6's file dialog keeps its folder, history and view under the name "QtProject" that every Qt
// program shares (the registry's HKCU\Software\QtProject on Windows), whatever the program is
// called. What was there when the dialog was built is put back once the dialog has written its
// own: a child object is destroyed after the dialog's destructor has saved.
class TSharedSettingsKeeper final : public QObject
{
public:
    explicit TSharedSettingsKeeper(QObject* dialog) : QObject(dialog)
    {
        QSettings shared(QSettings::UserScope, SharedName);
        m_wasEmpty = shared.allKeys().isEmpty();
        shared.beginGroup(Group);
        for (const QString& key : shared.allKeys())
            m_values.insert(key, shared.value(key));
    }
    ~TSharedSettingsKeeper() override
    {
        QString file;
        bool empty = false;
        {
            QSettings shared(QSettings::UserScope, SharedName);
            shared.remove(Group);
            shared.beginGroup(Group);
            for (auto value = m_values.cbegin(); value != m_values.cend(); ++value)
                shared.setValue(value.key(), value.value());
            shared.endGroup();
            empty = shared.allKeys().isEmpty();
            file = shared.fileName();
        }
        if (!m_wasEmpty || !empty)
            return;
#ifdef Q_OS_WIN
        // Keys left empty; each goes only if nothing else lies under it.
        RegDeleteKeyW(HKEY_CURRENT_USER, LR"(Software\QtProject\OrganizationDefaults)");
        RegDeleteKeyW(HKEY_CURRENT_USER, LR"(Software\QtProject)");
#else
        QFile::remove(file);
#endif
    }

private:
    static constexpr QLatin1StringView SharedName{"QtProject"};
    static constexpr QLatin1StringView Group{"FileDialog"};
    bool m_wasEmpty = true;
    QVariantMap m_values;
};

} // namespace

QString StartPath(const QString& proposed)
{
    if (QFileInfo(proposed).isAbsolute())
        return proposed;
    QString folder = TSettings::LastFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return proposed.isEmpty() ? folder : QDir(folder).filePath(proposed);
}

void RememberFolder(const QString& chosenFile)
{
    if (!chosenFile.isEmpty())
        TSettings::SetLastFolder(QFileInfo(chosenFile).absolutePath());
}

QString FileSizeText(qint64 bytes)
{
    QLocale locale;
    if (CurrentLanguage() == TLanguage::English)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (bytes < 1024) {
        // Russian's own plural is chosen here; a translation has its own forms of each.
        const bool few = RussianPlural(bytes) == rpFew;
        const int n = int(bytes);
        return (few ? QCoreApplication::translate("FileSizeText", "%1 байта", nullptr, n)
                    : QCoreApplication::translate("FileSizeText", "%1 байт", nullptr, n))
            .arg(locale.toString(bytes));
    }
    static const char* const units[] = {
        QT_TRANSLATE_NOOP("FileSizeText", "КиБ"), QT_TRANSLATE_NOOP("FileSizeText", "МиБ"),
        QT_TRANSLATE_NOOP("FileSizeText", "ГиБ"), QT_TRANSLATE_NOOP("FileSizeText", "ТиБ"),
        QT_TRANSLATE_NOOP("FileSizeText", "ПиБ"), QT_TRANSLATE_NOOP("FileSizeText", "ЭиБ")};
    double value = double(bytes);
    std::size_t unit = 0;
    // The unit is chosen after rounding: 1048575 bytes read "1,0 МиБ", not "1024,0 КиБ".
    for (value /= 1024; std::round(value * 10) >= 1024 * 10 && unit + 1 < std::size(units); ++unit)
        value /= 1024;
    return locale.toString(value, 'f', 1) + QLatin1Char(' ') +
           QCoreApplication::translate("FileSizeText", units[unit]);
}

std::unique_ptr<QFileDialog> BuildFileDialog(QWidget* parent, const TFileRequest& request,
                                             TFileDialogMode mode)
{
    std::unique_ptr<QFileDialog> dialog = std::make_unique<TFileDialog>(
        parent, request.caption, StartPath(request.proposedPath), request.filter);
    new TSharedSettingsKeeper(dialog.get());
    auto* list = new TLanguageList(dialog.get());
    dialog->setProxyModel(list);
    ChooseProposedFile(*dialog, *list);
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
