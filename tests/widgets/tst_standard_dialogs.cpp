// Qt's own dialogs, menus and boxes as the program shows them: in Russian whatever the system's
// language (the test runs under an English one), message boxes in the window's font with a plain
// OK, and a file dialog whose columns read whole, whose list gives sizes and dates in Russian and
// whose question before replacing a file has plain buttons.

#include "AppDialogs.h"
#include "FileDialog.h"
#include "MaskEdit.h"
#include "QtTranslation.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// A style that puts an icon on every dialog button, as some desktops' styles do.
class TIconButtonsStyle : public QProxyStyle
{
public:
    // A fixed base style, so that the outcome does not hang on the desktop the test runs on; only
    // the one hint below differs from Fusion.
    TIconButtonsStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The texts keep their ampersand and the shortcut after the tab, so comparisons have to include
// both. Separators carry no text and are left out.
QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

void WriteFile(const QString& path, qint64 size)
{
    QFile f(path);
    // A failing QVERIFY returns from this helper only: the test is marked as failed, but its
    // caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(QByteArray(size, 'x')) == size);
}

} // namespace

class TestStandardDialogs : public QObject
{
    Q_OBJECT

public:
    // Qt's file dialog keeps its column widths in the user's settings; a run of its own starts
    // from none and leaves none behind.
    static void initMain()
    {
        // QTEST_MAIN calls initMain before it creates the application, so both variables are in
        // place before Qt reads the locale or opens its settings. The first call of configHome()
        // creates the directory.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome().path()));
        qputenv("LC_ALL", "en_US.UTF-8");
    }

private slots:
    void initTestCase()
    {
        // Qt Test calls this slot once before the tests and runs none of them if it fails.
        QVERIFY(configHome().isValid());
        QVERIFY(InstallTranslations(TLanguage::Russian));
        // Confirms that LC_ALL took effect. Under a Russian system locale the tests below could
        // pass without the program doing anything.
        QCOMPARE(QLocale::system().language(), QLocale::English);
        UseLanguageFormats(TLanguage::Russian);
    }

    void qtTextsAreRussian()
    {
        QLineEdit edit;
        // Qt hands this menu over to the caller, so the unique_ptr has to delete it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const QStringList lineEditTexts = ActionTexts(*menu);
        QVERIFY2(lineEditTexts.contains(QStringLiteral("&Копировать\tCtrl+C")),
                 qPrintable(lineEditTexts.join('|')));

        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Сохранить"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));

        const auto dialog = BuildFileDialog(nullptr, {}, fdSave);
        // Found by the object name that Qt's own widget dialog gives the label; a native dialog of
        // the desktop has no such child.
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(),
                 QStringLiteral("&Имя файла:"));
    }

    // The masked field has a menu of its own; it speaks as a plain line edit's does.
    void maskedFieldMenuInQtWords()
    {
        QLineEdit edit;
        const std::unique_ptr<QMenu> standard(edit.createStandardContextMenu());
        TMaskEdit mask;
        const std::unique_ptr<QMenu> own(mask.createContextMenu());
        const QStringList texts = ActionTexts(*own);
        // Checked before the loop because an empty menu would pass the comparison below.
        QCOMPARE(texts.size(), 3);
        // Collects the strangers instead of stopping at the first, so a failure lists each text
        // that a plain line edit's menu lacks. Comparing with Qt's menu rather than with fixed
        // strings keeps this valid if Qt's wording changes.
        QStringList notQts;
        for (const QString& text : texts)
            if (!ActionTexts(*standard).contains(text))
                notQts << text;
        QCOMPARE(notQts, QStringList());
    }

    void boxesTakeTheWindowFontAndAPlainOk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("errorIcon");
        QTest::newRow("message") << int(bkMessage) << false;
        QTest::newRow("error report") << int(bkError) << true;
    }
    void boxesTakeTheWindowFontAndAPlainOk()
    {
        QFETCH(int, kind);
        // The name is kept and not the pointer, because setStyle deletes the style it replaces.
        // The guard below puts the old one back even when a failed check returns early.
        const QString before = QApplication::style()->name();
        QApplication::setStyle(new TIconButtonsStyle); // the application owns it
        const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });

        QWidget window;
        // Set on the window alone. The child inherits it, and the box is built with the child as
        // its parent. Qt does not pass a font on to a separate window by itself, so the box has it
        // only if BuildMessageBox sees to it.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        window.setFont(font);
        auto* child = new QWidget(&window);

        const std::unique_ptr<QMessageBox> box =
            BuildMessageBox(TBoxKind(kind), QStringLiteral("Текст"), child);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->font(), font);
        // The label that draws the text is checked apart from the box, as a child widget can have
        // a font of its own.
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font(), font);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->icon().isNull());
        // Compares with the row's errorIcon column directly: the critical icon belongs to the
        // error report and must be missing from the plain message.
        QTEST(box->icon() == QMessageBox::Critical, "errorIcon");

        // The style does put icons on a box left as Qt builds it.
        QMessageBox plain(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
        QVERIFY(!plain.button(QMessageBox::Ok)->icon().isNull());
    }

    void fileDialogColumnsReadWhole_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("save") << int(fdSave);
        QTest::newRow("open") << int(fdOpen);
    }
    void fileDialogColumnsReadWhole()
    {
        QFile::remove(configHome().filePath(QStringLiteral("QtProject.conf"))); // widths of an earlier dialog
        QFETCH(int, mode);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Names in both alphabets, sizes near either end of the KiB range and a folder give the
        // columns cells of different widths to fit.
        WriteFile(dir.filePath(QStringLiteral("результат.txt")), 19 * 1024 + 400);
        WriteFile(dir.filePath(QStringLiteral("voltmeter-v5.hex")), 1023 * 1024 + 1000);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("прошивки")));

        TFileRequest request;
        request.proposedPath = dir.filePath(QStringLiteral("результат.txt"));
        const auto dialog = BuildFileDialog(nullptr, request, TFileDialogMode(mode));
        // Only the detailed view is a table with columns; the tree view looked up below belongs to
        // it.
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        // Qt reads the directory in another thread, so the rows turn up some time after the
        // dialog; the macro keeps events running while it retries.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 3);
        // Keeps the dialog from making its columns fit simply by growing without limit.
        QVERIFY(dialog->width() <= 1000);

        QStringList cut;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                const QModelIndex index = view->model()->index(row, column, view->rootIndex());
                // The width the cell's delegate asks for its content. A section narrower than that
                // would cut the text short, so the cell is noted with both widths.
                const int needed = view->sizeHintForIndex(index).width();
                if (needed > view->header()->sectionSize(column))
                    cut << QStringLiteral("\"%1\" needs %2 pixels, has %3")
                               .arg(index.data().toString())
                               .arg(needed)
                               .arg(view->header()->sectionSize(column));
            }
        }
        QCOMPARE(cut, QStringList());
    }

    void sizesInRussian_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "0 байт";
        QTest::newRow("one") << qint64(1) << "1 байт";
        // Numbers ending in 2, 3 or 4 take "байта", except those ending in 12, 13 or 14; the
        // others take "байт". So 22 and 164 get the longer form, while 12 and 112 do not.
        QTest::newRow("two") << qint64(2) << "2 байта";
        QTest::newRow("four") << qint64(4) << "4 байта";
        QTest::newRow("five") << qint64(5) << "5 байт";
        QTest::newRow("eleven") << qint64(11) << "11 байт";
        QTest::newRow("twelve") << qint64(12) << "12 байт";
        QTest::newRow("twenty-one") << qint64(21) << "21 байт";
        QTest::newRow("twenty-two") << qint64(22) << "22 байта";
        QTest::newRow("112") << qint64(112) << "112 байт";
        QTest::newRow("164") << qint64(164) << "164 байта";
        QTest::newRow("165") << qint64(165) << "165 байт";
        // Thousands are set apart by a no-break space. The escape takes exactly four hex digits,
        // so the 023 after it is plain text, and the ending 23 asks for "байта".
        QTest::newRow("1023, as 23") << qint64(1023) << "1\u00A0023 байта";
        QTest::newRow("one KiB") << qint64(1024) << "1,0 КиБ";
        QTest::newRow("52,3 KiB") << qint64(53555) << "52,3 КиБ";
        // 1048524 / 1024 is 1023.949, which rounds to 1023,9 and stays in KiB.
        QTest::newRow("largest in KiB") << qint64(1024 * 1024 - 52) << "1\u00A0023,9 КиБ";
        // One byte more gives 1023.9502, which would round to 1024,0 KiB, so the next unit is
        // used.
        QTest::newRow("rounds up into MiB") << qint64(1024 * 1024 - 51) << "1,0 МиБ";
        // Widened before the shift, because 7 << 30 is 7516192768 and does not fit an int.
        QTest::newRow("GiB") << (qint64(7) << 30) << "7,0 ГиБ";
        // One byte short of 8 EiB, which checks that the largest qint64 is neither overflowed nor
        // left without a unit.
        QTest::newRow("largest file") << std::numeric_limits<qint64>::max() << "8,0 ЭиБ";
    }
    void sizesInRussian()
    {
        QFETCH(qint64, bytes);
        QTEST(FileSizeText(bytes), "text");
    }

    // The sizes, dates and types of the list in Russian, though the system's locale is English.
    void fileListInRussian()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDateTime modified(QDate(2000, 12, 28), QTime(23, 58));
        for (const auto& [name, size] :
             {std::pair{"voltmeter-params.hex", 165}, std::pair{"block.txt", 53555}}) {
            WriteFile(dir.filePath(QLatin1String(name)), size);
            QFile file(dir.filePath(QLatin1String(name)));
            // setFileTime needs an open file. Append keeps the content, whereas opening with
            // WriteOnly would cut the file to nothing. The time is set after the writing, which
            // would otherwise replace it with the current one.
            QVERIFY(file.open(QIODevice::Append));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("прошивки")));

        TFileRequest request;
        request.proposedPath = dir.filePath(QStringLiteral("block.txt"));
        const auto dialog = BuildFileDialog(nullptr, request, fdSave);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(view);
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 3);
        QMap<QString, QStringList> rows; // name: size, type, date
        // Having every row is not enough, since the type of a file may still be empty. Each retry
        // calls listed again, which overwrites the map with what the model holds by then.
        QTRY_VERIFY(listed(view, rows) && rows.value(QStringLiteral("block.txt")).value(1) != QString());
        QCOMPARE(rows.value(QStringLiteral("voltmeter-params.hex")),
                 (QStringList{"165 байт", "Текстовый документ", "28.12.2000 23:58"}));
        QCOMPARE(rows.value(QStringLiteral("block.txt")),
                 (QStringList{"52,3 КиБ", "Текстовый документ", "28.12.2000 23:58"}));
        // The name is the key of the map, so index 0 is the size, which stays blank for a folder.
        QCOMPARE(rows.value(QStringLiteral("прошивки")).value(0), QString());
        QCOMPARE(rows.value(QStringLiteral("прошивки")).value(1), QStringLiteral("Папка"));
        // The proposed file is chosen in the list, as Qt's dialog does by itself.
        const QModelIndexList chosen = view->selectionModel()->selectedRows();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0].data().toString(), QStringLiteral("block.txt"));
        QCOMPARE(dialog->selectedFiles(), QStringList{dir.filePath(QStringLiteral("block.txt"))});
    }

    // Saving over a file asks first, Qt's question in Russian, its buttons as plain as the OK.
    void replacingAFileAsksWithPlainButtons_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("Нет") << false;
        QTest::newRow("Да") << true;
    }
    void replacingAFileAsksWithPlainButtons()
    {
        QFETCH(bool, replace);
        const QString before = QApplication::style()->name();
        // Without a style that asks for icons, buttons with no icon would prove nothing about the
        // question box.
        QApplication::setStyle(new TIconButtonsStyle);
        const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString existing = dir.filePath(QStringLiteral("eeprom.hex"));
        WriteFile(existing, 10);

        const auto dialog = BuildFileDialog(
            nullptr, {QString(), QStringLiteral("Intel HEX (*.hex)"), QStringLiteral("hex"), existing},
            fdSave);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Typed without its suffix. The question must still name eeprom.hex, so "hex" has to be
        // added before the dialog looks for an existing file.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("eeprom"));
        QStringList seen;
        // Has to be set up before the click on Save: that click does not return until the question
        // is answered, and the timer fires in the event loop the box runs meanwhile. The captured
        // locals are therefore still alive.
        QTimer::singleShot(0, dialog.get(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box open, seen stays empty and the comparison after the click fails, instead
            // of a null pointer being used here.
            if (!box)
                return;
            seen << box->text();
            // An icon adds a suffix to the button's text, so a single list comparison covers the
            // question, the order of the buttons, their texts and their plainness.
            for (QAbstractButton* button : box->buttons())
                seen << button->text() +
                            (button->icon().isNull() ? QString() : QStringLiteral(" with an icon"));
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Save)
            ->click();
        QCOMPARE(seen, (QStringList{"eeprom.hex уже существует.\nЗаменить его?", "&Да", "&Нет"}));
        // "Нет" returns to the open file dialog, whose result is still Rejected, the value it
        // starts with; "Да" closes it as accepted.
        QCOMPARE(dialog->isVisible(), !replace);
        QCOMPARE(dialog->result(), replace ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (replace)
            QCOMPARE(dialog->selectedFiles(), QStringList{existing});

        // A box left as Qt builds it does carry the icons under this style.
        QMessageBox plain(QMessageBox::Warning, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        QVERIFY(!plain.button(QMessageBox::Yes)->icon().isNull());
    }

private:
    // Name: size, type, date of every row; false while a row is not filled in yet.
    static bool listed(const QTreeView* view, QMap<QString, QStringList>& rows)
    {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            QStringList columns;
            for (int column = 1; column < 4; ++column)
                columns << model->index(row, column, view->rootIndex()).data().toString();
            // Keyed by name, so the order of the rows does not matter and a repeated call replaces
            // entries instead of adding to them.
            rows[model->index(row, 0, view->rootIndex()).data().toString()] = columns;
        }
        // Matches the two files and one folder that fileListInRussian creates; a change there has
        // to be made here too.
        return rows.size() == 3;
    }

    static QTemporaryDir& configHome()
    {
        // Created on first use, which is in initMain before the application exists, and kept until
        // the program ends, when its destructor removes the directory with the settings in it.
        static QTemporaryDir dir;
        return dir;
    }
};

QTEST_MAIN(TestStandardDialogs)
#include "tst_standard_dialogs.moc"
