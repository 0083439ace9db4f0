#include "platform/application_shortcut.h"
#include "support/caller_fixture.h"
#include "support/event_wait.h"

#include <QApplication>

namespace {
constexpr int StopCallBackKey = 20;

// The caller with a few controls of Call Back at hand.
class CallBackCaller : public Caller
{
public:
    CallBackCaller()
    {
        // What the start-up check took and gave back is not the call back's.
        env.hotKeys.grabs.clear();
        env.hotKeys.releases.clear();
    }

    // The numbers called by clicking them in click mode, as from a rack.
    void clickNumbers(const QList<int> &called)
    {
        w->ClickMode()->setValue(true);
        answer({false, false});
        for (int n : called) {
            click(n);
            w->ClickTimer()->fire();
        }
        env.speech.spoken.clear();
    }

    // A game started, paused and cleared before its pause's cool-down ran
    // out: the cool-down's end then enables Call Back in the ready state.
    void callBackEnabledWhenReady()
    {
        startGame();
        w->PauseContinue()->push();
        clearGame();
        w->Timer10()->fire();
        QVERIFY(w->StartGame()->isEnabled() && w->CallBack()->isEnabled());
        env.speech.spoken.clear();
    }

    // Call Back pushed, with Shift held for the called numbers.
    void callBack(bool shift)
    {
        QVERIFY(w->CallBack()->isEnabled());
        env.keyboard.shift = shift;
        w->CallBack()->push();
        env.keyboard.shift = false;
    }

    bool shortcutOn() const { return w->findChild<ApplicationShortcut *>("HotKey20")->isEnabled(); }
};
} // namespace

// Call Back: the called or uncalled numbers of the board announced again at
// the operator's rate, the controls it takes over and gives back, and Ctrl+S,
// which stops it.
class CallBackTest : public QObject
{
    Q_OBJECT

    // The sliders and labels as they are outside a call back, its key given back.
    static void verifyEnded(CallBackCaller &c)
    {
        Window1 *w = c.w;
        QVERIFY(!w->DelayTimer()->isRunning());
        QVERIFY(w->Slider1()->isVisible());
        QVERIFY(!w->Slider2()->isVisible());
        QCOMPARE(w->StaticText8()->text(), QStringLiteral("Slow"));
        QCOMPARE(w->StaticText9()->text(), QStringLiteral("Fast"));
        QCOMPARE(Module1::CallBackMode, QStringLiteral("None"));
        QVERIFY(!c.env.hotKeys.isHeld(StopCallBackKey));
        QVERIFY(!c.shortcutOn());
    }

    // ... and the session buttons given back.
    static void verifyIdle(CallBackCaller &c)
    {
        verifyEnded(c);
        Window1 *w = c.w;
        QVERIFY(w->Slider1()->isEnabled());
        for (QWidget *button : {w->PauseContinue(), w->GetNewNumber(), w->ClearGame(), w->CallBack()})
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    }

private slots:
    void calledNumbersWithShift()
    {
        CallBackCaller c;
        Window1 *w = c.w;
        c.clickNumbers({3, 15, 16, 40});
        c.callBack(true);

        QCOMPARE(c.spoken(), QStringList{"Called Numbers:"});
        QCOMPARE(Module1::CallBackMode, QStringLiteral("Called"));
        for (QWidget *button : {w->CallBack(), w->PauseContinue(), w->GetNewNumber(), w->ClearGame()})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(!w->Slider1()->isVisible());
        QVERIFY(w->Slider2()->isVisible() && w->Slider2()->isEnabled());
        QCOMPARE(w->Slider2()->value(), 10);
        QCOMPARE(w->Speed()->text(), QStringLiteral("10"));
        QCOMPARE(w->StaticText8()->text(), QStringLiteral("Fast"));
        QCOMPARE(w->StaticText9()->text(), QStringLiteral("Slow"));
        QCOMPARE(w->DelayTimer()->mode(), Timer::Multiple);
        QCOMPARE(w->DelayTimer()->period(), 10000);
        QVERIFY(c.env.hotKeys.isHeld(StopCallBackKey));
        QVERIFY(c.shortcutOn());

        const QStringList said{"Under the Bee. 3", "15", "Under the Eye. 16", "Under the Enn. 40"};
        for (const QString &text : said) {
            QVERIFY(w->DelayTimer()->isRunning());
            w->DelayTimer()->fire();
            QCOMPARE(c.spoken().last(), text);
            QCOMPARE(w->DelayTimer()->period(), 10000);
        }
        for (const auto &spoken : c.env.speech.spoken)
            QVERIFY2(!spoken.second, "a call back never interrupts speech");
        verifyIdle(c);
        QCOMPARE(w->Speed()->text(), QStringLiteral("50"));
        QCOMPARE(c.env.hotKeys.releases, QList<int>{StopCallBackKey});
        QCOMPARE(c.calledOnBoard(), (QList<int>{3, 15, 16, 40})); // the board is only read
    }

    void uncalledNumbers_data()
    {
        QTest::addColumn<QList<int>>("called");
        QTest::addColumn<QStringList>("firstTwo");
        QTest::newRow("first at 15") << numbers(1, 14) << QStringList{"Under the Bee. 15", "Under the Eye. 16"};
        QTest::newRow("first at 30") << numbers(1, 29) << QStringList{"Under the Eye. 30", "Under the Enn. 31"};
    }
    void uncalledNumbers()
    {
        QFETCH(QList<int>, called);
        QFETCH(QStringList, firstTwo);
        CallBackCaller c;
        c.clickNumbers(called);
        c.callBack(false);
        QCOMPARE(Module1::CallBackMode, QStringLiteral("Uncalled"));
        c.w->DelayTimer()->fire();
        c.w->DelayTimer()->fire();
        QCOMPARE(c.spoken(), QStringList{"Uncalled Numbers:"} + firstTwo);
    }

    // Nothing called and Shift held: the header, and the call back is over.
    void anEmptyListEndsAfterItsHeader()
    {
        CallBackCaller c;
        c.callBackEnabledWhenReady();
        c.callBack(true);
        QCOMPARE(c.spoken(), QStringList{"Called Numbers:"});
        verifyIdle(c);
        QVERIFY(c.env.hotKeys.grabs.isEmpty());
    }

    void theRateSliderSetsTheInterval()
    {
        CallBackCaller c;
        Window1 *w = c.w;
        c.clickNumbers({5, 20, 35});
        c.callBack(true);
        w->DelayTimer()->fire();
        w->Slider2()->setValue(2);
        QCOMPARE(w->DelayTimer()->period(), 2000);
        QCOMPARE(w->Speed()->text(), QStringLiteral("2"));
        QCOMPARE(Module1::CalledRate, 2);
        w->DelayTimer()->fire();
        QCOMPARE(w->DelayTimer()->period(), 2000);
        QCOMPARE(c.spoken().last(), QStringLiteral("Under the Eye. 20"));

        // The next call back starts at the rate last chosen.
        w->DelayTimer()->fire();
        w->ClickTimer()->fire();
        c.callBack(true);
        QCOMPARE(w->Slider2()->value(), 2);
        QCOMPARE(w->DelayTimer()->period(), 2000);
    }

    // The rate slider moved while no call back runs starts none.
    void theRateSliderAloneStartsNothing()
    {
        CallBackCaller c;
        c.startGame();
        c.w->Slider2()->setValue(4);
        QVERIFY(!c.w->DelayTimer()->isRunning());
        QCOMPARE(Module1::CalledRate, 4);
    }

    // In a paused game the end of a call back shows the rate of the kind of
    // game again; Ctrl+S also takes the rate back from the speed slider.
    void theEndShowsTheGamesRate_data()
    {
        QTest::addColumn<bool>("speedy");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("normal, to its end") << false << false;
        QTest::newRow("Speedy, to its end") << true << false;
        QTest::newRow("normal, Ctrl+S") << false << true;
        QTest::newRow("Speedy, Ctrl+S") << true << true;
    }
    void theEndShowsTheGamesRate()
    {
        QFETCH(bool, speedy);
        QFETCH(bool, byKey);
        CallBackCaller c;
        Window1 *w = c.w;
        w->Speedy()->setValue(speedy);
        w->Slider1()->setValue(80);
        QCOMPARE(speedy ? Module1::SpeedyRate : Module1::NormalRate, 80);
        const int otherRate = speedy ? Module1::NormalRate : Module1::SpeedyRate;
        speedy ? c.answer({false}) : c.answer({false, false});
        w->StartGame()->push();
        w->PauseContinue()->push();
        w->Timer10()->fire();
        w->Timer1()->setPeriod(1234); // only Ctrl+S sets the period again
        c.env.speech.spoken.clear();

        c.callBack(true);
        QCOMPARE(w->Speed()->text(), QStringLiteral("10"));
        if (byKey) {
            c.env.hotKeys.press(StopCallBackKey);
            QCOMPARE(c.env.speech.spoken.last(), qMakePair(QStringLiteral("Callback of numbers was stopped!"), true));
            QCOMPARE(w->Timer1()->period(), speedy ? 8000 - 50 * 80 : 15000 - 100 * 80);
        } else {
            w->DelayTimer()->fire();
            QCOMPARE(w->Timer1()->period(), 1234);
        }
        verifyIdle(c);
        QCOMPARE(w->Speed()->text(), QStringLiteral("80"));
        QCOMPARE(speedy ? Module1::SpeedyRate : Module1::NormalRate, 80);
        QCOMPARE(speedy ? Module1::NormalRate : Module1::SpeedyRate, otherRate);
        QVERIFY(!w->Timer1()->isRunning()); // still paused
    }

    // Ctrl+S acts on a running call back only: in a game it neither speaks,
    // nor gives back buttons, nor touches the calling rate.
    void ctrlSOutsideACallBackDoesNothing_data()
    {
        QTest::addColumn<bool>("bonanza");
        QTest::newRow("automatic calling") << false;
        QTest::newRow("Bonanza set-up") << true;
    }
    void ctrlSOutsideACallBackDoesNothing()
    {
        QFETCH(bool, bonanza);
        CallBackCaller c;
        Window1 *w = c.w;
        w->Bonanza()->setValue(bonanza);
        c.startGame();
        c.env.speech.spoken.clear();
        const int period = w->Timer1()->period();
        const QString speed = w->Speed()->text();
        c.env.hotKeys.press(StopCallBackKey);
        QVERIFY(c.env.speech.spoken.isEmpty());
        QVERIFY(!w->ClearGame()->isEnabled() && !w->CallBack()->isEnabled());
        QCOMPARE(w->Timer1()->period(), period);
        QCOMPARE(w->Speed()->text(), speed);
        QVERIFY(Module1::CallBackMode.isEmpty());
    }

    // Start Game and Zippy end a call back that runs in the ready state,
    // without saying so, before the numbers are called.
    void aGameStartEndsACallBack_data()
    {
        QTest::addColumn<bool>("zippy");
        QTest::newRow("Start Game") << false;
        QTest::newRow("Zippy") << true;
    }
    void aGameStartEndsACallBack()
    {
        QFETCH(bool, zippy);
        CallBackCaller c;
        Window1 *w = c.w;
        c.callBackEnabledWhenReady();
        c.callBack(false);
        w->DelayTimer()->fire();
        if (zippy) {
            w->Zippy()->push();
            QVERIFY(w->Timer5()->isRunning());
        } else {
            c.startGame();
            QVERIFY(w->Timer1()->isRunning());
        }
        verifyEnded(c);
        QVERIFY(!c.spoken().contains(QStringLiteral("Callback of numbers was stopped!")));
        if (!zippy) {
            QVERIFY(!w->ClearGame()->isEnabled());
            QVERIFY(!w->CallBack()->isEnabled());
            QVERIFY(w->PauseContinue()->isEnabled() && w->PauseContinue()->isVisible());
        }
    }

    // Where no key can be taken from the system, the program's own Ctrl+S
    // stops a call back while one of its windows is in front, whatever
    // control has the focus.
    void theShortcutStopsItWithoutAGrab()
    {
        CallBackCaller c;
        Window1 *w = c.w;
        c.env.hotKeys.refuse = true;
        c.clickNumbers({1, 2, 3});
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w, EventWaitLimitMs));
        w->Dummy()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(c.env.speech.spoken.isEmpty()); // nothing runs: the shortcut is off

        c.callBack(true);
        QVERIFY(c.env.hotKeys.held.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(c.spoken().last(), QStringLiteral("Callback of numbers was stopped!"));
        verifyIdle(c);
    }
};

int main(int argc, char **argv)
{
    App app(argc, argv);
    CallBackTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_call_back.moc"
