// A seeded random sequence of user actions on the real window, files loaded through the dialog
// and dropped among them. After every action: the panels and Memo1 agree, Memo1 is empty or a
// well-formed result text, an action that ended in a message or error report changed no panel
// and not Memo1, and a file refused changed no field.
// MARVESTO_SEED replays a run; MARVESTO_ACTIONS sets its length. The run is one window used
// throughout, reported in rows of RowActions actions; a row that fails ends the run. Qt Test's
// time-out covers a test function with all its rows, so it grows with the run.

#include "About.h"
#include "CellPanel.h"
#include "CheckInput.h"
#include "DividerDialog.h"
#include "IntelHex.h"
#include "Memo.h"
#include "ParamBlock.h"
#include "PicImage.h"
#include "RecordingDialogs.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

quint32 EnvNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

const char* const Fields[] = {"Edit1",     "SpinEdit1", "SpinEdit2", "SpinEdit3",       "SpinEdit4",
                              "SpinEdit5", "SpinEdit6", "SpinEdit7", "MaskEdit1",       "MaskEdit2",
                              "MaskEdit4", "ShownEdit", "TrueEdit",  "SecondShownEdit", "SecondTrueEdit"};
const char* const Clickables[] = {"Button1",           "Button2",
                                  "Button3",           "Button4",
                                  "Button5",           "CheckBox1",
                                  "CheckBox2",         "CheckBox3",
                                  "CheckBox4",         "RadioButton1",
                                  "RadioButton2",      "Label40",
                                  "CalibrateButton",   "DesignDividerButton",
                                  "DisplayModelButton"};
const Qt::Key Keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
                        Qt::Key_End,       Qt::Key_Up,     Qt::Key_Down, Qt::Key_Escape, Qt::Key_Return};
const QString Typed = QStringLiteral("0123456789,,,.-+ aЖ_");

// Files a block can be loaded from, as the window and the tool write them, for random values the
// calculation accepts.
QList<QByteArray> ValidBlockFiles(QRandomGenerator& rng)
{
    QList<QByteArray> files;
    while (files.size() < 12) {
        TCalcInput in;
        in.Multiplier = rng.bounded(32);
        in.Divisor = rng.bounded(65536);
        in.Offset = rng.bounded(-32768, 32768);
        in.UpdateCycles = rng.bounded(32768);
        in.BlinkLow = rng.bounded(1000);
        in.BlinkHigh = rng.bounded(1000);
        in.SmoothText =
            QStringLiteral("0,%1").arg(rng.bounded(1, 1000), 3, 10, QLatin1Char('0')).toStdString();
        in.JumpSmoothText = rng.bounded(4) ? "0,750" : "1,000";
        in.JumpThreshold = rng.bounded(1000);
        in.StepText = QStringLiteral("%1,%2")
                          .arg(rng.bounded(100), 2, 10, QLatin1Char('0'))
                          .arg(rng.bounded(10))
                          .toStdString();
        const TRefusalOr<TCheckedValues> checked = CheckInput(in);
        if (!checked.IsAccepted())
            continue;
        const TParamBlock block = BuildParamBlock(in, checked.Value());
        for (const TNumberBase base : {nbInt, nbHex})
            files << QByteArray::fromStdString(BuildResultText(RenderBlock(block, base)) + "\r\n");
        files << QByteArray::fromStdString(WriteIntelHex(EepromImage(block)));
    }
    return files;
}

class TCloseOnShow : public QObject
{
public:
    explicit TCloseOnShow(QWidget* dialog) : m_dialog(dialog) { dialog->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, m_dialog, &QWidget::close);
        return false;
    }

private:
    QWidget* m_dialog;
};

} // namespace

class TestRandomUse : public QObject
{
    Q_OBJECT

    static constexpr quint32 RowActions = 1000;

public:
    TestRandomUse()
    {
        // Five minutes would not see 50,000 actions under ASan through; a second an action is
        // far more than any takes even on a busy machine, and still ends a run that hangs.
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT",
                    QByteArray::number(qMax<qint64>(300'000, qint64(m_actions) * 1000)));
    }

private slots:
    void initTestCase()
    {
        // First, so that a run that hangs or crashes can be replayed.
        qInfo("seed %u, %u actions: MARVESTO_SEED=%u MARVESTO_ACTIONS=%u replays the run", m_seed, m_actions,
              m_seed, m_actions);
        QVERIFY(m_dir.isValid());
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // However the About box is opened (click, Space, Enter), it is closed as soon as it shows.
        m_closers.push_back(std::make_unique<TCloseOnShow>(m_form->AboutBox()));
        // Keys meant for a field can reach the box's language button, whose menu would wait for a
        // choice forever; it is closed as soon as it shows, as the box is.
        m_closers.push_back(
            std::make_unique<TCloseOnShow>(findNamed<QMenu>(m_form->AboutBox(), "LanguageMenu")));
        m_closers.push_back(std::make_unique<TCloseOnShow>(m_form->DividerDialog()));
        m_pages = findNamed<QTabWidget>(m_form.get(), "PageControl1");
        m_memo = findNamed<TMemo>(m_form.get(), "Memo1");
        for (int i = 1; i <= 20; ++i)
            m_panels << findNamed<TCellPanel>(m_form.get(),
                                              QStringLiteral("Panel%1").arg(i).toLatin1().constData());

        // Loading: a valid file, one with bytes flipped, one cut short, or one too large.
        m_validFiles = ValidBlockFiles(m_rng);
        m_tooLarge = m_dir.filePath(QStringLiteral("large.txt"));
        QFile large(m_tooLarge);
        QVERIFY(large.open(QIODevice::WriteOnly));
        QVERIFY(large.resize(MaxHexFileSize + 1));
    }

    // After a failure the seed again, beside the message, and the rows after it are skipped: the
    // window is left mid-action.
    void cleanup()
    {
        if (QTest::currentTestFailed() && !m_failed) {
            m_failed = true;
            qInfo("failed with seed %u: MARVESTO_SEED=%u MARVESTO_ACTIONS=%u replays the run", m_seed, m_seed,
                  m_actions);
        }
    }

    void randomActionsKeepPanelsAndTextInStep_data()
    {
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("count");
        for (quint32 first = 0; first < m_actions; first += RowActions) {
            const quint32 count = qMin(RowActions, m_actions - first);
            QTest::addRow("actions %u-%u", first, first + count - 1) << first << count;
        }
    }

    void randomActionsKeepPanelsAndTextInStep()
    {
        QFETCH(const quint32, first);
        QFETCH(const quint32, count);
        if (m_failed)
            QSKIP("an earlier row failed");
        TForm1& form = *m_form;
        QTabWidget* pages = m_pages;
        TMemo* memo = m_memo;
        QRandomGenerator& rng = m_rng;
        TRecordingDialogs& dialogs = m_dialogs;
        QTemporaryDir& dir = m_dir;
        const quint32 seed = m_seed;

        for (quint32 step = first; step < first + count; ++step) {
            const QString where = QStringLiteral("seed %1, action %2").arg(seed).arg(step);
            const QStringList panelsBefore = panelTexts();
            const QString memoBefore = memo->text();
            const qsizetype reportsBefore = dialogs.messages.size() + dialogs.errors.size();
            const qsizetype errorsBefore = dialogs.errors.size();
            QStringList fieldsBefore = fieldStates();
            bool loading = false;
            dialogs.nextSaveFileName =
                rng.bounded(3) == 0 ? QString() : dir.filePath(QStringLiteral("out%1").arg(rng.bounded(2)));

            // The offscreen platform has no window manager to hand the focus back after a dialog.
            if (QApplication::activeWindow() != &form) {
                QApplication::processEvents();
                form.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&form));
            }

            QString action;
            switch (rng.bounded(8)) {
            case 0:
            case 1: { // type into a field
                auto* field = findNamed<QWidget>(&form, Fields[rng.bounded(int(std::size(Fields)))]);
                action = QStringLiteral("type into ") + field->objectName();
                showPageOf(pages, field);
                clickOn(field, rng);
                // A click refused by a half-filled field leaves the keys going there, as they would.
                field = QApplication::focusWidget();
                if (field) {
                    if (rng.bounded(2) == 0) // replace the whole text, as users mostly do
                        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    for (int n = rng.bounded(1, 5); n > 0; --n) {
                        if (rng.bounded(3) == 0)
                            QTest::keyClick(field, Keys[rng.bounded(int(std::size(Keys)))]);
                        else
                            typeCharacter(field, Typed.at(rng.bounded(Typed.size())));
                    }
                }
                break;
            }
            case 2: { // click a button, switch or link
                auto* target = findNamed<QWidget>(&form, Clickables[rng.bounded(int(std::size(Clickables)))]);
                action = QStringLiteral("click ") + target->objectName();
                showPageOf(pages, target);
                clickOn(target, rng);
                break;
            }
            case 3: { // click a cell panel
                TCellPanel* panel = m_panels[rng.bounded(m_panels.size())];
                action = QStringLiteral("click ") + panel->objectName();
                clickOn(panel, rng);
                break;
            }
            case 4: // move the focus with the keyboard
                action = QStringLiteral("tab");
                if (QWidget* focus = QApplication::focusWidget())
                    QTest::keyClick(focus, Qt::Key_Tab, rng.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            case 5: { // switch tabs
                const int page = rng.bounded(pages->count());
                action = QStringLiteral("show tab %1").arg(page);
                clickOn(pages->tabBar(), rng, pages->tabBar()->tabRect(page).center());
                break;
            }
            default: { // load a file through the dialog or by dropping it on the window
                auto [kind, bytes] = fileToLoad();
                QString path = m_tooLarge;
                if (kind != TooLargeKind) {
                    path = dir.filePath(QStringLiteral("load%1.txt").arg(step % 2));
                    QFile file(path);
                    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    QCOMPARE(file.write(bytes), bytes.size());
                }
                loading = true;
                ++m_loads;
                if (rng.bounded(2) == 0) {
                    action = QStringLiteral("load a file, ") + kind;
                    auto* button = findNamed<QWidget>(&form, "LoadBlockButton");
                    showPageOf(pages, button);
                    dialogs.nextOpenFileName = path;
                    // Leaving a field brings its number into range; that is the press's doing.
                    QTest::mousePress(button, Qt::LeftButton);
                    fieldsBefore = fieldStates();
                    QTest::mouseRelease(button, Qt::LeftButton);
                    dialogs.nextOpenFileName.clear();
                } else {
                    action = QStringLiteral("drop a file, ") + kind;
                    QMimeData mime;
                    mime.setUrls({QUrl::fromLocalFile(path)});
                    QDropEvent drop(QPointF(rng.bounded(form.width()), rng.bounded(form.height())),
                                    Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(&form, &drop);
                }
                break;
            }
            }
            const QString context = where + QStringLiteral(" (") + action + QLatin1Char(')');
            if (qEnvironmentVariableIsSet("MARVESTO_TRACE"))
                qInfo("%s", qPrintable(context));

            const QStringList panelsNow = panelTexts();
            const QString text = memo->text();
            QVERIFY2(text.isEmpty() || WellFormed(text), qPrintable(context + ": " + text));
            if (text.isEmpty())
                QVERIFY2(panelsNow == QStringList(20, QStringLiteral("0")), qPrintable(context));
            else
                QVERIFY2(Joined(panelsNow, QStringLiteral("0")) == text ||
                             Joined(panelsNow, QStringLiteral("00")) == text,
                         qPrintable(context));
            m_changes += panelsNow != panelsBefore || text != memoBefore;
            if (dialogs.messages.size() + dialogs.errors.size() > reportsBefore) {
                QVERIFY2(panelsNow == panelsBefore && text == memoBefore,
                         qPrintable(context + " changed the cells"));
            }
            if (loading && dialogs.errors.size() > errorsBefore) {
                ++m_refusedLoads;
                QVERIFY2(
                    fieldStates() == fieldsBefore,
                    qPrintable(context + ": the refused file changed a field: " + dialogs.errors.last()));
            }
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(context + " left a modal window open"));
        }
    }

    void everyKindOfOutcomeCameUp()
    {
        if (m_failed)
            QSKIP("the run failed");
        QVERIFY2(m_actions < 500 || m_changes > 0, "no action ever produced a result");
        QVERIFY2(m_actions < 500 || (m_refusedLoads > 0 && m_refusedLoads < m_loads),
                 "loading was never both ways");
        qInfo(
            "seed %u: %u actions, %d changed the result, %lld messages, %lld error reports, %d files loaded, "
            "%d of them refused",
            m_seed, m_actions, m_changes, static_cast<long long>(m_dialogs.messages.size()),
            static_cast<long long>(m_dialogs.errors.size()), m_loads, m_refusedLoads);
    }

private:
    QStringList panelTexts() const
    {
        QStringList t;
        for (const TCellPanel* p : m_panels)
            t << p->text();
        return t;
    }

    QStringList fieldStates() const
    {
        QStringList states;
        for (const char* name : Fields) {
            const QWidget* field = findNamed<QWidget>(m_form.get(), name);
            states << field->property("text").toString() +
                          (field->isEnabled() ? QString() : QStringLiteral(" off"));
        }
        for (const QCheckBox* box : m_form->findChildren<QCheckBox*>())
            states << box->objectName() + (box->isChecked() ? QStringLiteral(" ticked") : QString());
        return states;
    }

    std::pair<QString, QByteArray> fileToLoad()
    {
        QByteArray bytes = m_validFiles[m_rng.bounded(m_validFiles.size())];
        switch (m_rng.bounded(4)) {
        case 0:
            return {QStringLiteral("valid"), bytes};
        case 1:
            for (int n = m_rng.bounded(1, 4); n > 0; --n)
                bytes[m_rng.bounded(bytes.size())] ^= char(1 << m_rng.bounded(8));
            return {QStringLiteral("bytes flipped"), bytes};
        case 2:
            return {QStringLiteral("cut short"), bytes.left(m_rng.bounded(bytes.size()))};
        default:
            return {TooLargeKind, QByteArray()};
        }
    }

    inline static const QString TooLargeKind = QStringLiteral("too large");

    const quint32 m_seed = EnvNumber("MARVESTO_SEED", 20261215);
    const quint32 m_actions = EnvNumber("MARVESTO_ACTIONS", 3000);
    QRandomGenerator m_rng{m_seed};
    QTemporaryDir m_dir;
    TRecordingDialogs m_dialogs;
    std::unique_ptr<TForm1> m_form;
    std::vector<std::unique_ptr<TCloseOnShow>> m_closers;
    QTabWidget* m_pages = nullptr;
    TMemo* m_memo = nullptr;
    QList<TCellPanel*> m_panels;
    QList<QByteArray> m_validFiles;
    QString m_tooLarge;
    int m_changes = 0; // actions that changed the cells or the text
    int m_loads = 0;
    int m_refusedLoads = 0;
    bool m_failed = false;

    // QTest types only Latin-1; a Cyrillic letter arrives as a keyboard would send it.
    static void typeCharacter(QWidget* w, QChar c)
    {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }

    static void showPageOf(QTabWidget* pages, QWidget* w)
    {
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(w) && pages->currentIndex() != i)
                clickOn(pages->tabBar(), *QRandomGenerator::global(), pages->tabBar()->tabRect(i).center());
    }

    static void clickOn(QWidget* w, QRandomGenerator& rng, QPoint at = {})
    {
        if (!w->isVisible())
            return;
        if (at.isNull())
            at = QPoint(rng.bounded(qMax(1, w->width())), rng.bounded(qMax(1, w->height())));
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    }

    static QString Joined(const QStringList& panels, const QString& fill)
    {
        return (panels.mid(0, 12) + QStringList(4, fill)).join(QLatin1Char(' ')) + QStringLiteral(" \r\n") +
               panels.mid(12).join(QLatin1Char(' '));
    }

    static bool WellFormed(const QString& text)
    {
        static const QRegularExpression hex(
            QStringLiteral("^([0-9A-F]{2} ){16}\\r\\n[0-9A-F]{2}( [0-9A-F]{2}){7}$"));
        static const QRegularExpression dec(
            QStringLiteral("^((0|[1-9][0-9]{0,2}) ){16}\\r\\n(0|[1-9][0-9]{0,2})( (0|[1-9][0-9]{0,2})){7}$"));
        return hex.match(text).hasMatch() || dec.match(text).hasMatch();
    }
};

QTEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"
