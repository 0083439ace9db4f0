/*
 * Checks that application start-up through Event_Open leaves the pattern and game-pays files and
 * the main window's boxes as the two maintenance windows would, and that the Maintenance menu
 * commands place those windows relative to the main window. Each slot gets its own
 * MaintenanceFixture from init, which cleanup deletes, so files written by one test never reach
 * the next. The comparison test runs start-up and then the open-and-close path on identical input
 * files, and requires byte-identical files and identical box contents from both paths.
 */
#include "maintenance_fixture.h"

#include "app/app.h"

#include <QApplication>

namespace {
const QString NoAmount = QStringLiteral("       0");
} // namespace

// The start-up does what opening and closing both maintenance windows does,
// before the main window shows, so that the files exist and the boxes are
// filled; the two Maintenance menu commands show the windows beside the main
// window.
class MaintenanceStartTest : public QObject
{
    Q_OBJECT

    MaintenanceFixture *f = nullptr;

private slots:
    // Building the fixture here and deleting it in cleanup gives every test slot the same starting
    // state. Clearing the pointer afterwards stops a later slot from reaching a deleted fixture.
    void init() { f = new MaintenanceFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void aFirstStartWritesBothFilesAndFillsTheBoxes()
    {
        App::instance()->Event_Open();
        const QList<QByteArray> patterns = MaintenanceFixture::read(f->patternsPath()).split('\n');
        // Splitting on '\n' leaves an empty piece after the final break, so 110 pieces mean 109
        // pattern lines. That is the number of default rows the pattern window lists.
        QCOMPARE(patterns.size(), 110); // and the end of the last line
        QCOMPARE(patterns.first(), QByteArray("1\t2-6 Pk (Any-No Over)\t-11000-11000-11000-00111-00111"));
        QCOMPARE(patterns.at(108), QByteArray("1\tWine Glass (Only)\t-10001-01010-00100-00100-11111"));
        const QList<QByteArray> pays = MaintenanceFixture::read(f->paysPath()).split('\n');
        // By the same count, 39 pieces are 38 pay lines, and index 37 is the last of them.
        QCOMPARE(pays.size(), 39);
        QCOMPARE(pays.first(), QByteArray("1\t10\xEF\xBF\xA0"));
        QCOMPARE(pays.at(37), QByteArray("1\t$250"));

        Window1 *main = Window1::existing();
        QVERIFY(main && main->isVisible());
        // 112 items are the 109 file patterns plus the main window's three built-in items,
        // "(None)", "Full Card" and "Regular Bingo". The first file pattern therefore sits at
        // index 3.
        QCOMPARE(main->ComboBox1()->listCount(), 112);
        QCOMPARE(main->ComboBox2()->listCount(), 112);
        QCOMPARE(main->FullPatternList()->listCount(), 112);
        QCOMPARE(main->ComboBox1()->list(3), QStringLiteral("2-6 Pk (Any-No Over)"));
        QCOMPARE(main->ComboBox1()->text(), QStringLiteral("(None)"));
        QCOMPARE(main->ComboBox2()->text(), QStringLiteral("(None)"));
        // 39 items are the 38 pays plus NoAmount at index 0, so the first pay, 10, appears at
        // index 1, padded to eight characters.
        QCOMPARE(main->GameValue()->listCount(), 39);
        QCOMPARE(main->FullGamePaysList()->listCount(), 39);
        QCOMPARE(main->GameValue()->list(1), QStringLiteral("     10\uFFE0"));
        QCOMPARE(main->GameValue()->text(), NoAmount);
        QVERIFY(!Module1::GamePaysLoadFlag);
        QVERIFY(f->env.messages.records.isEmpty());

        // Neither maintenance window stays open; the main window is the only one shown.
        QVERIFY(!Maintenance::existing() && !GamePaysMaintenance::existing());
        // Delivers deletions that are only posted, so that a window already closed is gone and no
        // longer counted among the top-level widgets below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidgetList shownWindows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shownWindows << w;
        // Comparing against a one-element list fails if any other top-level widget is still
        // visible, not only a maintenance window.
        QCOMPARE(shownWindows, QWidgetList{main});
    }

    void entriesAddedBetweenRunsReachTheBoxes()
    {
        // The row flagged 0 must stay out of the boxes. Only "New One" joins the built-in items,
        // and the single pay joins NoAmount as "  $1,000".
        f->write(f->patternsPath(),
                 "0\tHidden\t-10001-00000-00000-00000-10001\n1\tNew One\t-11111-00000-00000-00000-00000\n");
        f->write(f->paysPath(), "1\t$1,000\n");
        App::instance()->Event_Open();
        Window1 *main = Window1::existing();
        QCOMPARE(MaintenanceFixture::items(main->ComboBox1()),
                 (QStringList{"(None)", "Full Card", "Regular Bingo", "New One"}));
        QCOMPARE(MaintenanceFixture::items(main->GameValue()), (QStringList{NoAmount, "  $1,000"}));
    }

    // Start-up builds neither window; what it leaves in the files and the
    // boxes is what opening and closing each window leaves, odd flags too.
    void startUpDoesWhatOpeningAndClosingTheWindowsDoes()
    {
        // Flags 1, 0, 2 and empty appear in both files, so the comparison covers the odd flags as
        // well as the ordinary ones.
        const QByteArray patterns = "1\tOne\t-11111-00000-00000-00000-00000\n"
                                    "0\tTwo\t-00000-11111-00000-00000-00000\n"
                                    "2\tOdd\t-00000-00000-11111-00000-00000\n"
                                    "\tBlank\t-00000-00000-00000-11111-00000\n";
        const QByteArray pays = "1\t$5\n0\t$10\n2\t$20\n\t$30\n1\t$40\n";

        f->write(f->patternsPath(), patterns);
        f->write(f->paysPath(), pays);
        App::instance()->Event_Open();
        QVERIFY(!Maintenance::existing() && !GamePaysMaintenance::existing());
        const QByteArray patternsAfterStart = MaintenanceFixture::read(f->patternsPath());
        const QByteArray paysAfterStart = MaintenanceFixture::read(f->paysPath());
        Window1 *main = Window1::existing();
        const QStringList patternBox = MaintenanceFixture::items(main->ComboBox1());
        const QStringList payBox = MaintenanceFixture::items(main->GameValue());

        // Rewriting the same inputs before opening the windows makes the second run start from
        // exactly the files the first run read. Only then can the results be compared byte for
        // byte.
        f->write(f->patternsPath(), patterns);
        f->write(f->paysPath(), pays);
        // instance() builds each window, which reads its file. close() is expected to write the
        // file back and refill the main window's boxes, as start-up did.
        Maintenance::instance()->close();
        GamePaysMaintenance::instance()->close();
        QCOMPARE(MaintenanceFixture::read(f->patternsPath()), patternsAfterStart);
        QCOMPARE(MaintenanceFixture::read(f->paysPath()), paysAfterStart);
        QCOMPARE(MaintenanceFixture::items(main->ComboBox1()), patternBox);
        QCOMPARE(MaintenanceFixture::items(main->GameValue()), payBox);
        // The pattern file keeps an odd flag; the game-pays file clears it.
        QVERIFY(patternsAfterStart.contains("2\tOdd\t"));
        // Flags 2 and empty both come back as 0 in the pays file, while the pattern box lists only
        // "One", the single row flagged 1.
        QVERIFY(paysAfterStart.contains("0\t$20\n") && paysAfterStart.contains("0\t$30\n"));
        QCOMPARE(patternBox, (QStringList{"(None)", "Full Card", "Regular Bingo", "One"}));
    }

    void theMenuCommandsShowTheWindowsBesideTheMainWindow_data()
    {
        QTest::addColumn<bool>("patterns");
        QTest::newRow("Show Pattern Maintenance") << true;
        QTest::newRow("Show Game Pays Maintenance") << false;
    }

    void theMenuCommandsShowTheWindowsBesideTheMainWindow()
    {
        QFETCH(bool, patterns);
        App *app = App::instance();
        app->Event_Open();
        Window1 *main = Window1::existing();
        // Moving the main window to a known corner lets the expected position be computed: (100,
        // 80) plus 25 on each axis gives (125, 105).
        main->setLeft(100);
        main->setTop(80);
        // These lambdas pick the command, the window and its list from the data row, so one test
        // body covers both windows.
        const auto command = [app, patterns] {
            return patterns ? app->_MaintenanceShowPatternMaintenance_Action()
                            : app->_MaintenanceShowGamePaysMaintenance_Action();
        };
        const auto window = [patterns]() -> Window * {
            return patterns ? static_cast<Window *>(Maintenance::existing()) : GamePaysMaintenance::existing();
        };
        const auto list = [patterns] {
            return patterns ? Maintenance::existing()->Wordwell() : GamePaysMaintenance::existing()->Wordwell();
        };

        QVERIFY(command());
        Window *w = window();
        QVERIFY(w && w->isVisible());
        QVERIFY(!w->testAttribute(Qt::WA_DontShowOnScreen));
        QCOMPARE(QPoint(w->left(), w->top()), QPoint(main->left() + 25, main->top() + 25));

        // Again while it is open: the same window, placed anew, its edits kept
        // and its file not read again.
        const int rows = list()->listCount();
        // Removing a row and emptying the file together reveal a re-read. A fresh read of the
        // empty file would give no rows, not rows - 1.
        list()->removeRow(0);
        f->write(patterns ? f->patternsPath() : f->paysPath(), QByteArray());
        main->setLeft(300);
        main->setTop(200);
        // w is moved away first, so the check that follows shows the command places the window
        // anew. With the main window at (300, 200), the window must land at (325, 225).
        w->setLeft(0);
        QVERIFY(command());
        QCOMPARE(window(), w);
        QCOMPARE(list()->listCount(), rows - 1);
        QCOMPARE(QPoint(w->left(), w->top()), QPoint(325, 225));
    }
};

int main(int argc, char **argv)
{
    // Set before App is constructed, so the offscreen platform, which needs no display, is in
    // effect when the application starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    MaintenanceStartTest test;
    // qExec runs every private slot, with init before it and cleanup after it.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_maintenance_start.moc"
