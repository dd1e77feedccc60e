// The About box, the divider dialog and the model window in either language: in English no
// Russian letter is left anywhere they show or paint a text, in Russian no Latin word is there
// that these windows did not always have; numbers take the language's decimal mark. The choice of
// the language: from the arguments for one run, or kept from the About box for the next start.

#include "About.h"
#include "AppSetup.h"
#include "Assets.h"
#include "Cyrillic.h"
#include "DisplayModelPlot.h"
#include "DisplayModelWindow.h"
#include "DividerDialog.h"
#include "DividerSchematic.h"
#include "Formula.h"
#include "Language.h"
#include "ModelSignal.h"
#include "RecordingDialogs.h"
#include "ResistorSeries.h"
#include "SpinEdit.h"
#include "TextRecorder.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// One text together with the place it was found, so that a failing check can name the widget to
// look at and not just a bare string.
struct TShownText
{
    // The object's name comes first, then a space and the kind of text, as in "LanguageButton
    // text". RussianAllowed matches this beginning, space included, so the order and the space
    // have to stay.
    QString where; // objectName and what of it
    QString text;
};

// Every text a window shows or paints: its title, and of each widget shown in it the caption,
// items, tooltip, accessible name and what it paints itself; the texts of every action, a menu's
// too, shown or not.
QList<TShownText> ShownTexts(QWidget* window)
{
    QList<TShownText> texts;
    // Qt's own parts of a widget (a text field's viewport) answer for the widget.
    const auto named = [](const QObject* of) {
        // Climbs until an object has a name of its own or no parent is left. A nameless top window
        // therefore gives an empty name, and a nameless action goes under the nearest named object
        // above it.
        while (of->parent() &&
               (of->objectName().isEmpty() || of->objectName().startsWith(QLatin1String("qt_"))))
            of = of->parent();
        return of->objectName();
    };
    const auto add = [&](const QObject* of, const char* what, const QString& text) {
        // Blank texts are dropped, but the others are stored untrimmed, which is why
        // RussianAllowed trims before it compares.
        if (!text.trimmed().isEmpty())
            texts << TShownText{named(of) + QLatin1Char(' ') + QLatin1String(what), text};
    };
    add(window, "title", window->windowTitle());
    // findChildren walks the whole tree below the window but leaves out the window itself, so it
    // is put in front by hand; otherwise its own actions and painting would go unchecked.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // Actions are read before the visibility test because a closed menu is a hidden widget and
        // its entries would be skipped. Qt gives an action without a tooltip its text as one, so
        // the same word may be listed twice.
        for (const QAction* action : w->actions()) {
            add(action, "text", action->text());
            add(action, "tooltip", action->toolTip());
        }
        // isVisibleTo asks whether the widget would show if the window did, so a widget hidden on
        // purpose, or inside a hidden parent, is passed over.
        if (!w->isVisibleTo(window))
            continue; // a refusal's label under the plot keeps its last text
        add(w, "tooltip", w->toolTip());
        add(w, "what's this", w->whatsThis());
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(w, "title", group->title());
        // All items are read, not just the current one, since the others appear only once the list
        // is opened.
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(w, "item", combo->itemText(i));
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            add(w, "text", edit->toPlainText());
        // The editor inside a spin box is a QLineEdit too; Qt gives it a "qt_" name, so its text
        // is reported under the spin box.
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            add(w, "text", edit->text());
            add(w, "placeholder", edit->placeholderText());
        }
        // Qt shows the special value text only at the spin box's minimum, so it is asked for
        // directly, whatever the value is now.
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            add(w, "prefix", spin->prefix());
            add(w, "suffix", spin->suffix());
            add(w, "special value", spin->specialValueText());
        }
        // Stricter than the test above: isVisible is false while the window itself is not shown. A
        // caller has to show the window first, or the painted texts are silently absent from the
        // list.
        if (w->isVisible())
            for (const TPaintedText& painted : TTextRecorder::TextsOf(w))
                add(w, "painted", painted.text);
    }
    return texts;
}

// The words of the divider schematic's drawing, as its SVG writes them.
QStringList SchematicWords()
{
    // Only the file name comes from SchematicSvg(); the folder is the source tree's assets, so the
    // sources must be at that path when the test runs.
    QFile file(QStringLiteral(MARVESTO_SOURCE_DIR "/assets/") + QFileInfo(SchematicSvg()).fileName());
    // Ends the run, because an empty word list would let both language checks pass without a word
    // having been read.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no schematic %s", qPrintable(file.fileName()));
    QStringList words;
    const QString svg = QString::fromUtf8(file.readAll());
    // Takes what stands directly between the opening tag and the next "<": from <text
    // x="4">R1</text> it captures R1. The tag's attributes are skipped.
    static const QRegularExpression text(QStringLiteral("<(text|title)[^>]*>([^<]*)<"));
    for (auto match = text.globalMatch(svg); match.hasNext();)
        words << match.next().captured(2);
    return words;
}

// In English only the choice of the language may name Russian in Russian: its caption and its
// item, as they are or painted in parts.
bool RussianAllowed(const TShownText& shown)
{
    // The name must match, and the shown text must be a piece of the whole, not the reverse. So
    // "Язык" painted alone by LanguageButton passes, while the same word under another widget's
    // name is reported.
    const auto part = [&](const char* where, const QString& whole) {
        return shown.where.startsWith(QLatin1String(where)) && whole.contains(shown.text.trimmed());
    };
    // The space at the end of each name keeps the match to that exact object; a name that merely
    // begins the same way gets no exemption.
    return part("LanguageButton ", QStringLiteral("Язык / Language")) ||
           part("RussianAction ", QStringLiteral("Русский"));
}

// What these windows showed in Latin letters before there was any English: parts, series and
// chips, the formula's letters, the About box's caption, button and address, and the language
// choice's words; and the build sheet's format and paper, which have no Russian names.
const QStringList LatinOfOld{
    QStringLiteral("About"),     QStringLiteral("OK"),       QStringLiteral("https"),
    QStringLiteral("marvesto"),  QStringLiteral("example"),  QStringLiteral("PIC16F676"),
    QStringLiteral("PIC16F688"), QStringLiteral("E12"),      QStringLiteral("E24"),
    QStringLiteral("E96"),       QStringLiteral("R1"),       QStringLiteral("R2"),
    QStringLiteral("R3"),        QStringLiteral("VD1"),      QStringLiteral("VD2"),
    QStringLiteral("C1"),        QStringLiteral("100n"),     QStringLiteral("U"),
    QStringLiteral("X"),         QStringLiteral("X0"),       QStringLiteral("X1"),
    QStringLiteral("K"),         QStringLiteral("A"),        QStringLiteral("B"),
    QStringLiteral("C"),         QStringLiteral("Language"), QStringLiteral("English"),
    QStringLiteral("PDF"),       QStringLiteral("A4"),
};

// Latin words (runs of Latin letters and digits with a letter in them) not in LatinOfOld.
QStringList NewLatin(const QString& text)
{
    // "R1 100n 0,5 W" gives R1, 100n and W; the digits of 0,5 have no letter among them and are
    // left out.
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9]*[A-Za-z][A-Za-z0-9]*"));
    QStringList found;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString w = match.next().captured();
        // Whole words are compared, with their case: R1 passes, but r1 or R10 would be reported. A
        // new part on the schematic therefore needs its own entry in LatinOfOld.
        if (!LatinOfOld.contains(w))
            found << w;
    }
    return found;
}

// The worked example's values, their decimal texts as the language writes them.
TCalcInput ModelValues(int smoothThousandths)
{
    TCalcInput in;
    in.Multiplier = 10;
    in.Divisor = 20;
    in.UpdateCycles = 200;
    in.BlinkHigh = 999;
    // K comes in as whole thousandths so that a test row can hold it as an int: 100 stands for
    // 0.100 and 0 for the K that the refusing row needs. The text is made here, so the language
    // has to be set before this is called.
    in.SmoothText = FormatDecimal(smoothThousandths / 1000.0, 3);
    in.JumpSmoothText = FormatDecimal(0.75, 3);
    in.JumpThreshold = 5;
    in.StepText = "0" + FormatDecimal(0.5, 1);
    return in;
}

// The kind decides which columns of a windows_data row count: volts, series and size for a
// divider, signal, firmware and smooth for the model, none for the About box. The unused ones are
// filled with 0.
enum TWindowKind
{
    wkAbout,
    wkDivider,
    wkLoadedDivider,
    wkModel
};

} // namespace

// QtTest runs the private slots as tests, one with a _data partner once per row, and calls cleanup
// after each run. The tests share the recording dialogs and the window holder, and a language has
// to be set before a window is built, as the window takes the one in use.
class TestLanguageWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed test too, which matters because a failed QVERIFY leaves the test at
    // once. The window goes first, while its language is still in use and the dialogs still hold
    // their records.
    void cleanup()
    {
        m_window.reset();
        UseLanguage(TLanguage::Russian);
        dialogs.clear();
    }

    void englishShowsNoRussian_data() { windows_data(); }
    void englishShowsNoRussian()
    {
        UseLanguage(TLanguage::English);
        QWidget* window = buildWindow();
        // Checks first that the model is on the page the row is about; otherwise the wrong page's
        // texts would be searched and the row could pass for nothing.
        QVERIFY(showsTheRowsPage(window));
        QStringList left;
        for (const TShownText& shown : ShownTexts(window))
            if (HasCyrillic(shown.text.toStdString()) && !RussianAllowed(shown))
                left << shown.where + QStringLiteral(": ") + shown.text;
        // The words inside the schematic belong to an SVG drawing and not to a widget's
        // properties, so they are read from the file itself.
        if (qobject_cast<TDividerDialog*>(window))
            for (const QString& word : SchematicWords())
                if (HasCyrillic(word.toStdString()))
                    left << QStringLiteral("schematic: ") + word;
        // Everything left over is gathered before the check, so one failure lists all of it, a
        // line for each text.
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    void russianShowsNoNewLatin_data() { windows_data(); }
    void russianShowsNoNewLatin()
    {
        // No language is set here: the test relies on the Russian that cleanup puts back after
        // each run.
        QWidget* window = buildWindow();
        QVERIFY(showsTheRowsPage(window));
        QStringList added;
        for (const TShownText& shown : ShownTexts(window))
            if (const QStringList latin = NewLatin(shown.text); !latin.isEmpty())
                added << shown.where + QStringLiteral(": ") + latin.join(QLatin1Char(' '));
        if (qobject_cast<TDividerDialog*>(window))
            for (const QString& word : SchematicWords())
                if (const QStringList latin = NewLatin(word); !latin.isEmpty())
                    added << QStringLiteral("schematic: ") + latin.join(QLatin1Char(' '));
        QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
    }

    // The model's picture writes K and the step's band as the fields do, and nothing else of it
    // with the other language's mark.
    void thePlotTakesTheDecimalMark_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("jump");
        QTest::addColumn<QString>("otherMark");
        // The mark counts only between two digits, so the Russian row rejects "0.750" but not a
        // full stop that ends a sentence.
        QTest::newRow("Russian") << int(TLanguage::Russian) << "± 0,5"
                                 << "K 0,750"
                                 << "\\d\\.\\d";
        QTest::newRow("English") << int(TLanguage::English) << "± 0.5"
                                 << "K 0.750"
                                 << "\\d,\\d";
    }
    void thePlotTakesTheDecimalMark()
    {
        QFETCH(int, language);
        QFETCH(QString, otherMark);
        UseLanguage(TLanguage(language));
        auto* window = buildModel(skLargeStep, fw5, 100);
        auto* plot = findNamed<TDisplayModelPlot>(window, "Plot");
        // An empty run is the model's refusal, as showsTheRowsPage also takes it; without this
        // check the failures below would not tell why the figures are missing.
        QVERIFY(!plot->run().empty());
        QStringList painted;
        for (const TPaintedText& text : TTextRecorder::TextsOf(plot))
            painted << text.text;
        // The line break between the pieces keeps a match from forming across two texts, such as
        // one ending in a digit and a mark and the next starting with a digit.
        const QString all = painted.join(QLatin1Char('\n'));
        QFETCH(QString, band);
        QFETCH(QString, jump);
        QVERIFY2(all.contains(band), qPrintable(all));
        QVERIFY2(all.contains(jump), qPrintable(all));
        QVERIFY2(!all.contains(QRegularExpression(otherMark)), qPrintable(all));
    }

    // The choice in the About box is kept for the next start and said so, in the language chosen,
    // when this run shows another.
    void theAboutBoxKeepsTheChoice_data()
    {
        QTest::addColumn<int>("running");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("checkedAtFirst");
        QTest::addColumn<QString>("message");
        const QString toEnglish = QStringLiteral("Marvesto will be in English from the next start.");
        const QString toRussian = QStringLiteral("Марвесто будет на русском языке со следующего запуска.");
        QTest::newRow("Russian run, English chosen") << int(TLanguage::Russian) << ""
                                                     << "EnglishAction"
                                                     << "RussianAction" << toEnglish;
        QTest::newRow("Russian run, Russian chosen again") << int(TLanguage::Russian) << "ru"
                                                           << "RussianAction"
                                                           << "RussianAction"
                                                           << "";
        QTest::newRow("English run, Russian chosen") << int(TLanguage::English) << "en"
                                                     << "RussianAction"
                                                     << "EnglishAction" << toRussian;
        // The check mark follows the saved language, not the running one: "ru" is saved, so
        // RussianAction is checked in an English run. Choosing English saves "en" but brings no
        // message, since this run already shows it.
        QTest::newRow("English for one run, English kept") << int(TLanguage::English) << "ru"
                                                           << "EnglishAction"
                                                           << "RussianAction"
                                                           << "";
        QTest::newRow("Russian for one run, Russian kept") << int(TLanguage::Russian) << "en"
                                                           << "RussianAction"
                                                           << "EnglishAction"
                                                           << "";
    }
    void theAboutBoxKeepsTheChoice()
    {
        QFETCH(int, running);
        QFETCH(QString, saved);
        QFETCH(QString, choice);
        QFETCH(QString, checkedAtFirst);
        QFETCH(QString, message);
        // An empty value means that nothing is written at all. The setting must be there before
        // the box is built, because its check mark is compared before anything is chosen.
        if (!saved.isEmpty())
            dialogs.OpenSettings()->setValue(QStringLiteral("Language"), saved);
        UseLanguage(TLanguage(running));
        auto about = std::make_unique<TAboutBox>();
        auto* button = findNamed<QToolButton>(about.get(), "LanguageButton");
        QVERIFY(button->menu());
        // Each language named in itself, whatever the language of the run.
        QCOMPARE(button->text(), QStringLiteral("Язык / Language"));
        const QList<QAction*> actions = button->menu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(findNamed<QAction>(about.get(), "RussianAction")->text(), QStringLiteral("Русский"));
        QCOMPARE(findNamed<QAction>(about.get(), "EnglishAction")->text(), QStringLiteral("English"));
        // Collects each checked action, so the comparison fails when both or neither are checked
        // as well as when the wrong one is. It reads the state anew on each call, before and after
        // the choice.
        const auto checked = [&] {
            QStringList names;
            for (QAction* action : actions)
                if (action->isChecked())
                    names << action->objectName();
            return names;
        };
        QCOMPARE(checked(), QStringList{checkedAtFirst});

        // Triggering the action has the effect of picking it in the menu, without having to open
        // the menu.
        findNamed<QAction>(about.get(), choice.toLatin1().constData())->trigger();
        QCOMPARE(dialogs.OpenSettings()->value(QStringLiteral("Language")).toString(),
                 QLatin1String(choice == QLatin1String("EnglishAction") ? "en" : "ru"));
        // The whole list is compared, so a second message fails the test as surely as a missing
        // one.
        QCOMPARE(dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(checked(), QStringList{choice});
        // Covers the reading side as well: the text stored above must come back as the language
        // that was chosen.
        QCOMPARE(SavedLanguage(),
                 choice == QLatin1String("EnglishAction") ? TLanguage::English : TLanguage::Russian);
    }

    // The choice sits beside the OK button, inside the box, clear of every other control.
    void theChoiceTakesNoOnesPlace()
    {
        TAboutBox about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The size is pinned so that room for the choice cannot be gained by enlarging the box.
        QCOMPARE(about.size(), QSize(321, 219));
        auto* button = findNamed<QToolButton>(&about, "LanguageButton");
        QVERIFY(about.rect().contains(button->geometry()));
        // Narrower than its size hint, the button would not have room for its whole caption.
        QVERIFY(button->width() >= button->sizeHint().width());
        QStringList covered;
        // Only direct children are compared, because their geometry is in the box's coordinates,
        // like the button's. Edges that merely touch do not count: x 10 to 19 and x 20 to 29 do
        // not intersect.
        for (QWidget* other : about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != button && other->isVisible() && other->geometry().intersects(button->geometry()))
                covered << other->objectName();
        QCOMPARE(covered, QStringList());
    }

    void theArgumentsChooseForOneRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("left");
        const QString file = QStringLiteral("блок.txt");
        // The return type is spelt out to pass on newRow's reference; left to deduction, the
        // lambda would return by value and the row could not be filled through it.
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        row("--lang en") << QStringList{"marvesto", "--lang", "en"} << "" << int(TLanguage::English)
                         << QStringList{"marvesto"};
        row("--lang=ru over a saved English") << QStringList{"marvesto", "--lang=ru"} << "en"
                                              << int(TLanguage::Russian) << QStringList{"marvesto"};
        row("--lang=en") << QStringList{"marvesto", "--lang=en"} << "" << int(TLanguage::English)
                         << QStringList{"marvesto"};
        // An unknown value chooses nothing, so the saved language applies, but it still leaves the
        // list together with its switch.
        row("--lang xx: the saved one") << QStringList{"marvesto", "--lang", "xx"} << "en"
                                        << int(TLanguage::English) << QStringList{"marvesto"};
        row("--lang xx, nothing saved") << QStringList{"marvesto", "--lang", "xx"} << ""
                                        << int(TLanguage::Russian) << QStringList{"marvesto"};
        row("--lang with no value") << QStringList{"marvesto", "--lang"} << "" << int(TLanguage::Russian)
                                    << QStringList{"marvesto"};
        row("none, English saved") << QStringList{"marvesto"} << "en" << int(TLanguage::English)
                                   << QStringList{"marvesto"};
        row("none, nothing saved") << QStringList{"marvesto"} << "" << int(TLanguage::Russian)
                                   << QStringList{"marvesto"};
        row("a saved value not known")
            << QStringList{"marvesto"} << "de" << int(TLanguage::Russian) << QStringList{"marvesto"};
        row("--lang en before a file") << QStringList{"marvesto", "--lang", "en", file} << ""
                                       << int(TLanguage::English) << QStringList{"marvesto", file};
        row("a file before --lang=en") << QStringList{"marvesto", file, "--lang=en"} << ""
                                       << int(TLanguage::English) << QStringList{"marvesto", file};
        // Here "xx" must go and the file must stay: left in the list, "xx" would stand where the
        // file name is expected.
        row("--lang xx before a file") << QStringList{"marvesto", "--lang", "xx", file} << ""
                                       << int(TLanguage::Russian) << QStringList{"marvesto", file};
        // Read from the left: ru, then en in its place, then xx, which is not known and changes
        // nothing, so English remains. All three forms are taken out of the list.
        row("the last known one counts, as in marvesto-cli")
            << QStringList{"marvesto", "--lang=ru", "--lang", "en", "--lang=xx"} << ""
            << int(TLanguage::English) << QStringList{"marvesto"};
        row("a file alone, English saved") << QStringList{"marvesto", file} << "en" << int(TLanguage::English)
                                           << QStringList{"marvesto", file};
    }
    void theArgumentsChooseForOneRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, saved);
        if (!saved.isEmpty())
            dialogs.OpenSettings()->setValue(QStringLiteral("Language"), saved);
        // ChooseLanguage also strips its words from the list passed to it, so it has to run before
        // the list is compared with what should be left.
        QTEST(int(ChooseLanguage(arguments)), "language");
        QTEST(arguments, "left");
        // One run only: nothing is saved.
        QCOMPARE(dialogs.OpenSettings()->value(QStringLiteral("Language")).toString(), saved);
    }

    // What the arguments leave is what the window opens: the file, not the language's words.
    void aFileOpensWithALanguageChosen()
    {
        // The folder and the file in it are deleted when this goes out of scope. The name has
        // Cyrillic letters and spaces, so the path is tested as one argument that must come
        // through whole.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("блок 50 В.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n");
        // Closing writes out what is still buffered, so the form later reads the complete block.
        file.close();
        QStringList arguments{QStringLiteral("marvesto"), QStringLiteral("--lang"), QStringLiteral("ru"),
                              path};
        // Must come before the form is built and the file opened: it sets the language for the
        // form and leaves only the program's name and the path in the arguments.
        UseLanguage(ChooseLanguage(arguments));
        TForm1 form;
        form.show();
        OpenFileArgument(form, arguments);
        // Lets events still queued by showing and opening run before the results are looked at.
        QCoreApplication::processEvents();
        // Checked before the value, so that a file that failed to open is reported with its error
        // and not just as a wrong number.
        QCOMPARE(dialogs.errors, QStringList());
        QCOMPARE(findNamed<TSpinEdit>(&form, "SpinEdit2")->value(), 20);
    }

private:
    // The windows, each in several states: the divider at several voltages, series and sizes,
    // refused, and serving a loaded block; the model for every signal on both firmware, and
    // refusing.
    void windows_data()
    {
        // All columns are ints, with the enums cast here and cast back in buildWindow. QtTest can
        // therefore not notice two values swapped in a row: their order has to follow the columns.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("volts");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("smooth");
        QTest::newRow("About box") << int(wkAbout) << 0 << 0 << 0 << 0 << 0 << 0;
        const struct
        {
            const char* name;
            int volts;
            TESeries series;
            TResistorSize size;
        } dividers[] = {
            {"divider 6 V, E12, 0.25 W", 6, esE12, rsQuarterWatt},
            {"divider 50 V, E24, 0.25 W", 50, esE24, rsQuarterWatt},
            {"divider 300 V, E24, 0.5 W", 300, esE24, rsHalfWatt},
            {"divider 300 V, E96, 1 W", 300, esE96, rsOneWatt},
            {"divider 1000 V, E12, 0.25 W", 1000, esE12, rsQuarterWatt},
            {"divider 1000 V, E96, 0.5 W", 1000, esE96, rsHalfWatt},
            {"divider 5 V, refused", 5, esE24, rsQuarterWatt},
            {"divider 1001 V, refused", 1001, esE24, rsQuarterWatt},
        };
        for (const auto& d : dividers)
            QTest::newRow(d.name) << int(wkDivider) << d.volts << int(d.series) << int(d.size) << 0 << 0 << 0;
        // In these two rows volts is no voltage to ask for but the second number of the loaded
        // formula, 20 and then the edge case 0.
        QTest::newRow("divider for a loaded block") << int(wkLoadedDivider) << 20 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("divider for a loaded block with B = 0")
            << int(wkLoadedDivider) << 0 << 0 << 0 << 0 << 0 << 0;
        // Two firmwares by four signals make eight rows, each with K at 100 thousandths. addRow is
        // used because the names are put together from numbers.
        for (const TFirmware firmware : {fw4, fw5})
            for (const TSignalKind signal : {skLargeStep, skSmallStep, skRamp, skNoise})
                QTest::addRow("model, firmware %d, signal %d", firmware == fw4 ? 4 : 5, int(signal))
                    << int(wkModel) << 0 << 0 << 0 << int(signal) << int(firmware) << 100;
        // The one model row with smooth 0, for which showsTheRowsPage expects the refusal and no
        // picture.
        QTest::newRow("model refusing K 0")
            << int(wkModel) << 0 << 0 << 0 << int(skSmallStep) << int(fw5) << 0;
    }

    // The window of the row, built in the language in use and shown.
    QWidget* buildWindow()
    {
        // QFETCH reads the current row, so this function works only in a test whose data comes
        // from windows_data.
        QFETCH(int, kind);
        QFETCH(int, volts);
        switch (TWindowKind(kind)) {
        case wkAbout: {
            m_window = std::make_unique<TAboutBox>();
            m_window->show();
            break;
        }
        case wkDivider:
        case wkLoadedDivider: {
            auto dialog = std::make_unique<TDividerDialog>();
            // The two calls lead to different states of the dialog: one asks for a voltage, the
            // other hands over a formula already loaded. Either is made before show().
            if (kind == wkDivider)
                dialog->SetVoltage(volts);
            else
                dialog->SetLoadedFullScale(TFormula{10, volts, 0});
            dialog->show();
            QFETCH(int, series);
            QFETCH(int, size);
            // Indexed by the enum's number from the row, so the names here and in sizeButtons must
            // keep the order of TESeries and TResistorSize.
            const char* seriesButtons[] = {"E12Button", "E24Button", "E96Button"};
            const char* sizeButtons[] = {"QuarterWattButton", "HalfWattButton", "OneWattButton"};
            // Real clicks are sent, so the buttons respond as they do to a user; this is why the
            // dialog is shown first.
            QTest::mouseClick(findNamed<QRadioButton>(dialog.get(), seriesButtons[series]), Qt::LeftButton);
            QTest::mouseClick(findNamed<QRadioButton>(dialog.get(), sizeButtons[size]), Qt::LeftButton);
            m_window = std::move(dialog);
            break;
        }
        case wkModel: {
            QFETCH(int, signal);
            QFETCH(int, firmware);
            QFETCH(int, smooth);
            // Returns at once because buildModel has already shown the window, waited for it and
            // stored it in m_window.
            return buildModel(TSignalKind(signal), TFirmware(firmware), smooth);
        }
        }
        // QVERIFY leaves with a plain return, which a function returning a pointer cannot have, so
        // a window that never appears ends the run.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("window not shown");
        return m_window.get();
    }

    // The model shows its picture for values it takes, and the refusal for those it does not.
    bool showsTheRowsPage(QWidget* window)
    {
        // Only the model window has a picture and a refusal to tell apart; the others pass.
        if (!qobject_cast<TDisplayModelWindow*>(window))
            return true;
        QFETCH(int, smooth);
        // An empty run means nothing is drawn. With smooth 100 the run must be filled and the
        // refusal hidden; with 0 the run must be empty and the refusal visible. Any mix of the two
        // fails.
        const bool drawn = !findNamed<TDisplayModelPlot>(window, "Plot")->run().empty();
        return drawn == (smooth > 0) && findNamed<QLabel>(window, "Refusal")->isVisible() == !drawn;
    }

    TDisplayModelWindow* buildModel(TSignalKind signal, TFirmware firmware, int smooth)
    {
        auto window = std::make_unique<TDisplayModelWindow>();
        window->SetValues(ModelValues(smooth));
        auto* signalBox = findNamed<QComboBox>(window.get(), "Signal");
        // The entry is found by the signal stored with it, not by its caption, so this works in
        // either language. A signal not in the list would give -1 and leave the box with no
        // choice.
        signalBox->setCurrentIndex(signalBox->findData(int(signal)));
        findNamed<QRadioButton>(window.get(), firmware == fw4 ? "Firmware4" : "Firmware5")->setChecked(true);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("model window not shown");
        // The plain pointer is taken before the move empties the unique_ptr. m_window owns the
        // window, so the pointer holds until cleanup or the next window built.
        auto* shown = window.get();
        m_window = std::move(window);
        return shown;
    }

    // Holds the settings, messages and errors that the tests read back. Declared before m_window,
    // it is destroyed after it, so a window still open at the end never outlives it.
    TRecordingDialogs dialogs;
    // Owns the one window of the current run, whichever kind it is; storing another deletes the
    // one before.
    std::unique_ptr<QWidget> m_window;
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestLanguageWindows)
#include "tst_language_windows.moc"
