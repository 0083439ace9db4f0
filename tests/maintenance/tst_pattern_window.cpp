/*
 * Drives the pattern maintenance window as an operator would: clicks sent through the window
 * handle, cell clicks, double-clicks and a drag on the list's viewport, typing in the name field,
 * and button pushes. The anonymous-namespace helpers read the 25-square editor grid and its five
 * hidden row texts, and turn content points and list cells into click positions. Each test writes
 * the pattern file when it needs particular contents and opens the window through the fixture
 * afterwards; many then close the window and check the file written and the lists handed to the
 * main window. Questions are answered from the fixture's queue, and an unqueued question counts as
 * No.
 */
#include "maintenance_fixture.h"

#include "core/files/pattern_file.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/rectangle.h"
#include "platform/timer.h"
#include "support/event_wait.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>

namespace {
// A pattern code with one lit square per row, one column further left on each row. In blackSquares
// terms it lights squares 4, 8, 12, 16 and 20.
const QByteArray Diagonal("-00001-00010-00100-01000-10000");
// The code of an all-white grid, which is what the window stores when nothing in the editor is
// lit.
const QString Blank = QStringLiteral("-00000-00000-00000-00000-00000");
const QColor Black(0, 0, 0);

// A small file: four patterns, one of them unchecked and one with an odd flag.
const QByteArray FourPatterns("1\tRegular\t-00001-00010-00100-01000-10000\n"
                              "0\tCorners\t-10001-00000-00000-00000-10001\n"
                              "2\tOdd Flag\t-11111-00000-00000-00000-00000\n"
                              "1\tShort Code\t-10101\n");

// Squares are numbered row by row, so index = row * 5 + column. Row 2, column 3 is therefore
// square 13.
QList<int> blackSquares(const Maintenance *w)
{
    QList<int> on;
    for (int i = 0; i < 25; ++i)
        if (w->Spot(i)->fillColor() == Black)
            on << i;
    return on;
}

// The five hidden row fields, top to bottom, each holding its grid row as a string of 0s and 1s.
QStringList rowTexts(const Maintenance *w)
{
    return {w->MyData1()->text(), w->MyData2()->text(), w->MyData3()->text(), w->MyData4()->text(),
            w->MyData5()->text()};
}

// A press and release of the mouse at a point of the window's content area,
// delivered as the window system would: to whatever control lies on top there.
void clickAt(Maintenance *w, QPoint contentPoint)
{
    // Mapping into window coordinates and clicking the window handle lets Qt deliver the press to
    // whichever widget lies on top. That is why clicks on the grid reach the Cover rather than a
    // Spot.
    const QPoint p = w->content()->mapTo(w, contentPoint);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, p);
}

QPoint cellCentre(ListBox *list, int row, int column)
{
    // Column 0 of the list is the in-use check box, column 1 the name, column 2 the code and
    // column 3 the flag.
    return list->visualRect(list->model()->index(row, column)).center();
}

void clickCell(ListBox *list, int row, int column)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, row, column));
}

void doubleClickCell(ListBox *list, int row)
{
    // A single click comes first, as in a real double-click, and selects the row before the
    // double-click arrives.
    clickCell(list, row, 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cellCentre(list, row, 1));
}

} // namespace

// The pattern window: its form, its list and counts, the editor grid, the
// list commands, the hidden Use Default Patterns, and the hand-over of the
// patterns in use to the main window when it closes.
class PatternWindowTest : public QObject
{
    Q_OBJECT

    MaintenanceFixture *f = nullptr;

    Maintenance *openWith(const QByteArray &file)
    {
        // The file must be written before the window is shown, because an open window does not
        // read its file again (see oneWindowUntilItCloses).
        f->write(f->patternsPath(), file);
        return shown();
    }

    static Maintenance *shown() { return MaintenanceFixture::shown<Maintenance>(); }

private slots:
    void init() { f = new MaintenanceFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void firstOpeningWritesAndShowsTheDefaults()
    {
        Maintenance *w = shown();
        QCOMPARE(w->windowTitle(), QStringLiteral("Pattern Maintenance"));
        // The content area is 602 by 500, and equal minimum and maximum sizes fix the window's
        // size.
        QCOMPARE(QSize(w->contentWidth(), w->contentHeight()), QSize(602, 500));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!w->menuWidget());
        QVERIFY(!w->defaultButton() && !w->cancelButton());

        // Each row is read as the flag, name and code joined by '|', with a leading '+' when the
        // in-use box is ticked.
        const QStringList rows = MaintenanceFixture::patternRows(w->Wordwell());
        QCOMPARE(rows.size(), 109);
        QCOMPARE(rows.first(), QStringLiteral("+1|2-6 Pk (Any-No Over)|-11000-11000-11000-00111-00111"));
        QCOMPARE(rows.at(106), QStringLiteral("+1|Two NMBR Rows-No Free|-11111-00010-00010-00010-00010"));
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("109"));
        QCOMPARE(w->TotalPatterns()->text(), QStringLiteral("109"));
        // A screen reader hears the list's name and each row's in-use state.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(w->Wordwell());
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Patterns"));
        QCOMPARE(list->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("in use"));
        // The file written must be the default patterns as PatternFile lays them out, one per
        // line, with a break after the last line.
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()),
                 PatternFile::lines(PatternFile::defaults()).join(QLatin1Char('\n')).toUtf8() + '\n');
        // A new window's editor: white squares, the form's row texts.
        QCOMPARE(blackSquares(w), QList<int>{});
        // The row fields start with the form's "10001" even though every square is white, so the
        // row texts do not yet follow the grid.
        QCOMPARE(rowTexts(w), QStringList(5, QStringLiteral("10001")));
        QCOMPARE(w->ThisPattern, 0);
        QVERIFY(f->env.messages.shown.isEmpty());
    }

    // Out of sight, and out of the Tab chain.
    void theHiddenControlsLieBeyondTheEdges()
    {
        Maintenance *w = shown();
        // The visible rectangle is the whole content area. QVERIFY2 names the first control that
        // overlaps it or takes Tab focus.
        const QRect visible(0, 0, 602, 500);
        for (QWidget *hidden :
             std::initializer_list<QWidget *>{w->MyData1(), w->MyData5(), w->StaticText9(), w->StaticText13(),
                                              w->MyPattern(), w->UseDefaultPatterns()})
            QVERIFY2(!visible.intersects(hidden->geometry()) && !(hidden->focusPolicy() & Qt::TabFocus),
                     qPrintable(hidden->objectName()));
        // The grid's cover takes every press on the grid; the hot spot one pixel.
        QWidget *c = w->content();
        // These points run from the grid's top-left corner at (357, 116) to points inside it.
        // Every one must hit the Cover, not a Spot.
        for (QPoint p : {QPoint(357, 116), QPoint(397, 120), QPoint(560, 319), QPoint(440, 200)})
            QCOMPARE(c->childAt(p), w->Cover());
        QCOMPARE(c->childAt(QPoint(376, 52)), w->EasterEgg());
        QCOMPARE(c->childAt(QPoint(377, 52)), nullptr);
        // Spot answers only for indexes 0 to 24 and returns null outside that range.
        QCOMPARE(w->Spot(25), nullptr);
        QCOMPARE(w->Spot(-1), nullptr);
    }

    void anEmptyFileStaysEmpty()
    {
        Maintenance *w = openWith(QByteArray());
        QCOMPARE(w->Wordwell()->listCount(), 0);
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("0"));
        QCOMPARE(w->TotalPatterns()->text(), QStringLiteral("0"));
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()), QByteArray());
        // An empty file leaves the main window with just its three built-in items, and a newly
        // built window again has no rows.
        QCOMPARE(Window1::existing()->ComboBox1()->listCount(), 3);
        QCOMPARE(MaintenanceFixture::patternRows(Maintenance::instance()->Wordwell()), QStringList{});
    }

    void theCountsShowThousandsCommasExceptAfterAToggle()
    {
        QByteArray file;
        // 1234 lines, the first 1000 flagged 1, so the counts read "1,000" and "1,234" with
        // thousands separators.
        for (int i = 0; i < 1234; ++i)
            file += (i < 1000 ? "1" : "0") + QByteArray("\tP") + QByteArray::number(i) + "\t" + Diagonal + "\n";
        Maintenance *w = openWith(file);
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("1,000"));
        QCOMPARE(w->TotalPatterns()->text(), QStringLiteral("1,234"));
        // Toggling row 0 also sets its flag column to "0", and the checked count drops to 999.
        // After Replace is pushed, the checked count is expected to read "1,000" again.
        MaintenanceFixture::toggle(w->Wordwell(), 0);
        QCOMPARE(w->Wordwell()->cell(0, 3), QStringLiteral("0"));
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("999"));
        QCOMPARE(w->TotalPatterns()->text(), QStringLiteral("1,234"));
        w->ReplacePattern()->push();
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("1,000"));
    }

    void aRowKeepsAnOddFlagUntilTheOperatorChangesIt()
    {
        // Only flag 1 shows a ticked box, so the checked count is 2. A row flagged 2 shows
        // unticked but keeps its 2, and closing without edits writes the file back byte for byte.
        Maintenance *w = openWith(FourPatterns);
        QCOMPARE(MaintenanceFixture::patternRows(w->Wordwell()),
                 (QStringList{"+1|Regular|" + QString::fromLatin1(Diagonal), "0|Corners|-10001-00000-00000-00000-10001",
                              "2|Odd Flag|-11111-00000-00000-00000-00000", "+1|Short Code|-10101"}));
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("2"));
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()), FourPatterns);

        w = shown();
        // Two toggles end with the row unticked again, but the operator's change replaces the flag
        // 2 with 0.
        MaintenanceFixture::toggle(w->Wordwell(), 2);
        MaintenanceFixture::toggle(w->Wordwell(), 2);
        w->close();
        QVERIFY(MaintenanceFixture::read(f->patternsPath()).contains("\n0\tOdd Flag\t"));
    }

    void clicksOnTheGrid_data()
    {
        // clang-format off
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<QList<int>>("black");
        QTest::addColumn<QStringList>("texts");
        const QStringList form(5, QStringLiteral("10001"));
        const QStringList none(5, QStringLiteral("00000"));
        // Offsets are from the grid's corner. x from 124 to 163 falls in column 3 and y from 83 to
        // 122 in row 2, so both corners give square 2 * 5 + 3 = 13, and that row's text becomes
        // "00010".
        QTest::newRow("square 13, low corner") << QList<QPoint>{{124, 83}} << QList<int>{13}
                                               << QStringList{"00000", "00000", "00010", "00000", "00000"};
        QTest::newRow("square 13, high corner") << QList<QPoint>{{163, 122}} << QList<int>{13}
                                                << QStringList{"00000", "00000", "00010", "00000", "00000"};
        // A second click on the same square turns it white again. The row texts still follow the
        // grid afterwards, all "00000", not the form's "10001".
        QTest::newRow("square 13 twice") << QList<QPoint>{{140, 100}, {140, 100}} << QList<int>{} << none;
        QTest::newRow("the gap right of column B") << QList<QPoint>{{40, 50}} << QList<int>{5}
                                                   << QStringList{"00000", "10000", "00000", "00000", "00000"};
        // A square's first pixel (x 41, y 82) and zero on either axis fall between squares. Such
        // clicks change nothing, and the form texts stay.
        QTest::newRow("x on a column's first pixel") << QList<QPoint>{{41, 50}} << QList<int>{} << form;
        QTest::newRow("y on a row's first pixel") << QList<QPoint>{{50, 82}} << QList<int>{} << form;
        QTest::newRow("x = 0") << QList<QPoint>{{0, 50}} << QList<int>{} << form;
        QTest::newRow("y = 0") << QList<QPoint>{{50, 0}} << QList<int>{} << form;
        QTest::newRow("the grid's last pixel") << QList<QPoint>{{203, 203}} << QList<int>{24}
                                               << QStringList{"00000", "00000", "00000", "00000", "00001"};
        // clang-format on
    }

    void clicksOnTheGrid()
    {
        QFETCH(QList<QPoint>, clicks);
        QFETCH(QList<int>, black);
        QFETCH(QStringList, texts);
        Maintenance *w = shown();
        for (QPoint p : clicks)
            clickAt(w, QPoint(357, 116) + p);
        QCOMPARE(blackSquares(w), black);
        QCOMPARE(rowTexts(w), texts);
        QCOMPARE(w->Wordwell()->listCount(), 109); // the list and the file are untouched
    }

    void aDoubleClickLoadsThePatternIntoTheEditor()
    {
        Maintenance *w = openWith(FourPatterns);
        ListBox *list = w->Wordwell();
        // A double-click sets ThisPattern to the row and lights the squares the code gives. It
        // also fills the row texts and the name field.
        doubleClickCell(list, 0);
        QCOMPARE(w->ThisPattern, 0);
        QCOMPARE(blackSquares(w), (QList<int>{4, 8, 12, 16, 20}));
        QCOMPARE(rowTexts(w), (QStringList{"00001", "00010", "00100", "01000", "10000"}));
        QCOMPARE(w->PatternName()->text(), QStringLiteral("Regular"));

        // Only the first row's squares, 0, 2 and 4, light up, and the rows the code does not reach
        // get empty texts.
        doubleClickCell(list, 3); // a code that ends after its first row
        QCOMPARE(blackSquares(w), (QList<int>{0, 2, 4}));
        QCOMPARE(rowTexts(w), (QStringList{"10101", "", "", "", ""}));
        QCOMPARE(w->PatternName()->text(), QStringLiteral("Short Code"));

        // A single click on a name clears the editor; one on a check box does not.
        doubleClickCell(list, 1);
        // After Corners is loaded, a click on another row's check box keeps the grid (0, 4, 20,
        // 24). A click on that row's name clears the grid, the row texts and the name, while
        // ThisPattern stays on the row last loaded.
        clickCell(list, 2, 0);
        QCOMPARE(blackSquares(w), (QList<int>{0, 4, 20, 24}));
        clickCell(list, 2, 1);
        QCOMPARE(blackSquares(w), QList<int>{});
        QCOMPARE(rowTexts(w), QStringList(5, QStringLiteral("00000")));
        QCOMPARE(w->PatternName()->text(), QString());
        QCOMPARE(w->ThisPattern, 1);
    }

    void aDoubleClickWithoutASelectedRowLoadsNothing()
    {
        Maintenance *w = openWith("1\tOnly\t-11111-11111-11111-11111-11111\n");
        w->PatternName()->setText(QStringLiteral("typed"));
        ListBox *list = w->Wordwell();
        // The point is near the viewport's bottom, below the only row, so no row is selected.
        // ThisPattern becomes -1 and the editor, typed name included, is emptied.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(100, list->viewport()->height() - 5));
        QCOMPARE(w->ThisPattern, -1);
        QCOMPARE(blackSquares(w), QList<int>{});
        QCOMPARE(rowTexts(w), QStringList(5, QString()));
        QCOMPARE(w->PatternName()->text(), QString());
    }

    void insertPlacesANamedPatternFromTheGrid_data()
    {
        // clang-format off
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("notice");
        // Insert goes below the selected row, or at the end when no row is selected. The name is
        // cut to 20 characters, a character outside the BMP counting as one, and a typed tab
        // becomes a space.
        const QStringList four{"Regular", "Corners", "Odd Flag", "Short Code"};
        // Refused with a notice: an empty name, or one equal to an existing name apart from letter
        // case. In the last data row the typed name cut to 20 becomes "exactly twenty chars",
        // which clashes with the renamed first row.
        const QString used = QStringLiteral("Sorry, that name has been used!  Try another name.");
        QTest::newRow("below the selected row")
            << 1 << "" << "New" << QStringList{"Regular", "Corners", "New", "Odd Flag", "Short Code"} << "";
        QTest::newRow("last row selected") << 3 << "" << "New" << (four + QStringList{"New"}) << "";
        QTest::newRow("no row selected") << -1 << "" << "New" << (four + QStringList{"New"}) << "";
        // Twenty characters of "A name of twenty-five ch" are "A name of twenty-fiv".
        QTest::newRow("cut to 20 characters")
            << -1 << "" << "A name of twenty-five ch" << (four + QStringList{"A name of twenty-fiv"}) << "";
        QTest::newRow("a character outside the BMP at the cut")
            << -1 << "" << "Nineteen characters\U0001F600 and more"
            << (four + QStringList{"Nineteen characters\U0001F600"}) << "";
        QTest::newRow("blanks only") << -1 << "" << "   " << (four + QStringList{"   "}) << "";
        QTest::newRow("a tab typed in the name") << -1 << "" << "Tab\there" << (four + QStringList{"Tab here"}) << "";
        QTest::newRow("empty") << 0 << "" << "" << four << "Give the pattern a unique name!";
        QTest::newRow("in use but for letter case") << 0 << "" << "CORNERS" << four << used;
        QTest::newRow("in use once cut")
            << 0 << "Exactly twenty chars" << "exactly twenty chars and more"
            << QStringList{"Exactly twenty chars", "Corners", "Odd Flag", "Short Code"} << used;
        // clang-format on
    }

    void insertPlacesANamedPatternFromTheGrid()
    {
        QFETCH(int, selected);
        QFETCH(QString, firstName);
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QFETCH(QString, notice);
        Maintenance *w = openWith(FourPatterns);
        ListBox *list = w->Wordwell();
        if (!firstName.isEmpty())
            list->setCell(0, 1, firstName);
        list->setListIndex(selected);
        // Lights square 0 only, 20 pixels inside the grid's corner, so the stored code should be
        // "-10000-00000-00000-00000-00000".
        clickAt(w, QPoint(357 + 20, 116 + 20)); // square 0
        // The field takes 20 characters; this tests the command's own limit.
        w->PatternName()->setValidator(nullptr);
        w->PatternName()->setText(typed);
        w->InsertPattern()->push();

        QCOMPARE(MaintenanceFixture::column(list, 1), names);
        QCOMPARE(f->env.messages.shown, notice.isEmpty() ? QStringList{} : QStringList{notice});
        QCOMPARE(list->listIndex(), selected);
        // On a refusal the name and the grid are kept, and focus moves to the name field for
        // another try.
        if (!notice.isEmpty()) {
            QCOMPARE(w->PatternName()->text(), typed);
            QCOMPARE(w->focusWidget(), w->PatternName());
            QCOMPARE(blackSquares(w), QList<int>{0});
            return;
        }
        // The new row lands at selected + 1, or at 4, after the four existing rows, when none is
        // selected. It is flagged 1 and ticked, giving 3 checked out of 5, and the editor is then
        // cleared.
        const int row = selected < 0 ? 4 : selected + 1;
        QCOMPARE(list->cell(row, 2), QStringLiteral("-10000-00000-00000-00000-00000"));
        QCOMPARE(list->cell(row, 3), QStringLiteral("1"));
        QVERIFY(list->cellCheck(row, 0));
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("3"));
        QCOMPARE(w->TotalPatterns()->text(), QStringLiteral("5"));
        QCOMPARE(blackSquares(w), QList<int>{});
        QCOMPARE(rowTexts(w), QStringList(5, QString()));
        QCOMPARE(w->PatternName()->text(), QString());
    }

    // The name field takes 20 characters, whatever their kind, and what was
    // just typed or pasted gives way, as with a field's maximum length.
    void theNameFieldTakesTwentyCharacters_data()
    {
        // clang-format off
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // The smiley is one character but two UTF-16 units, so nineteen a's plus the smiley make
        // twenty characters and fit. Of "bcd" pasted into nineteen characters, only "b" fits.
        const QString twenty(20, QLatin1Char('a'));
        const QString nineteen(19, QLatin1Char('a'));
        const QString smile = QStringLiteral("\U0001F600");
        QTest::newRow("typed at the end when full") << twenty << 20 << "b" << twenty;
        QTest::newRow("typed at the start when full") << twenty << 0 << "b" << twenty;
        QTest::newRow("a character outside the BMP as the twentieth")
            << nineteen << 19 << smile << nineteen + smile;
        QTest::newRow("pasted in the middle") << nineteen << 10 << "bcd" << QString(10, QLatin1Char('a')) + "b"
                                                                                  + QString(9, QLatin1Char('a'));
        QTest::newRow("twenty-one characters outside the BMP") << "" << 0 << smile.repeated(21) << smile.repeated(20);
        // With cursor -1 nothing is inserted. Text longer than 20 characters set from code is
        // still cut, and the start is kept.
        QTest::newRow("a longer name set from code") << nineteen + smile + "bc" << -1 << "" << nineteen + smile;
        // clang-format on
    }

    void theNameFieldTakesTwentyCharacters()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        Maintenance *w = shown();
        QLineEdit *field = w->PatternName();
        field->setText(before);
        // A cursor of -1 leaves the position where setText put it.
        if (cursor >= 0)
            field->setCursorPosition(cursor);
        field->insert(typed);
        QCOMPARE(field->text(), after);
    }

    // The stored code is always the grid the operator sees: straight after
    // the window opens, after another command, after Use Default Patterns.
    void theStoredCodeIsTheGridShown()
    {
        Maintenance *w = openWith(FourPatterns);
        w->PatternName()->setText(QStringLiteral("First"));
        w->InsertPattern()->push();
        w->PatternName()->setText(QStringLiteral("Second"));
        w->InsertPattern()->push();
        ListBox *list = w->Wordwell();
        // Nothing was clicked, so the grid is white and Blank is stored, although the row fields
        // at opening still read "10001".
        QCOMPARE(list->cell(4, 2), Blank);
        QCOMPARE(list->cell(5, 2), Blank);

        doubleClickCell(list, 0);
        // Use Default Patterns, answered Yes, clears the editor after a pattern was loaded, so the
        // next Insert again stores Blank.
        f->env.messages.queueAnswer(true);
        w->UseDefaultPatterns()->push();
        w->PatternName()->setText(QStringLiteral("Third"));
        w->InsertPattern()->push();
        QCOMPARE(list->cell(list->listCount() - 1, 2), Blank);

        // A code with another character than 0 or 1 is stored as the grid shows it.
        list->setCell(0, 2, QStringLiteral("-1x2?1-00000-00000-00000-00000"));
        doubleClickCell(list, 0);
        w->ReplacePattern()->push();
        QCOMPARE(list->cell(0, 2), QStringLiteral("-10001-00000-00000-00000-00000"));
    }

    void replaceStoresTheGridInTheSelectedRow()
    {
        Maintenance *w = openWith(FourPatterns);
        ListBox *list = w->Wordwell();
        w->ReplacePattern()->push();
        // Replace with no pattern loaded only shows this notice.
        QCOMPARE(f->env.messages.shown, QStringList{"Double-click a pattern to change!"});

        doubleClickCell(list, 0);
        // Row 0 holds Diagonal; adding square 0 makes its first row "10001".
        clickAt(w, QPoint(357 + 20, 116 + 20));
        list->setListIndex(1); // another row than the one loaded
        // The code goes to the selected row, Corners, not to the row loaded. Corners keeps its
        // name and becomes flag 1 and ticked, so the checked count reads 3.
        w->ReplacePattern()->push();
        QCOMPARE(MaintenanceFixture::patternRows(list).at(1),
                 QStringLiteral("+1|Corners|-10001-00010-00100-01000-10000"));
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("3"));
        QCOMPARE(blackSquares(w), QList<int>{});
        QCOMPARE(w->PatternName()->text(), QString());

        // After a click on another name the editor is clear: a blank pattern.
        clickCell(list, 3, 1);
        w->ReplacePattern()->push();
        QCOMPARE(list->cell(3, 2), Blank);
        QCOMPARE(list->cell(3, 1), QStringLiteral("Short Code"));
    }

    void deleteAsksFirst()
    {
        Maintenance *w = openWith(FourPatterns);
        ListBox *list = w->Wordwell();
        w->DeletePattern()->push();
        QCOMPARE(f->env.messages.shown, QStringList{"Select a pattern to delete!"});

        clickCell(list, 1, 1);
        // An unqueued answer is No, and No is also the box's default, so the row stays.
        w->DeletePattern()->push(); // answered No, the default
        QCOMPARE(f->env.messages.records.last().text, QStringLiteral("Are you sure that you want to delete Corners?"));
        QVERIFY(!f->env.messages.records.last().yesIsDefault);
        QCOMPARE(list->listCount(), 4);

        f->env.messages.queueAnswer(true);
        w->DeletePattern()->push();
        QCOMPARE(MaintenanceFixture::column(list, 1), (QStringList{"Regular", "Odd Flag", "Short Code"}));
        // A deletion clears the selection, so a second Delete shows the notice again.
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(w->TotalPatterns()->text(), QStringLiteral("3"));
        w->DeletePattern()->push();
        QCOMPARE(f->env.messages.shown.last(), QStringLiteral("Select a pattern to delete!"));
    }

    void namesEditedInPlaceAreStoredAsTyped()
    {
        Maintenance *w = openWith(FourPatterns);
        ListBox *list = w->Wordwell();
        // Edits in place are not checked. An empty name, a duplicate and one over 20 characters
        // are all kept, and a line break or tab becomes a space.
        MaintenanceFixture::edit(list, 0, QString());
        MaintenanceFixture::edit(list, 1, QStringLiteral("Short Code"));
        MaintenanceFixture::edit(list, 2, QStringLiteral("A name much longer than twenty"));
        MaintenanceFixture::edit(list, 3, QStringLiteral("Line\nbreak\tand tab"));
        QVERIFY(f->env.messages.shown.isEmpty());
        QCOMPARE(MaintenanceFixture::column(list, 1),
                 (QStringList{"", "Short Code", "A name much longer than twenty", "Line break and tab"}));
        // An edit brings the row's flag into step with its box.
        QCOMPARE(list->cell(2, 3), QStringLiteral("0"));
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()),
                 QByteArray("1\t\t-00001-00010-00100-01000-10000\n0\tShort Code\t-10001-00000-00000-00000-10001\n"
                            "0\tA name much longer than twenty\t-11111-00000-00000-00000-00000\n"
                            "1\tLine break and tab\t-10101\n"));
    }

    // A name is edited as in a desktop list; a double-click also loads the
    // pattern, and an edit still open when the window closes is kept.
    void aNameIsEditedAsInADesktopList_data() { MaintenanceFixture::editGestureRows(); }

    void aNameIsEditedAsInADesktopList()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, closedDuringTheEdit);
        Maintenance *w = openWith(FourPatterns);
        // The gesture rows come from the fixture. closedDuringTheEdit closes the window with the
        // edit still open instead of ending it with Return.
        MaintenanceFixture::typeOver(w->Wordwell(), 1, gesture, QStringLiteral("Renamed"));
        if (gesture == QLatin1String("double-click")) {
            QCOMPARE(w->ThisPattern, 1);
            // A double-click gesture also loads Corners into the editor, under its old name.
            QCOMPARE(w->PatternName()->text(), QStringLiteral("Corners"));
        }
        if (!closedDuringTheEdit)
            MaintenanceFixture::pressReturn(w->Wordwell());
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()).split('\n').value(1),
                 QByteArray("0\tRenamed\t-10001-00000-00000-00000-10001"));
    }

    void aDraggedRowKeepsItsPlace()
    {
        Maintenance *w = openWith(FourPatterns);
        ListBox *list = w->Wordwell();
        QWidget *port = list->viewport();
        const QPoint from = cellCentre(list, 3, 1);
        // Three pixels above row 0's centre is in the upper half of that row, so the row is
        // dropped before it. The short first move starts the drag before the move to the drop
        // point.
        const QPoint to = cellCentre(list, 0, 1) - QPoint(0, 3);
        QTest::mousePress(port, Qt::LeftButton, {}, from);
        QTest::mouseMove(port, from - QPoint(0, 10));
        QTest::mouseMove(port, to);
        QTest::mouseRelease(port, Qt::LeftButton, {}, to);
        QCOMPARE(MaintenanceFixture::column(list, 1), (QStringList{"Short Code", "Regular", "Corners", "Odd Flag"}));
        w->close();
        // The file follows the new order, and the main window's box lists the ticked rows in that
        // order after its three built-in items.
        QVERIFY(MaintenanceFixture::read(f->patternsPath()).startsWith("1\tShort Code\t-10101\n1\tRegular\t"));
        QCOMPARE(MaintenanceFixture::items(Window1::existing()->ComboBox1()),
                 (QStringList{"(None)", "Full Card", "Regular Bingo", "Short Code", "Regular"}));
    }

    void theHotSpotOffersTheDefaultPatterns()
    {
        Maintenance *w = openWith(FourPatterns);
        doubleClickCell(w->Wordwell(), 0);
        // (376, 52) is the hot spot's single pixel, and the question is refused by default.
        clickAt(w, QPoint(376, 52)); // answered No
        QCOMPARE(f->env.messages.records.size(), 1);
        QCOMPARE(f->env.messages.records.first().text,
                 QStringLiteral("Are you sure that you want to use default patterns?"));
        QVERIFY(!f->env.messages.records.first().yesIsDefault);
        QCOMPARE(w->Wordwell()->listCount(), 4);
        clickAt(w, QPoint(377, 52)); // beside the hot spot: nothing
        QCOMPARE(f->env.messages.records.size(), 1);

        f->env.messages.queueAnswer(true);
        clickAt(w, QPoint(376, 52));
        QCOMPARE(f->env.messages.shown.last(), QStringLiteral("Default Patterns will be used!"));
        QCOMPARE(w->Wordwell()->listCount(), 109);
        QCOMPARE(w->NumCkPat()->text(), QStringLiteral("109"));
        QCOMPARE(blackSquares(w), QList<int>{});
        QCOMPARE(w->PatternName()->text(), QString());
        // The file is replaced at once; the main window waits for the close.
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()).count('\n'), 109);
        QVERIFY(!Window1::existing());
    }

    void closingHandsThePatternsInUseToTheMainWindow()
    {
        Maintenance *w = shown();
        MaintenanceFixture::toggle(w->Wordwell(), 0);
        w->close();
        Window1 *main = Window1::existing();
        QVERIFY(main);
        for (ComboBox *box : {main->ComboBox1(), main->ComboBox2()}) {
            const QStringList names = MaintenanceFixture::items(box);
            // 111 items are the three built-in ones plus 108 ticked defaults, since the first
            // pattern was unticked. FullPatternList pairs the same names in column 0 with their
            // codes in column 1.
            QCOMPARE(names.size(), 111);
            QCOMPARE(names.mid(0, 4), (QStringList{"(None)", "Full Card", "Regular Bingo", "4 Crnr w/Stamp (Any)"}));
            QVERIFY(!names.contains(QStringLiteral("2-6 Pk (Any-No Over)")));
            QCOMPARE(box->text(), QStringLiteral("(None)"));
        }
        QCOMPARE(MaintenanceFixture::column(main->FullPatternList(), 0), MaintenanceFixture::items(main->ComboBox1()));
        QCOMPARE(main->FullPatternList()->cell(3, 1), QStringLiteral("-11001-11000-00000-00000-10001"));
        QVERIFY(MaintenanceFixture::read(f->patternsPath()).startsWith("0\t2-6 Pk (Any-No Over)\t"));

        // Again without a change: the same lists, nothing added twice.
        Maintenance::instance()->close();
        QCOMPARE(main->ComboBox1()->listCount(), 111);
        QCOMPARE(main->FullPatternList()->listCount(), 111);
        QVERIFY(f->env.messages.records.isEmpty());
    }

    void withEveryPatternUncheckedOnlyTheBuiltInOnesRemain()
    {
        Maintenance *w = openWith(FourPatterns);
        for (int row : {0, 3})
            MaintenanceFixture::toggle(w->Wordwell(), row);
        w->close();
        Window1 *main = Window1::existing();
        QCOMPARE(MaintenanceFixture::items(main->ComboBox2()), (QStringList{"(None)", "Full Card", "Regular Bingo"}));
        // With nothing ticked, only the built-in items remain: "(None)" with Blank, "Full Card"
        // with every square lit, and "Regular Bingo" with Diagonal.
        QCOMPARE(MaintenanceFixture::column(main->FullPatternList(), 1),
                 (QStringList{Blank, "-11111-11111-11111-11111-11111", QString::fromLatin1(Diagonal)}));
        // Every pattern stays in the file, none in use.
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()),
                 QByteArray(FourPatterns).replace("1\tRegular", "0\tRegular").replace("1\tShort", "0\tShort"));
    }

    void closingStopsTheAlternationOfTwoPatterns()
    {
        // The first close builds the main window. Choosing a pattern in each box starts Timer2.
        Maintenance::instance()->close();
        Window1 *main = Window1::existing();
        main->ComboBox1()->setListIndex(1);
        main->ComboBox2()->setListIndex(2);
        QVERIFY(main->Timer2()->isRunning());
        shown()->close();
        // Closing the pattern window stops Timer2, returns both boxes to "(None)", whitens every
        // spot and sets WinningPattern to 1.
        QVERIFY(!main->Timer2()->isRunning());
        QCOMPARE(main->ComboBox1()->text(), QStringLiteral("(None)"));
        QCOMPARE(main->ComboBox2()->text(), QStringLiteral("(None)"));
        for (int i = 0; i < 25; ++i)
            QCOMPARE(main->Spot(i)->fillColor(), QColor(255, 255, 255));
        QCOMPARE(Module1::WinningPattern, 1);
        QVERIFY(f->env.messages.records.isEmpty());
    }

    void oneWindowUntilItCloses()
    {
        Maintenance *w = Maintenance::instance();
        QCOMPARE(Maintenance::instance(), w);
        // instance() hands back the same window until it closes. Its rows in memory survive the
        // rewrite of the file, and close writes those 108 rows over FourPatterns.
        w->Wordwell()->removeRow(0);
        f->write(f->patternsPath(), FourPatterns);
        QCOMPARE(Maintenance::instance()->Wordwell()->listCount(), 108); // not read again
        w->close();
        QVERIFY(!Maintenance::existing());
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()).count('\n'), 108);
    }

    void aFileInAnotherEncodingIsKept()
    {
        // The name in this file is not written in UTF-8. It is read as the café name, and close
        // writes it back in UTF-8, which is also the name the main window shows.
        Maintenance *w = openWith("1\tCaf\xE9 Corners\t-10001-00000-00000-00000-10001\n");
        QCOMPARE(w->Wordwell()->cell(0, 1), QStringLiteral("Caf\u00E9 Corners"));
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()),
                 QByteArray("1\tCaf\xC3\xA9 Corners\t-10001-00000-00000-00000-10001\n"));
        QCOMPARE(Window1::existing()->ComboBox1()->list(3), QStringLiteral("Caf\u00E9 Corners"));
    }

    // Ten megabytes of garbage: one line without a break, and random bytes,
    // which an empty line soon ends.
    void garbageIsReadWithoutAHang_data()
    {
        // keep lists the bytes replaced by 'x'. "random bytes" keeps line breaks, so lines stay
        // short. "one line" removes \n and \r so all ten megabytes form one line, and "one name"
        // also removes tabs and starts with "1\t" so one name runs to the end.
        QTest::addColumn<QByteArray>("keep");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("readable"); // a line far longer than any real one makes the file unreadable
        QTest::newRow("random bytes") << QByteArray() << QByteArray() << true;
        QTest::newRow("one line") << QByteArray("\n\r") << QByteArray() << false;
        QTest::newRow("one name") << QByteArray("\n\r\t") << QByteArray("1\t") << false;
    }

    void garbageIsReadWithoutAHang()
    {
        QFETCH(QByteArray, keep);
        QFETCH(QByteArray, head);
        QFETCH(bool, readable);
        // 10 * 1024 * 1024 bytes from a generator seeded with 9, so every run uses the same
        // garbage.
        QByteArray garbage(qsizetype(10) * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator random(9);
        for (char &c : garbage) {
            c = char(random.bounded(256));
            if (keep.contains(c))
                c = 'x';
        }
        Maintenance *w = openWith(head + garbage);
        if (readable)
            QVERIFY(w->Wordwell()->listCount() >= 1);
        else
            QCOMPARE(w->Wordwell()->listCount(), 0);
        // The upper bound keeps the list well short of one row per byte.
        QVERIFY(w->Wordwell()->listCount() < 100000);
        // Waiting for exposure and then grabbing forces the list to paint, so drawing the garbage
        // rows is exercised too.
        QVERIFY(QTest::qWaitForWindowExposed(w, EventWaitLimitMs));
        w->grab(); // the list draws its rows
        w->close();
        // Whatever was read, the main window still receives at least its three built-in items.
        QCOMPARE(Window1::existing()->ComboBox1()->listCount() >= 3, true);
    }
};

// QTEST_MAIN supplies main, builds the application object and runs every private slot between init
// and cleanup.
QTEST_MAIN(PatternWindowTest)
#include "tst_pattern_window.moc"
