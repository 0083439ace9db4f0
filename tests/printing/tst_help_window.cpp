/*
 * Tests the Help window that shows the manual, as reached through App's show-help handler,
 * Help::existing and Help::instance. They check that the window is built only when asked for and
 * that its text area holds Help::manualText. In that text only the title and headings are bold
 * blue and three warnings bold red. The tests also cover the window's fixed form and menus, the
 * selection report of its push button, the Edit menu and the application icon. Each test gets a
 * fresh TestEnvironment in init, and cleanup deletes any Help window still open, so no test can
 * rely on a window left by another. expectedRuns and styledRuns reduce the styling to ordered
 * (text, colour) lists so that one QCOMPARE checks all of it.
 */
#include "app/app.h"
#include "menus/menubar2.h"
#include "platform/menu_item.h"
#include "platform/push_button.h"
#include "platform/text_area.h"
#include "printing/help.h"
#include "support/test_environment.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <memory>

namespace {
// Exact colours: styledRuns compares with QColor equality, so a heading painted (0, 0, 254) would
// not match Blue.
const QColor Blue(0, 0, 255), Red(255, 0, 0);

// The title and the headings, in their order, and the warnings at their places.
QList<QPair<QString, QColor>> expectedRuns()
{
    // Order matters: the list is compared position by position with the bold runs found in the
    // document, so each entry must be its own run and must come in this order.
    const QStringList headings{"Tarvell Manual",
                               "Introduction:",
                               "Full Display:",
                               "Setup:",
                               "Features & Operation:",
                               "Flash Board:",
                               "Font Color:",
                               "Zippy:",
                               "Last Called Number:",
                               "Next Number Display:",
                               "Numbers Called Display:",
                               "Billboard:",
                               "Automatic or Manual \"Calling\":",
                               "Click Mode:",
                               "Skip Mode:",
                               "Sound:",
                               "Winning Patterns:",
                               "Game Pays:",
                               "Wild Number:",
                               "Bonanza:",
                               "Speedy Game:",
                               "Even or Odd Games:",
                               "Play Games:",
                               "Ending a Game:",
                               "Call Back:",
                               "Shut Down:",
                               "Reference:",
                               "Reminders:",
                               "Controls:",
                               "Bingo Cards:",
                               "To print Bingo \"Cards\":",
                               "Winning Pattern Maintenance:",
                               "Game Pays Maintenance:",
                               "Notes:",
                               "Icon Credit:"};
    // 35 headings plus 3 warnings give 38 expected runs.
    QList<QPair<QString, QColor>> runs;
    for (const QString &heading : headings) {
        runs.append({heading, Blue});
        // The Bonanza warning is expected as the very next bold run after its heading, with no
        // other bold text between them.
        if (heading == QLatin1String("Bonanza:"))
            runs.append({"Bonanza can only be played as the first game of a session.", Red});
        if (heading == QLatin1String("To print Bingo \"Cards\":"))
            runs.append({"Caution: Be sure the Copies quantity in the print dialog box is set for \"1\"; any other "
                         "number will print that many IDENTICAL sheets.",
                         Red});
    }
    // The closing notice is the last styled run of the whole text, after "Icon Credit:".
    runs.append(
        {"The User is responsible for conforming to all laws relating to the use of the Tarvell software.", Red});
    return runs;
}

// The text's bold runs with their colours, in order; fails on any character
// that is coloured without being bold, or bold without colour.
QList<QPair<QString, QColor>> styledRuns(const QTextDocument *document)
{
    QList<QPair<QString, QColor>> runs;
    bool lastWasStyled = false;
    // Walks every block, and in each block every fragment, a fragment being a stretch of text with
    // one character format.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            // Only the exact QFont::Bold weight counts as bold, so a demi-bold heading would be
            // reported as an unexpected look.
            const bool bold = format.fontWeight() == QFont::Bold;
            // A format with no foreground brush draws in the default colour, which is treated here
            // as black.
            const QColor color =
                format.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : format.foreground().color();
            // Bold and colour must go together. A fragment that is bold but black, coloured but
            // not bold, or italic or underlined is added with a marker prefix, so the comparison
            // fails and shows the offending text.
            if (bold != (color != QColor(Qt::black)) || format.fontItalic() || format.fontUnderline()) {
                runs.append({QStringLiteral("unexpected look: ") + f.text(), color});
                continue;
            }
            // A plain fragment ends any run, so two headings separated by normal text never merge.
            if (!bold) {
                lastWasStyled = false;
                continue;
            }
            // One run may come in several fragments.
            if (lastWasStyled && runs.last().second == color)
                runs.last().first += f.text();
            else
                runs.append({f.text(), color});
            // A styled fragment that follows another of the same colour is joined to it by the
            // branch above.
            lastWasStyled = true;
        }
        // Runs never join across blocks, so a heading split over two paragraphs would show as two
        // runs and fail.
        lastWasStyled = false;
    }
    return runs;
}

// Assumes the window is a QMainWindow; the titles keep their & mnemonics, as the expected list in
// windowForm shows.
QStringList menuTitles(QWidget *window)
{
    QStringList titles;
    for (QAction *a : static_cast<QMainWindow *>(window)->menuBar()->actions())
        titles << a->text();
    return titles;
}
} // namespace

// The Help window with the manual.
class HelpWindowTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;

private slots:
    // Each test gets its own environment, whose message and printer records start empty.
    void init() { m_env = new TestEnvironment; }

    // Deletes the window a test left, if any, so the next test's first check of Help::existing
    // starts from none.
    void cleanup()
    {
        delete Help::existing();
        delete m_env;
    }

    void opensWithTheManualStyled()
    {
        QVERIFY(!Help::existing()); // nothing builds it before it is asked for
        // The show-help handler is expected to return false while it builds and shows the window.
        QVERIFY(!App::instance()->_Helpshow_Action());
        Help *help = Help::existing();
        QVERIFY(help && help->isVisible());
        TextArea *area = help->TextArea1();
        QCOMPARE(area->text(), Help::manualText());
        // The text begins with the title, a blank line and the first heading, and it has no
        // trailing newline.
        QVERIFY(area->text().startsWith(QLatin1String("Tarvell Manual\n\nIntroduction:\n\n")));
        QVERIFY(!area->text().endsWith(QLatin1Char('\n')));
        QCOMPARE(styledRuns(area->document()), expectedRuns());
        // The caret starts at 0 with no selection, and the area stays editable, because the other
        // tests type into it.
        QCOMPARE(area->selStart(), 0);
        QCOMPARE(area->selLength(), 0);
        QVERIFY(!area->isReadOnly());
    }

    // Styling the manual is no flood for a screen reader: what the area
    // reports (text, caret and selection changes) is what assistive
    // technology is told, and it is told a handful of changes at most.
    void opensInAHandfulOfChanges()
    {
        // Built directly rather than through the show-help handler, so that spies can be attached
        // before openWindow fills and styles the text.
        std::unique_ptr<Help> help(new Help);
        TextArea *area = help->TextArea1();
        QSignalSpy texts(area, &QTextEdit::textChanged);
        QSignalSpy carets(area, &QTextEdit::cursorPositionChanged);
        QSignalSpy selections(area, &QTextEdit::selectionChanged);
        help->openWindow();
        // At most five signals in all; on failure the message gives the text, caret and selection
        // counts in that order.
        QVERIFY2(texts.count() + carets.count() + selections.count() <= 5,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(texts.count()).arg(carets.count()).arg(selections.count())));
        QCOMPARE(area->text(), Help::manualText());
        QCOMPARE(styledRuns(area->document()), expectedRuns());
        QCOMPARE(area->selStart(), 0);
        QCOMPARE(area->selLength(), 0);
    }

    // Help::instance builds the window if none exists, so this test needs no earlier one.
    void windowForm()
    {
        Help *help = Help::instance();
        QCOMPARE(help->objectName(), QStringLiteral("Help"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Tarvell Help"));
        QCOMPARE(QSize(help->contentWidth(), help->contentHeight()), QSize(546, 494));
        // Equal minimum and maximum sizes make the window fixed, which matches the absence of
        // minimize and maximize buttons.
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QVERIFY(help->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(help->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The text area is inset by 20 on every side: 20 + 506 + 20 = 546 and 20 + 454 + 20 = 494.
        QCOMPARE(help->TextArea1()->geometry(), QRect(20, 20, 506, 454));
        // The button sits at x 571, outside the 546-wide content, yet push() still runs its
        // handler in selectionReport.
        QCOMPARE(help->PushButton1()->geometry(), QRect(571, 476, 17, 18)); // beyond the right edge
        QVERIFY(help->PushButton1()->text().isEmpty());
        QVERIFY(help->TextArea1()->tabChangesFocus());
        QCOMPARE(menuTitles(help), (QStringList{"&File", "&Edit"}));
        // The Help window's print item is the very object that MenuBar2 registers under
        // "FilePrintHelp", not a copy.
        QCOMPARE(help->FilePrintHelp(), MenuBar2::instance()->lookup(QStringLiteral("FilePrintHelp")));
        QCOMPARE(help->EditSelectAll()->text(), QStringLiteral("Select &All"));
    }

    void selectionReport_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("length");
        // With nothing selected, no selection is set and the report is expected to read start 0,
        // length 0.
        QTest::newRow("nothing") << QString() << 0;
        QTest::newRow("title") << "Tarvell Manual" << 14;
        // After line breaks and typographic quotation marks, each one character.
        QTest::newRow("after quotes") << "Next Number Display:" << 20;
    }

    void selectionReport()
    {
        QFETCH(QString, selected);
        QFETCH(int, length);
        Help *help = Help::instance();
        // The start is the string's offset in the manual as a QString, so it counts each
        // typographic quotation mark as one character.
        const int start = selected.isEmpty() ? 0 : int(Help::manualText().indexOf(selected));
        if (!selected.isEmpty()) {
            // Any row that starts after the beginning must have a right double quotation mark
            // (U+201D) before it, which proves the offset passes such a character.
            if (start > 0)
                QVERIFY(Help::manualText().left(start).contains(QChar(0x201D)));
            help->TextArea1()->setSelStart(start);
            help->TextArea1()->setSelLength(length);
            // The area's own selected text must equal the row's string, so selStart and selLength
            // use the same character positions as QString.
            QCOMPARE(help->TextArea1()->textCursor().selectedText(), selected);
        }
        // Pushing the button must show exactly one message, in the form "Start: N Length: M",
        // through the environment's message record.
        help->PushButton1()->push();
        QCOMPARE(m_env->messages.shown, QStringList{QStringLiteral("Start: %1 Length: %2").arg(start).arg(length)});
    }

    // Show Help again brings the same window with its edits; a window built
    // after a close shows the manual afresh, styled again.
    void editsLastOnlyAsLongAsTheWindow()
    {
        Help *help = Help::instance();
        TextArea *area = help->TextArea1();
        // Typing "Hello" and Return at 0 puts "Hello\n" in front of the title, and a selection of
        // 3 to 7 is then set.
        area->setFocus();
        area->setSelStart(0);
        QTest::keyClicks(area, QStringLiteral("Hello"));
        QTest::keyClick(area, Qt::Key_Return);
        area->setSelStart(3);
        area->setSelLength(4);
        // Showing help again must reuse the same window without reloading its text or moving its
        // selection.
        App::instance()->_Helpshow_Action();
        QCOMPARE(Help::existing(), help);
        QVERIFY(area->text().startsWith(QLatin1String("Hello\nTarvell Manual")));
        QCOMPARE(area->selStart(), 3);
        QCOMPARE(area->selLength(), 4);

        // Closing the window deletes it, so Help::existing returns none afterwards and the next
        // instance is built from the manual again.
        help->close();
        QVERIFY(!Help::existing());
        Help *again = Help::instance();
        QVERIFY(again != help);
        QCOMPARE(again->TextArea1()->text(), Help::manualText());
        QCOMPARE(styledRuns(again->TextArea1()->document()), expectedRuns());
    }

    // The Edit menu's items act on the text area with the focus.
    void editMenuActsOnTheText()
    {
        Help *help = Help::instance();
        // The Edit items act on the focused text area, so the Help window is made active and its
        // area is given the focus first.
        QApplication::setActiveWindow(help);
        help->TextArea1()->setFocus();
        help->EditSelectAll()->trigger();
        // Select All covers the whole text, so the selection length equals the manual's length.
        QCOMPARE(help->TextArea1()->selLength(), Help::manualText().size());
        help->EditClear()->trigger();
        QVERIFY(help->TextArea1()->text().isEmpty());
        // One Undo brings back the whole text that Clear removed.
        help->EditUndo()->trigger();
        QCOMPARE(help->TextArea1()->text(), Help::manualText());
    }

    // The icon is its drawing rendered at build time: at each size the window
    // system is given, the same pixels the drawing gives (so no SVG module
    // is needed to show it), and only those sizes.
    void theApplicationHasItsIcon()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // The icon holds exactly these four sizes and no others.
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
        // The drawing is read from the path that the build passes in TARVELL_ICON_SVG.
        const QIcon drawing(QStringLiteral(TARVELL_ICON_SVG));
        for (const int size : {16, 32, 64, 128}) {
            // Both images are converted to one format, so == compares pixels and not storage
            // formats.
            const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage drawn =
                drawing.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown.size(), QSize(size, size));
            QVERIFY2(shown == drawn, qPrintable(QString::number(size)));
        }
    }
};

// App is built before the tests run so that App::instance works in every test; qExec runs init and
// cleanup around each test slot.
int main(int argc, char **argv)
{
    App app(argc, argv);
    HelpWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_help_window.moc"
