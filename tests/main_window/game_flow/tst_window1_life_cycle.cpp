/*
 * Drives the main window with a manual clock in place of the real one, so the bloom timer and the
 * resize engine see only the ticks the test sets. Each test gets a fresh environment and window.
 * Cleanup deletes the window before uninstalling the clock and deleting the environment. The bloom
 * timer is fired by hand rather than waited for. The bloom area is checked as a function over rows
 * of rectangles. The buttons that share a place are checked after content resizes and after a
 * minimize and restore.
 */
#include "core/system/clock.h"
#include "main_window/window1.h"
#include "platform/group_box.h"
#include "platform/push_button.h"
#include "platform/timer.h"
#include "resize/didevizuvav.h"
#include "support/event_wait.h"
#include "support/manual_clock.h"
#include "support/test_environment.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// The main window's growth to the screen a second after it is first shown,
// and the push buttons that share a place lining up after every resize and
// restore.
class Window1LifeCycleTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;
    // Kept across tests and only moved forward; each init adds 1000 ticks.
    ManualClock m_clock;
    Window1 *m_w = nullptr;

    // The buttons that take turns in one place, as the resize lines them up.
    void verifyButtonsLinedUp()
    {
        QCOMPARE(m_w->PauseContinue()->y(), m_w->ClearGame()->y());
        QCOMPARE(m_w->GetNewNumber()->y(), m_w->ClearGame()->y());
        QCOMPARE(m_w->GetNewNumber()->x(), m_w->PauseContinue()->x());
        QCOMPARE(m_w->GetNewNumber()->width(), m_w->PauseContinue()->width());
        QCOMPARE(m_w->StartGame()->y(), m_w->GroupBox1()->y());
        QCOMPARE(m_w->StartGame()->width(), m_w->ClearGame()->width());
        QCOMPARE(m_w->ClearGame()->x(), m_w->StartGame()->x());
    }

private slots:
    void init()
    {
        m_env = new TestEnvironment;
        // Moved on and installed before the window is made, so the window reads this clock from
        // its start.
        m_clock.advanceTicks(1000);
        Clock::setInstance(&m_clock);
        m_w = Window1::instance();
    }

    void cleanup()
    {
        // The window goes first, while the manual clock is still installed.
        delete Window1::existing();
        Clock::setInstance(nullptr);
        delete m_env;
    }

    void bloomIsArmedOnceWhenTheWindowIsFirstShown()
    {
        QVERIFY(!m_w->BloomTimer()->isRunning()); // opened but not shown
        m_w->show();
        // The first show arms a single shot of 1000.
        QCOMPARE(m_w->BloomTimer()->mode(), Timer::Single);
        QCOMPARE(m_w->BloomTimer()->period(), 1000);
        m_w->BloomTimer()->fire();
        QVERIFY(!m_w->BloomTimer()->isRunning());
        m_w->hide();
        // Once fired, hiding and showing again does not arm it a second time.
        m_w->show();
        QVERIFY(!m_w->BloomTimer()->isRunning());
    }

    void bloomArea_data()
    {
        // clang-format off
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("content");
        QTest::addColumn<QRect>("area");
        // A frame of 3 pixels, with title and menu bar 50 pixels high above
        // the content: 766 by 593 outside.
        const QRect frame(100, 100, 766, 593);
        const QRect content(103, 150, 760, 540);
        // Frame margins are 3 left, 50 top, 3 right and 3 bottom, so the area is the available
        // rectangle shrunk by them: x 0+3, y 27+50, width 1920-6, height 1053-53.
        QTest::newRow("panel at the top") << QRect(0, 27, 1920, 1053) << frame << content << QRect(3, 77, 1914, 1000);
        // The same margins on a screen that starts at x 1920: 1920+3, 0+50, 1280-6, 1024-53.
        QTest::newRow("screen right of another") << QRect(1920, 0, 1280, 1024) << frame << content
                                                 << QRect(1923, 50, 1274, 971);
        // With frame equal to content there are no margins, and the area is the whole available
        // rectangle.
        QTest::newRow("no frame") << QRect(0, 0, 1440, 900) << content << content << QRect(0, 0, 1440, 900);
        // clang-format on
    }
    void bloomArea()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, frame);
        QFETCH(QRect, content);
        QFETCH(QRect, area);
        QCOMPARE(Window1::bloomArea(available, frame, content), area);
    }

    void bloomCoversTheAvailableAreaOfTheMainScreen()
    {
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w, EventWaitLimitMs));
        m_w->BloomTimer()->fire();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // After the fire, the outer frame fills the main screen's available rectangle and the
        // content is wider than its 760-pixel design width.
        QCOMPARE(m_w->frameGeometry(), available);
        QVERIFY(m_w->contentWidth() > 760);
    }

    void buttonsLineUpAfterAResize()
    {
        m_w->show();
        // Right after opening the pass is held back; the buttons line up all the same.
        m_w->setContentSize(800, 560);
        QCOMPARE(m_w->DideviZuvav1()->passCount(), 0);
        verifyButtonsLinedUp();
        // At 800 by 560, StartGame sits at x 629 with a height of 21, and ClearGame shares its x.
        QCOMPARE(m_w->StartGame()->geometry(), QRect(629, 284, 120, 21));
        QCOMPARE(m_w->ClearGame()->x(), 629);

        // Twenty ticks later the resize engine is no longer held back and makes one pass for the
        // new size.
        m_clock.advanceTicks(20);
        m_w->setContentSize(1520, 1080);
        QCOMPARE(m_w->DideviZuvav1()->passCount(), 1);
        verifyButtonsLinedUp();
        QCOMPARE(m_w->StartGame()->x(), 1258);
        QCOMPARE(m_w->GroupBox1()->y(), 568);
    }

    void restoreLinesUpOnlyTheRows()
    {
        m_w->show();
        m_w->StartGame()->move(10, 10);
        m_w->GetNewNumber()->move(20, 20);
        m_w->setWindowState(Qt::WindowMinimized);
        m_w->setWindowState(Qt::WindowNoState);
        // Restoring sets only the rows: each button keeps the x the test gave it, and its y
        // follows GroupBox1 or ClearGame.
        QCOMPARE(m_w->StartGame()->pos(), QPoint(10, m_w->GroupBox1()->y()));
        QCOMPARE(m_w->GetNewNumber()->pos(), QPoint(20, m_w->ClearGame()->y()));
    }
};

QTEST_MAIN(Window1LifeCycleTest)
#include "tst_window1_life_cycle.moc"
