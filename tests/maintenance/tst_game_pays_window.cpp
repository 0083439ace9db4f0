/*
 * Tests the game-pays maintenance window as the operator uses it. Each test writes a pays file, or
 * none, and opens the window. It then toggles or edits rows with the keyboard or mouse and closes
 * the window. Finally it checks the file's bytes, the main window's GameValue box, its
 * FullGamePaysList, and the shared Module1::GamePaysLoadFlag. Every slot gets a new
 * MaintenanceFixture from init and loses it in cleanup, so each test starts from reset game state
 * and a fresh preferences folder.
 */
#include "maintenance_fixture.h"

#include "core/files/game_pays_file.h"
#include "platform/label.h"

#include <QAccessible>

namespace {
// The entry the main window puts first in its Game Pays box and selects after a close. It is eight
// characters wide, like the padded amounts: "$5" becomes "      $5".
const QString NoAmount = QStringLiteral("       0");

} // namespace

// The game-pays window: its list, the toggles and edits that mark the next
// prize choice as asking nothing, and the hand-over of the amounts in use to
// the main window's Game Pays box when it closes.
class GamePaysWindowTest : public QObject
{
    Q_OBJECT

    MaintenanceFixture *f = nullptr;

    // The file must be written before the window is shown, because the window reads it on opening.
    GamePaysMaintenance *openWith(const QByteArray &file)
    {
        f->write(f->paysPath(), file);
        return shown();
    }

    static GamePaysMaintenance *shown() { return MaintenanceFixture::shown<GamePaysMaintenance>(); }
    static void toggle(ListBox *list, int row) { MaintenanceFixture::toggle(list, row); }
    static void edit(ListBox *list, int row, const QString &text) { MaintenanceFixture::edit(list, row, text); }

    Window1 *main() const { return Window1::existing(); }

private slots:
    // QtTest runs init before each test slot and cleanup after it; deleting the fixture closes the
    // windows and deletes the main window.
    void init() { f = new MaintenanceFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void firstOpeningWritesAndShowsTheDefaults()
    {
        GamePaysMaintenance *w = shown();
        QCOMPARE(w->windowTitle(), QString());
        QCOMPARE(QSize(w->contentWidth(), w->contentHeight()), QSize(132, 298));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!w->menuWidget());
        QVERIFY(!w->Wordwell()->rowDragging());
        QCOMPARE(w->StaticText1()->text(), QStringLiteral("Check to Use"));

        const QStringList rows = MaintenanceFixture::payRows(w->Wordwell());
        QCOMPARE(rows.size(), 38);
        QCOMPARE(rows.first(), QStringLiteral("+1|10\uFFE0"));
        QCOMPARE(rows.last(), QStringLiteral("+1|$250"));
        const QByteArray file = MaintenanceFixture::read(f->paysPath());
        QCOMPARE(file.count('\n'), 38);
        QVERIFY(file.startsWith("1\t10\xEF\xBF\xA0\n1\t25\xEF\xBF\xA0\n"));
        QVERIFY(file.endsWith("\n1\t$225\n1\t$250\n"));
    }

    // A screen reader hears the list's name and each row's in-use state,
    // also as the operator turns an amount off.
    void theListIsReadWithItsInUseStates()
    {
        GamePaysMaintenance *w = openWith("1\t$5\n0\t$10\n");
        ListBox *list = w->Wordwell();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Game Pays"));
        // Column 0's accessible name carries the in-use state and column 1 the amount, so a row
        // reads "in use $5".
        const auto reading = [iface](int row) {
            QStringList cells;
            for (int column = 0; column < 2; ++column)
                cells << iface->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
            return cells.join(QLatin1Char(' '));
        };
        QCOMPARE(reading(0), QStringLiteral("in use $5"));
        QCOMPARE(reading(1), QStringLiteral("not in use $10"));
        toggle(list, 0);
        QCOMPARE(reading(0), QStringLiteral("not in use $5"));
    }

    void aToggleOrAnEditSetsTheRowsFlagAndTheLoadFlag()
    {
        GamePaysMaintenance *w = openWith("1\t$5\n0\t$10\n");
        ListBox *list = w->Wordwell();
        QVERIFY(!Module1::GamePaysLoadFlag); // filling the list runs no handler
        toggle(list, 0);
        QCOMPARE(list->cell(0, 2), QStringLiteral("0"));
        QVERIFY(Module1::GamePaysLoadFlag);

        Module1::GamePaysLoadFlag = false;
        // The typed tab comes back as a space ("$1 0"), so an edit cannot add a field separator to
        // the file; the row keeps its flag.
        edit(list, 1, QStringLiteral("$1\t0"));
        QCOMPARE(MaintenanceFixture::payRows(list), (QStringList{"0|$5", "0|$1 0"}));
        QVERIFY(Module1::GamePaysLoadFlag);
    }

    // The padding is the main window's; the table shows what reaches it.
    void closingHandsTheAmountsInUseToTheMainWindow()
    {
        // Only rows flagged 1 are handed over, in file order, so "$7" is left out. Amounts shorter
        // than eight characters are padded on the left; "123456789" stays whole; the empty amount
        // stays empty; the duplicate "$5" appears twice.
        openWith("1\t$5\n0\t$7\n1\t$250\n1\t10\xEF\xBF\xA0\n1\t12345678\n1\t123456789\n1\t\n1\t  $5\n1\t$5\n")->close();
        const QStringList expected{NoAmount,    "      $5", "    $250", "     10\uFFE0", "12345678",
                                   "123456789", "",         "      $5", "      $5"};
        QCOMPARE(MaintenanceFixture::items(main()->GameValue()), expected);
        QCOMPARE(MaintenanceFixture::column(main()->FullGamePaysList(), 0), expected);
        QCOMPARE(main()->GameValue()->text(), NoAmount);
        QCOMPARE(main()->GameValue()->listIndex(), 0);
        QVERIFY(!Module1::GamePaysLoadFlag);
        QVERIFY(f->env.messages.records.isEmpty());

        // Again without a change: nothing added twice.
        shown()->close();
        QCOMPARE(MaintenanceFixture::items(main()->GameValue()), expected);
    }

    void eachRowIsWrittenWithTheFlagOfItsBox()
    {
        // A flag of 7 is kept in the cell but leaves the box unchecked, and is written back as 0.
        // A line without a tab gives an empty amount, and the extra field is dropped. Nothing
        // after the empty line is loaded, so "$9" never appears.
        GamePaysMaintenance *w = openWith("1\t$5\n7\t$6\n1\n1\t$8\textra\n\n1\t$9\n");
        QCOMPARE(MaintenanceFixture::payRows(w->Wordwell()), (QStringList{"+1|$5", "7|$6", "+1|", "+1|$8"}));
        toggle(w->Wordwell(), 0);
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->paysPath()), QByteArray("0\t$5\n0\t$6\n1\t\n1\t$8\n"));
        QCOMPARE(MaintenanceFixture::items(main()->GameValue()), (QStringList{NoAmount, "", "      $8"}));
    }

    void anEditedAmountTakesItsPlace()
    {
        GamePaysMaintenance *w = openWith("1\t$4\n1\t$5\n1\t$6\n");
        // In the main box, index 0 is NoAmount and index 1 is "$4", so the edited row lands at
        // index 2 as "    Five".
        edit(w->Wordwell(), 1, QStringLiteral("Five"));
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->paysPath()), QByteArray("1\t$4\n1\tFive\n1\t$6\n"));
        QCOMPARE(main()->GameValue()->list(2), QStringLiteral("    Five"));
    }

    // An amount is edited as in a desktop list; an edit still open when the
    // window closes is kept.
    void anAmountIsEditedAsInADesktopList_data() { MaintenanceFixture::editGestureRows(); }

    void anAmountIsEditedAsInADesktopList()
    {
        QFETCH(QString, gesture);
        QFETCH(bool, closedDuringTheEdit);
        GamePaysMaintenance *w = openWith("1\t$4\n1\t$5\n1\t$6\n");
        // typeOver leaves the editor open, so with closedDuringTheEdit the close itself must
        // commit "$7".
        MaintenanceFixture::typeOver(w->Wordwell(), 1, gesture, QStringLiteral("$7"));
        if (!closedDuringTheEdit)
            MaintenanceFixture::pressReturn(w->Wordwell());
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->paysPath()), QByteArray("1\t$4\n1\t$7\n1\t$6\n"));
        QCOMPARE(main()->GameValue()->list(2), QStringLiteral("      $7"));
    }

    void anEmptyFileStaysEmpty()
    {
        // An empty file is not replaced by the defaults, not even when the window opens again.
        GamePaysMaintenance *w = openWith(QByteArray());
        QCOMPARE(w->Wordwell()->listCount(), 0);
        w->close();
        QCOMPARE(MaintenanceFixture::read(f->paysPath()), QByteArray());
        QCOMPARE(MaintenanceFixture::items(main()->GameValue()), QStringList{NoAmount});
        QCOMPARE(shown()->Wordwell()->listCount(), 0);
    }

    void aCloseResetsTheChosenAmount()
    {
        // This first close writes the defaults, so index 4 of the box is a default amount. The
        // second close has no change, yet it still puts the selection back on NoAmount.
        shown()->close();
        main()->GameValue()->setListIndex(4);
        QCOMPARE(main()->GameValue()->text(), QStringLiteral("     75\uFFE0"));
        Module1::GamePaysLoadFlag = false;
        shown()->close();
        QCOMPARE(main()->GameValue()->text(), NoAmount);
        QVERIFY(!Module1::GamePaysLoadFlag);
    }

    // The operator's toggle makes the next choice of a prize the program's:
    // no reminder about the winning pattern.
    void aChoiceAfterAToggleAsksNothing()
    {
        // With no winning pattern chosen, a prize choice normally brings the reminder. The toggle
        // sets the load flag, and the first choice clears it silently; the second choice asks
        // again.
        Maintenance::instance()->close(); // no winning pattern chosen
        shown()->close();
        GamePaysMaintenance *w = shown();
        toggle(w->Wordwell(), 5);
        main()->GameValue()->setListIndex(4);
        QVERIFY(f->env.messages.records.isEmpty());
        QVERIFY(!Module1::GamePaysLoadFlag);
        main()->GameValue()->setListIndex(5);
        QCOMPARE(f->env.messages.shown, QStringList{"Don't you want to select a Winning Pattern first?"});
    }

    void aLatinOneFileIsKept()
    {
        // The A3 byte is not valid UTF-8, so it is read as Latin-1 and written back as UTF-8 C2
        // A3.
        openWith("1\t5\xA3\n")->close();
        QCOMPARE(MaintenanceFixture::read(f->paysPath()), QByteArray("1\t5\xC2\xA3\n"));
        QCOMPARE(main()->GameValue()->list(1), QStringLiteral("      5\u00A3"));
    }
};

QTEST_MAIN(GamePaysWindowTest)
#include "tst_game_pays_window.moc"
