/*
 * Checks the start-up of the two hot keys and the stopping of a Zippy run against the recording
 * hot-key service of the test environment. The start-up tests open the application and read the
 * grabs, releases and notices it recorded. The refusal test swaps in a notice recorder that also
 * notes whether the main window was on the screen. The Zippy tests drive a run through the Caller
 * fixture, firing Timer5 by hand, and press key 21 or, with grabs refused, type Ctrl+Z into a line
 * edit.
 */
#include "main_window/game_flow/hot_key_module.h"
#include "platform/application_shortcut.h"
#include "support/caller_fixture.h"
#include "support/event_wait.h"

#include <QApplication>
#include <QLineEdit>

namespace {
// The id of the Ctrl+Z grab, as the start-up test shows with its second grab: id 21, Key_Z, Ctrl.
constexpr int StopZippyKey = 21;

// Notices that also note whether the main window was on the screen then.
class NoticesAtStartUp : public ScriptedMessageBoxes
{
public:
    void notice(const QString &text) override
    {
        // Noted before the base class records the notice, so each entry is the window's visibility
        // at that notice; false when no main window exists yet.
        mainWindowShown.append(Window1::existing() && Window1::existing()->isVisible());
        ScriptedMessageBoxes::notice(text);
    }
    QList<bool> mainWindowShown;
};
} // namespace

// The start-up check of the two hot keys: both are taken and given back at
// once, and a refusal is told once, over the main window. Ctrl+Z and the
// Zippy run that holds it.
class HotKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { delete Window1::existing(); }

    void startUpTakesBothKeysAndGivesThemBack()
    {
        TestEnvironment env;
        Module1::reset();
        App::instance()->Event_Open();
        // Two grabs in this order: Ctrl+S under id 20, then Ctrl+Z under id 21.
        QCOMPARE(env.hotKeys.grabs.size(), 2);
        QCOMPARE(env.hotKeys.grabs.at(0).id, 20);
        QCOMPARE(env.hotKeys.grabs.at(0).key, int(Qt::Key_S));
        QCOMPARE(env.hotKeys.grabs.at(0).modifiers, Qt::ControlModifier);
        QCOMPARE(env.hotKeys.grabs.at(1).id, 21);
        QCOMPARE(env.hotKeys.grabs.at(1).key, int(Qt::Key_Z));
        QCOMPARE(env.hotKeys.grabs.at(1).modifiers, Qt::ControlModifier);
        // Each key is given back after the check: both ids are released in grab order and none
        // stays held.
        QCOMPARE(env.hotKeys.releases, (QList<int>{20, 21}));
        QVERIFY(env.hotKeys.held.isEmpty());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void refusedKeysAreToldOnceOverTheMainWindow()
    {
        TestEnvironment env;
        NoticesAtStartUp notices;
        MessageBoxes::setInstance(&notices);
        env.hotKeys.refuse = true;
        Module1::reset();
        App::instance()->Event_Open();
        // Both keys are refused, yet only one notice comes, and it came while the main window was
        // already visible.
        QCOMPARE(notices.records.size(), 1);
        QCOMPARE(notices.records.at(0).kind, ScriptedMessageBoxes::Kind::Notice);
        QCOMPARE(notices.records.at(0).text, QStringLiteral("The Hotkey could not be registered!"));
        QCOMPARE(notices.mainWindowShown, QList<bool>{true});
        QVERIFY(Window1::existing()->isVisible());
    }

    void ctrlZStopsAZippyRunAtItsNextTick()
    {
        Caller c;
        Window1 *w = c.w;
        const auto *shortcut = w->findChild<ApplicationShortcut *>("HotKey21");
        // Outside a run neither the grab nor the program's own shortcut HotKey21 is active;
        // pushing Zippy turns on both.
        QVERIFY(!c.env.hotKeys.isHeld(StopZippyKey) && !shortcut->isEnabled());
        w->Zippy()->push();
        QVERIFY(c.env.hotKeys.isHeld(StopZippyKey) && shortcut->isEnabled());
        // Ten ticks of the run fill the next-ball field before the stop.
        for (int i = 0; i < 10; ++i)
            w->Timer5()->fire();
        QVERIFY(!w->NextBall()->text().isEmpty());

        // The press only sets the flag and empties the next ball; the timer keeps running, and the
        // next tick ends the run, clears the board and gives the key back.
        c.env.hotKeys.press(StopZippyKey);
        QVERIFY(Module1::StopZippy);
        QCOMPARE(w->NextBall()->text(), QString());
        QVERIFY(w->Timer5()->isRunning());
        w->Timer5()->fire();
        QVERIFY(!Module1::ZippyGame && !Module1::StopZippy);
        QVERIFY(!w->Timer5()->isRunning());
        QVERIFY(c.boardIsClear());
        QVERIFY(!c.env.hotKeys.isHeld(StopZippyKey) && !shortcut->isEnabled());
    }

    void ctrlZOutsideAZippyRunDoesNothing()
    {
        Caller c;
        Window1 *w = c.w;
        c.startGame();
        const QString next = w->NextBall()->text();
        QVERIFY(!next.isEmpty());
        // With a plain game running, the key sets no flag and leaves the next ball as it was.
        c.env.hotKeys.press(StopZippyKey);
        QVERIFY(!Module1::StopZippy);
        QCOMPARE(w->NextBall()->text(), next);
    }

    // Without a grab, the program's own Ctrl+Z stops the run, also from a
    // text field that would take the key as its undo.
    void theShortcutStopsAZippyRunOverATextField()
    {
        Caller c;
        Window1 *w = c.w;
        // With the grab refused, only the in-program shortcut is left, and it needs the window to
        // be active.
        c.env.hotKeys.refuse = true;
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w, EventWaitLimitMs));
        w->Zippy()->push();
        auto *field = new QLineEdit(w->content());
        field->show();
        field->setFocus();
        QVERIFY(field->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Module1::StopZippy);
    }
};

int main(int argc, char **argv)
{
    // App is built before the test object, as the tests reach it through App::instance().
    App app(argc, argv);
    HotKeysTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_hot_keys.moc"
