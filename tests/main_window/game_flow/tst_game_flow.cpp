/*
 * Drives Window1 through whole games under Qt Test, firing its timers by hand with fire() instead
 * of waiting for them. Each private slot builds a fresh Caller, queues the Yes or No answers
 * before the push that asks the question, and then checks button texts, enabled and shown states,
 * the default button, timer modes and periods, and Module1 statics. reach turns a situation name
 * into the clicks and ticks that lead there. unmetPart checks one textual mark against the live
 * controls. situationMarks and modeButtonsFollowTheirGroupBox combine the two over their data
 * rows, so a situation name used in a row must also be a key in reach.
 */
#include "support/caller_fixture.h"
#include "support/event_wait.h"

#include <QSet>
#include <functional>

// A whole game from the main window: Start Game with its reminders, automatic
// and manual calling, Pause, Continue and Clear Game, the calling mode and the
// speed.
class GameFlowTest : public QObject
{
    Q_OBJECT

    // Brings the window of a fresh start into a situation of a game, as the
    // operator gets there; false for a situation it does not know.
    static bool reach(Caller &c, const QString &situation)
    {
        Window1 *w = c.w;
        // Fires Timer1 tick by tick until Bonanza is cleared or Timer1 stops, which is how the
        // set-up's end is recognised. The two set-up-ended rows share it.
        const auto runSetUp = [w] {
            while (w->Bonanza()->value() && w->Timer1()->isRunning())
                w->Timer1()->fire();
        };
        // The keys must match the situation strings of the _data rows character for character. The
        // lambdas capture c by reference, which holds because the map lives only for this call.
        const QMap<QString, std::function<void()>> steps{
            {"Ready", [] {}},
            {"Ready, Manual", [w] { w->MyManual()->setValue(true); }},
            {"Ready in click mode", [w] { w->ClickMode()->setValue(true); }},
            {"Auto running", [&c] { c.startGame(); }},
            {"Paused, cool-down",
             [&c, w] {
                 // Pausing straight after the start leaves the 3-second Timer10 cool-down running,
                 // so Continue and Call Back are still disabled here.
                 c.startGame();
                 w->PauseContinue()->push();
             }},
            {"Paused",
             [&c, w] {
                 c.startGame();
                 w->PauseContinue()->push();
                 // Firing Timer10 ends the cool-down, so this is the pause with Continue enabled.
                 w->Timer10()->fire();
             }},
            {"Auto running after Continue",
             [&c, w] {
                 c.startGame();
                 w->PauseContinue()->push();
                 w->Timer10()->fire();
                 // The second push is Continue. It calls one number at once, so situationMarks
                 // expects NoBalls '2': the start's call plus this one.
                 w->PauseContinue()->push();
             }},
            {"Manual running",
             [&c, w] {
                 // Manual has to be chosen before the start. Start Game calls nothing in Manual,
                 // so getNumber makes the first call and NoBalls reads '1'.
                 w->MyManual()->setValue(true);
                 c.startGame();
                 c.getNumber();
             }},
            {"Bonanza set-up, Auto",
             [w] {
                 // Bonanza is checked before Start Game, so the push enters the set-up, where
                 // Timer1 repeats at 1000 ms and Speed shows 150.
                 w->Bonanza()->setValue(true);
                 w->StartGame()->push();
             }},
            {"Bonanza set-up, Manual",
             [w] {
                 w->MyManual()->setValue(true);
                 w->Bonanza()->setValue(true);
                 w->StartGame()->push();
             }},
            {"Bonanza set-up ended, Auto",
             [w, runSetUp] {
                 // Same start as the Auto set-up row, then runSetUp plays the set-up to its end.
                 // In Auto that end is a paused game in its cool-down.
                 w->Bonanza()->setValue(true);
                 w->StartGame()->push();
                 runSetUp();
             }},
            {"Bonanza set-up ended, Manual",
             [w, runSetUp] {
                 // In Manual the end of the set-up hands the game to Get Number instead of pausing
                 // it.
                 w->MyManual()->setValue(true);
                 w->Bonanza()->setValue(true);
                 w->StartGame()->push();
                 runSetUp();
             }},
            {"Over",
             [&c, w] {
                 c.startGame();
                 // After the start's call, 74 ticks call the rest; the 75th call stops Timer1 and
                 // ends the loop.
                 while (w->Timer1()->isRunning())
                     w->Timer1()->fire();
             }},
            {"Zippy run", [w] { w->Zippy()->push(); }},
            {"Ready after Clear Game",
             [&c] {
                 c.startGame();
                 c.clearGame();
             }},
            {"Ready after Clear Game in click mode",
             [&c, w] {
                 // Click mode is switched on before anything else. Two Nos are queued ahead of the
                 // click for the questions it asks, in the order the reminders come at a start.
                 w->ClickMode()->setValue(true);
                 c.answer({false, false});
                 c.click(52);
                 c.clearGame();
             }},
        };
        // An unknown situation does nothing and reports false, so the QVERIFY around reach fails
        // instead of testing the fresh window.
        if (!steps.contains(situation))
            return false;
        steps.value(situation)();
        return true;
    }

    // The first part of a mark (see situationMarks) that the window does not
    // show, or an empty text.
    static QString unmetPart(Window1 *w, const QString &mark)
    {
        // The first word names the control, found by object name; the rest holds the conditions.
        // Example: "PauseContinue shown enabled default 'Pause Bingo'" gives "PauseContinue" and
        // "shown enabled default 'Pause Bingo'".
        const QString name = mark.section(QLatin1Char(' '), 0, 0);
        QString rest = mark.section(QLatin1Char(' '), 1);
        QObject *control = w->findChild<QObject *>(name);
        // A name that matches no child is reported as "a control", which situationMarks prints as
        // "<mark>: not a control".
        if (!control)
            return QStringLiteral("a control");
        auto *widget = qobject_cast<QWidget *>(control);
        auto *timer = qobject_cast<Timer *>(control);
        // The quoted text runs from the first quote to the end of the mark, and chopped(1) drops
        // the closing quote, so a text must come last. Leading spaces inside the quotes are kept,
        // as in "GameValue enabled '       0'". truncate leaves only the condition words before
        // the quote.
        if (const qsizetype quote = rest.indexOf(QLatin1Char('\'')); quote >= 0) {
            const QString text = rest.mid(quote + 1).chopped(1);
            rest.truncate(quote);
            // shown stays empty for a control that is not a Label, PushButton or ComboBox, so a
            // quoted text on any other control matches only an empty text.
            QString shown;
            if (auto *label = qobject_cast<Label *>(control))
                shown = label->text();
            else if (auto *button = qobject_cast<PushButton *>(control))
                shown = button->text();
            else if (auto *box = qobject_cast<ComboBox *>(control))
                shown = box->text();
            // The message gives both texts, for example "'Continue' but 'Pause Bingo'".
            if (shown != text)
                return QLatin1Char('\'') + text + QLatin1String("' but '") + shown + QLatin1Char('\'');
        }
        // Each condition word maps to a check. Because of the null tests, a widget word on a timer
        // fails, and so does a timer word on a widget. "default" compares any control with the
        // window's default button.
        const QHash<QString, std::function<bool()>> holds{
            {"enabled", [widget] { return widget && widget->isEnabled(); }},
            {"disabled", [widget] { return widget && !widget->isEnabled(); }},
            {"shown", [widget] { return widget && !widget->isHidden(); }},
            {"hidden", [widget] { return widget && widget->isHidden(); }},
            {"default", [w, control] { return w->defaultButton() == control; }},
            {"off", [timer] { return timer && timer->mode() == Timer::Off; }},
            {"single", [timer] { return timer && timer->mode() == Timer::Single; }},
            {"repeating", [timer] { return timer && timer->mode() == Timer::Multiple; }},
        };
        // SkipEmptyParts drops the empty pieces left by double spaces or by the space before a
        // removed quote. The first condition that fails is returned.
        for (const QString &part : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A word ending in "ms" is compared with the timer's period written in decimal:
            // "3000ms" holds only for period 3000. On a non-timer it always fails.
            if (part.endsWith(QLatin1String("ms"))) {
                if (!timer || QString::number(timer->period()) + QLatin1String("ms") != part)
                    return part;
            } else if (!holds.contains(part) || !holds.value(part)()) {
                return part;
            }
        }
        // Empty means that the text and every condition word hold.
        return {};
    }

private slots:
    // Checks the state right after construction: Auto, sound on, nothing chosen, no timer running.
    void firstStartWithoutPreferences()
    {
        Caller c;
        Window1 *w = c.w;
        QCOMPARE(w->StartGame()->text(), QStringLiteral("Start Game"));
        QVERIFY(w->StartGame()->isEnabled() && w->StartGame()->isDefaultButton());
        QCOMPARE(w->Speed()->text(), QStringLiteral("50"));
        // 10000 ms is the normal-speed period for slider value 50, matching the "normal 50" row of
        // speedTable.
        QCOMPARE(w->Timer1()->period(), 10000);
        QVERIFY(!w->Timer1()->isRunning());
        QVERIFY(w->MyAuto()->value());
        QVERIFY(w->MySound()->value());
        for (QWidget *enabled : std::initializer_list<QWidget *>{w->ComboBox1(), w->ComboBox2(), w->GameValue(),
                                                                 w->MySound(), w->Speedy(), w->WildNum()})
            QVERIFY2(enabled->isEnabled(), qPrintable(enabled->objectName()));
        QCOMPARE(w->ComboBox1()->text(), QStringLiteral("(None)"));
        QCOMPARE(w->ComboBox2()->text(), QStringLiteral("(None)"));
        QCOMPARE(w->GameValue()->text(), PayAmount::None);
        QCOMPARE(w->StaticText14()->text(), QStringLiteral("0"));
        QCOMPARE(w->SetupBalls()->text(), QStringLiteral("40"));
        // The set-up count shown in SetupBalls and Module1::NoSetupBalls agree at 40.
        QCOMPARE(Module1::NoSetupBalls, 40);
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));
        QVERIFY(c.boardIsClear());
        QCOMPARE(Module1::Plays, 75);
        QVERIFY(!Module1::GamePaysLoadFlag);
        QVERIFY(c.questions().isEmpty()); // the start-up asks nothing
    }

    // Start Game in Auto: the pattern reminder, then the prize reminder, both
    // with Yes the default; a Yes ends the start and changes nothing.
    void startGameReminders_data()
    {
        // clang-format off
        QTest::addColumn<QList<bool>>("answers");
        // answers are consumed in order, one per question; asked is the list of questions
        // expected; started tells whether the game began.
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("started");
        QTest::newRow("Yes to the pattern") << QList<bool>{true} << QStringList{PatternReminder} << false;
        // A No to the pattern and then a Yes to the prize: both are asked, and the Yes stops the
        // start.
        QTest::newRow("Yes to the prize") << QList<bool>{false, true} << QStringList{PatternReminder, GamePaysReminder}
                                          << false;
        QTest::newRow("No to both") << QList<bool>{false, false} << QStringList{PatternReminder, GamePaysReminder}
                                    << true;
        // clang-format on
    }

    void startGameReminders()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, started);
        Caller c;
        // The answers are queued before the push because the questions are asked during the push
        // itself.
        for (bool yes : answers)
            c.env.messages.queueAnswer(yes);
        // The counter is read before the push, so only the start's own increment is measured.
        const int triesAgain = c.env.speech.triesAgain;
        c.w->StartGame()->push();
        QCOMPARE(c.questions(), asked);
        // A game that starts gives a voice that went off another chance.
        QCOMPARE(c.env.speech.triesAgain, triesAgain + (started ? 1 : 0));
        for (const auto &record : c.env.messages.records)
            QVERIFY(record.yesIsDefault);
        QCOMPARE(c.w->StartGame()->isEnabled(), !started);
        QCOMPARE(c.w->StartGame()->isDefaultButton(), !started);
        QCOMPARE(c.w->Timer1()->isRunning(), started);
        // A started Auto game calls its first number within the push, so exactly one number shows
        // on the board.
        QCOMPARE(c.w->NoBalls()->text(), started ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(c.calledOnBoard().size(), started ? 1 : 0);
    }

    void automaticGameCallsEveryNumberOnce()
    {
        Caller c;
        Window1 *w = c.w;
        c.startGame();
        QVERIFY(w->PauseContinue()->isVisible() && w->PauseContinue()->isDefaultButton());
        QCOMPARE(w->PauseContinue()->text(), QStringLiteral("Pause Bingo"));

        // The start has already made the first call, so the loop below covers calls 2 to 75, which
        // is 74 ticks.
        QList<int> called{Module1::MyNumber};
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));
        for (int count = 2; count <= 75; ++count) {
            // NextBall previews the next draw. It is read before the tick and compared with the
            // number the tick actually called.
            const QString preview = w->NextBall()->text();
            QVERIFY(w->Timer1()->isRunning());
            w->Timer1()->fire();
            QCOMPARE(w->NoBalls()->text(), QString::number(count));
            QCOMPARE(QString::number(Module1::MyNumber), preview); // the preview was the call that came
            called << Module1::MyNumber;
            // CallTexts is indexed from zero, so number n uses entry n - 1; for example, 75 reads
            // entry 74.
            QCOMPARE(w->ThisCall()->text(), CallTexts::of(Module1::MyNumber - 1).display);
        }
        // Once the 75 calls are sorted, equality with 1..75 proves that none repeated and none was
        // skipped.
        std::sort(called.begin(), called.end());
        QCOMPARE(called, numbers(1, 75));
        QCOMPARE(c.calledOnBoard(), numbers(1, 75));
        // After the last number there is nothing left to preview.
        QCOMPARE(w->NextBall()->text(), QString());

        // Every call spoken in full, each cutting the one before short.
        QCOMPARE(c.env.speech.spoken.size(), 75);
        // The last spoken pair is the last number's speech text, with the flag set.
        QCOMPARE(c.env.speech.spoken.last(), (QPair<QString, bool>{CallTexts::of(Module1::MyNumber - 1).speech, true}));

        // The 75th call ends the calling.
        QVERIFY(!w->Timer1()->isRunning());
        QVERIFY(!w->PauseContinue()->isEnabled());
        QVERIFY(w->ClearGame()->isEnabled() && w->ClearGame()->isDefaultButton());
        QCOMPARE(w->defaultButton(), w->ClearGame());
    }

    void pauseContinueAndClear()
    {
        Caller c;
        Window1 *w = c.w;
        c.startGame();
        // One tick before the pause, so two numbers are called by the time Pause is pushed.
        w->Timer1()->fire();
        // Clearing the speech record lets the next check see only what the pause says.
        c.env.speech.spoken.clear();

        w->PauseContinue()->push();
        QCOMPARE(w->PauseContinue()->text(), QStringLiteral("Continue"));
        QVERIFY(!w->Timer1()->isRunning());
        // The pause announcement carries false in the pair, unlike the calls.
        QCOMPARE(c.env.speech.spoken, (QList<QPair<QString, bool>>{{QStringLiteral("Game Paused."), false}}));
        // Continue and Call Back wait for the 3-second cool-down.
        QVERIFY(!w->PauseContinue()->isEnabled() && !w->CallBack()->isEnabled());
        QCOMPARE(w->Timer10()->mode(), Timer::Single);
        QCOMPARE(w->Timer10()->period(), 3000);
        QVERIFY(w->ClearGame()->isEnabled() && w->ComboBox1()->isEnabled() && w->Skip()->isEnabled());
        // Ending the cool-down by hand stands in for the 3 seconds passing.
        w->Timer10()->fire();
        QVERIFY(w->PauseContinue()->isEnabled() && w->CallBack()->isEnabled());

        // Continue: no reminder after the Nos of the start, one number at once.
        w->PauseContinue()->push();
        // Still only the two questions of the start: Continue asked nothing.
        QCOMPARE(c.questions().size(), 2);
        QCOMPARE(w->PauseContinue()->text(), QStringLiteral("Pause Bingo"));
        // Two calls before the pause plus the one Continue makes at once gives 3.
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("3"));
        QCOMPARE(w->Timer1()->mode(), Timer::Multiple);
        QCOMPARE(w->Timer1()->period(), 10000);
        QVERIFY(!w->ClearGame()->isEnabled() && !w->Skip()->isEnabled());

        // Clear Game answered No (the default) keeps the game.
        w->PauseContinue()->push();
        // No answer is queued for this confirmation, and the game survives: the count stays 3.
        w->ClearGame()->push();
        QCOMPARE(c.questions().last(), ClearConfirmation);
        // The confirmation differs from the reminders: its default is No.
        QVERIFY(!c.env.messages.records.last().yesIsDefault);
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("3"));
        QCOMPARE(c.calledOnBoard().size(), 3);

        // Yes: the ready state of the next game.
        c.clearGame();
        QCOMPARE(c.env.speech.spoken.last(), (QPair<QString, bool>{QStringLiteral("Game cleared."), true}));
        QVERIFY(c.boardIsClear());
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));
        QCOMPARE(w->ThisCall()->text(), QString());
        QCOMPARE(w->NextBall()->text(), QString());
        QCOMPARE(Module1::Plays, 75);
        // The deck is back to all 75 numbers, ready for a new draw.
        QCOMPARE(Caller::deckNumbers(), numbers(1, 75));
        QVERIFY(w->StartGame()->isEnabled() && w->StartGame()->isDefaultButton() && w->StartGame()->isVisible());
        QVERIFY(!w->PauseContinue()->isVisible() && !w->GetNewNumber()->isVisible());
        QVERIFY(!w->ClearGame()->isEnabled());
        // Bonanza stays disabled after Clear Game, as the ready-after-clear marks also require.
        QVERIFY(!w->Bonanza()->isEnabled()); // only the first game can have a set-up
        QVERIFY(w->GroupBox1()->isEnabled());
        QVERIFY(!Module1::WinningPatternAsked && !Module1::GamePaysAsked);

        // The reminders come back for the next game.
        c.startGame();
        // mid(4) skips the two reminders of the first start and the two Clear Game confirmations
        // (the kept one and the confirmed one). What remains is the two reminders of the new
        // start.
        QCOMPARE(c.questions().mid(4), (QStringList{PatternReminder, GamePaysReminder}));
    }

    // In Auto a No to the pattern reminder holds until Clear Game; the prize
    // reminder is asked at every start while no prize is chosen. In Manual
    // the pattern reminder is asked at every start too.
    void remindersAskedAgainAtStart_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QStringList>("secondStart");
        QTest::newRow("Auto") << false << QStringList{GamePaysReminder};
        QTest::newRow("Manual") << true << QStringList{PatternReminder, GamePaysReminder};
    }

    void remindersAskedAgainAtStart()
    {
        QFETCH(bool, manual);
        Caller c;
        if (manual)
            c.w->MyManual()->setValue(true);
        // A No to the pattern and a Yes to the prize: the start stops at the prize reminder, and
        // Start Game stays enabled.
        c.answer({false, true}); // No to the pattern, Yes to the prize: not started
        c.w->StartGame()->push();
        QVERIFY(c.w->StartGame()->isEnabled());
        // Emptying the shown messages leaves the questions list holding only what the second start
        // asks.
        c.env.messages.shown.clear();
        c.answer({false, true});
        c.w->StartGame()->push();
        QTEST(c.questions(), "secondStart");
    }

    void manualGame()
    {
        Caller c;
        Window1 *w = c.w;
        w->MyManual()->setValue(true);
        c.startGame();
        QVERIFY(w->GetNewNumber()->isVisible() && w->GetNewNumber()->isEnabled());
        QCOMPARE(w->defaultButton(), w->GetNewNumber());
        QVERIFY(!w->PauseContinue()->isVisible());
        QVERIFY(!w->Timer1()->isRunning());
        // Start Game calls nothing in Manual, so the count stays 0 until Get Number is pressed.
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0")); // Start Game calls nothing in Manual
        QVERIFY(!w->Slider1()->isEnabled() && !w->Speed()->isEnabled());

        // Each press calls one number and disables the button for 3 s.
        for (int count = 1; count <= 3; ++count) {
            // Each press adds one call and starts Timer3 as a single 3000 ms shot. Firing it
            // re-enables Get Number and Call Back.
            w->GetNewNumber()->push();
            QCOMPARE(w->NoBalls()->text(), QString::number(count));
            QVERIFY(!w->GetNewNumber()->isEnabled() && !w->CallBack()->isEnabled());
            QCOMPARE(w->Timer3()->mode(), Timer::Single);
            QCOMPARE(w->Timer3()->period(), 3000);
            w->Timer3()->fire();
            QVERIFY(w->GetNewNumber()->isEnabled() && w->CallBack()->isEnabled());
        }
        QCOMPARE(c.questions().size(), 2); // the start's Nos hold for Get Number

        // A Yes to a reminder draws nothing and starts no cool-down (the
        // flags as after a Clear Game).
        Module1::WinningPatternAsked = false;
        Module1::GamePaysAsked = false;
        // A No to the pattern and a Yes to the prize: the press stops at the prize question, draws
        // nothing, and leaves Timer3 stopped.
        c.answer({false, true});
        w->GetNewNumber()->push();
        QCOMPARE(c.questions().mid(2), (QStringList{PatternReminder, GamePaysReminder}));
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("3"));
        QVERIFY(w->GetNewNumber()->isEnabled());
        QVERIFY(!w->Timer3()->isRunning());

        // One more No is queued for the question that the next press asks again after that Yes.
        // Presses 4 to 75 (72 of them) then call the rest.
        c.answer({false});
        for (int count = 4; count <= 75; ++count)
            c.getNumber();
        QCOMPARE(c.calledOnBoard(), numbers(1, 75));
        // The 75th press ends the game; the cool-down's end changes nothing.
        QVERIFY(!w->GetNewNumber()->isEnabled() && !w->GetNewNumber()->isDefaultButton());
        // After the 75th call, Clear Game takes the default from Get Number.
        QCOMPARE(w->defaultButton(), w->ClearGame());
        QVERIFY(w->ClearGame()->isEnabled());
    }

    // The period falls linearly with the slider: normal is 15000 - 100 × value and Speedy is 8000
    // - 50 × value. Example: Speedy at 50 gives 8000 - 2500 = 5500 ms.
    void speedTable_data()
    {
        QTest::addColumn<bool>("speedy");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("period");
        QTest::newRow("normal 0") << false << 0 << 15000;
        QTest::newRow("normal 50") << false << 50 << 10000;
        QTest::newRow("normal 100") << false << 100 << 5000;
        QTest::newRow("Speedy 0") << true << 0 << 8000;
        QTest::newRow("Speedy 50") << true << 50 << 5500;
        QTest::newRow("Speedy 100") << true << 100 << 3000;
    }

    void speedTable()
    {
        QFETCH(bool, speedy);
        QFETCH(int, value);
        Caller c;
        Window1 *w = c.w;
        w->Speedy()->setValue(speedy);
        // The rate of the kind not under test is saved so it can be checked unchanged afterwards.
        const int otherRate = speedy ? Module1::NormalRate : Module1::SpeedyRate;
        // When the slider already holds the target value, it is first moved to value + 1, so the
        // second setValue is always a real change that reaches the handler.
        w->Slider1()->setValue(value == w->Slider1()->value() ? value + 1 : value);
        w->Slider1()->setValue(value);
        QTEST(w->Timer1()->period(), "period");
        QCOMPARE(w->Speed()->text(), QString::number(value));
        // The slider value is stored as the rate of the selected kind only.
        QCOMPARE(speedy ? Module1::SpeedyRate : Module1::NormalRate, value);
        QCOMPARE(speedy ? Module1::NormalRate : Module1::SpeedyRate, otherRate); // the other kind keeps its rate

        // The game runs at that period.
        c.startGame();
        // The started game keeps the period that the slider set, with Timer1 repeating.
        QCOMPARE(w->Timer1()->mode(), Timer::Multiple);
        QTEST(w->Timer1()->period(), "period");
    }

    // Auto and Manual chosen between games and during a game.
    void modeSwitches()
    {
        Caller c;
        Window1 *w = c.w;
        w->MyManual()->setValue(true);
        // Module1::Mode follows the radio buttons as the text "Manual" or "Auto".
        QCOMPARE(Module1::Mode, QStringLiteral("Manual"));
        QVERIFY(!w->PauseContinue()->isVisible() && !w->GetNewNumber()->isVisible());
        QVERIFY(!w->Slider1()->isEnabled() && !w->Speed()->isEnabled());
        QCOMPARE(w->Speed()->text(), QStringLiteral("50"));

        // A nonsense period of 1 ms proves that choosing Auto recomputes the period from the
        // slider: 50 in normal mode gives 10000.
        w->Timer1()->setPeriod(1);
        w->MyAuto()->setValue(true);
        QCOMPARE(Module1::Mode, QStringLiteral("Auto"));
        QVERIFY(!w->PauseContinue()->isVisible() && !w->GetNewNumber()->isVisible());
        QVERIFY(w->Slider1()->isEnabled() && w->Speed()->isEnabled());
        QCOMPARE(w->Timer1()->period(), 10000);

        // During a game (Start Game disabled) the mode's button is shown as the default.
        c.startGame();
        // Switching to Manual during an Auto game swaps the visible button and the default. The
        // next lines check that switching back swaps them again.
        w->MyManual()->setValue(true);
        QVERIFY(w->GetNewNumber()->isVisible());
        QCOMPARE(w->defaultButton(), w->GetNewNumber());
        QVERIFY(!w->PauseContinue()->isVisible());
        w->MyAuto()->setValue(true);
        QVERIFY(w->PauseContinue()->isVisible() && !w->GetNewNumber()->isVisible());
        QCOMPARE(w->defaultButton(), w->PauseContinue());
    }

    // A rate the slider cannot hold (a hand-edited preferences file): the
    // mode handlers show the stored rate; the slider and the period keep to
    // what the slider holds.
    void modeHandlersShowTheStoredRate()
    {
        Caller c;
        Window1 *w = c.w;
        w->Slider1()->setValue(100);
        // 150 is set directly in Module1 while the slider stays at 100.
        Module1::SpeedyRate = 150;
        w->Speedy()->setValue(true);
        QCOMPARE(w->Speed()->text(), QStringLiteral("100")); // the Speedy box shows the slider's value
        w->MyManual()->setValue(true);
        // The Manual handler shows the stored 150 but leaves the slider at 100.
        QCOMPARE(w->Speed()->text(), QStringLiteral("150"));
        QCOMPARE(w->Slider1()->value(), 100);
        w->MyAuto()->setValue(true);
        QCOMPARE(w->Speed()->text(), QStringLiteral("150"));
        // 3000 ms is the Speedy period for slider value 100, so the stored 150 does not reach the
        // timer.
        QCOMPARE(w->Timer1()->period(), 3000);
        QCOMPARE(Module1::SpeedyRate, 150);
    }

    // A key pressed after a click whose game situation hid or disabled the
    // control clicked reaches no drop-down: the focus is in the focus sink.
    void aStrayKeyAfterAClickChangesNothingShown_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("Start Game clicked in Auto") << "Auto";
        QTest::newRow("Start Game clicked in Manual") << "Manual";
        QTest::newRow("Wild No switched off") << "Wild No";
    }

    void aStrayKeyAfterAClickChangesNothingShown()
    {
        QFETCH(QString, situation);
        Caller c;
        Window1 *w = c.w;
        // The window must be active for the key clicks sent to its window handle to reach the
        // focus widget.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w, EventWaitLimitMs));
        QWidget *clicked = w->StartGame();
        if (situation == QLatin1String("Manual")) {
            w->MyManual()->setValue(true);
        } else if (situation == QLatin1String("Wild No")) {
            // A nonzero WildNumber is set before WildNum is switched on. The Yes queued next and
            // the two Nos after it are consumed in order by whatever the later click asks.
            Module1::WildNumber = 5; // drawn in an earlier game
            w->WildNum()->setValue(true);
            c.answer({true});
            clicked = w->WildNum();
        }
        c.answer({false, false});
        // A real mouse click at a point inside the control, so focus moves the way it does for the
        // operator.
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(8, 10));
        // Whatever the case, the clicked control ends hidden or disabled, so it cannot keep the
        // focus.
        QVERIFY(!clicked->isVisible() || !clicked->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Dummy());

        const auto shown = [w] {
            return QStringList{w->ComboBox1()->text(), w->ComboBox2()->text(), w->GameValue()->text(),
                               w->StaticText14()->text()};
        };
        const QStringList before = shown();
        // Each key would change a drop-down or a number field if one had the focus: a digit,
        // Space, Down and Backspace.
        for (Qt::Key key : {Qt::Key_7, Qt::Key_Space, Qt::Key_Down, Qt::Key_Backspace})
            QTest::keyClick(w->windowHandle(), key);
        QCOMPARE(shown(), before);
        QCOMPARE(QApplication::focusWidget(), w->Dummy());
    }

    // The situations of a game: the mode buttons are enabled exactly when
    // their group box is, and a click on the other mode's button reaches its
    // handler only then.
    void modeButtonsFollowTheirGroupBox_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("groupEnabled");
        const auto row = [](const char *situation, bool groupEnabled) {
            QTest::newRow(situation) << QString::fromLatin1(situation) << groupEnabled;
        };
        row("Ready", true);
        row("Ready, Manual", true);
        row("Ready in click mode", false);
        row("Auto running", false);
        row("Paused", false);
        row("Manual running", false);
        row("Bonanza set-up, Auto", false);
        row("Bonanza set-up, Manual", false);
        row("Over", false);
        row("Zippy run", false);
        row("Ready after Clear Game", true);
    }

    void modeButtonsFollowTheirGroupBox()
    {
        QFETCH(QString, situation);
        QFETCH(bool, groupEnabled);
        Caller c;
        Window1 *w = c.w;
        QVERIFY(reach(c, situation));

        QCOMPARE(w->GroupBox1()->isEnabled(), groupEnabled);
        QCOMPARE(w->MyAuto()->isEnabled(), groupEnabled);
        QCOMPARE(w->MyManual()->isEnabled(), groupEnabled);

        const auto state = [w] {
            return QList<bool>{w->PauseContinue()->isVisible(), w->GetNewNumber()->isVisible(),
                               w->ClearGame()->isEnabled(),     w->Slider1()->isEnabled(),
                               w->Speed()->isEnabled(),         w->Timer1()->isRunning()};
        };
        const QString mode = Module1::Mode;
        const QList<bool> before = state();
        // The button of the mode not in force is clicked, so an enabled click must change
        // Module1::Mode.
        RadioButton *other = mode == QLatin1String("Auto") ? w->MyManual() : w->MyAuto();
        // A real mouse click is ignored by a disabled button, unlike setValue, which would bypass
        // the group box.
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(8, 10));
        if (groupEnabled) {
            QVERIFY(other->value());
            QVERIFY(Module1::Mode != mode);
        } else {
            QVERIFY(!other->value());
            QCOMPARE(Module1::Mode, mode);
            // A click on a disabled button must leave every watched state unchanged, including
            // whether Timer1 is running.
            QCOMPARE(state(), before);
        }
    }

    // Each situation that the handlers set up, by the marks of its controls.
    // A mark names a control and what holds for it: enabled or disabled, shown
    // or hidden, the default button, its text in quotes (last); for a timer off,
    // single or repeating and its period.
    void situationMarks_data()
    {
        // clang-format off
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("marks");
        const auto row = [](const char *situation, const QStringList &marks) {
            QTest::newRow(situation) << QString::fromLatin1(situation) << marks;
        };
        // Shared marks are joined with +. Every mark is checked on its own, so a control can
        // appear twice with both conditions required, for example ClearGame hidden and disabled
        // after Clear Game.
        const QStringList ready{"StartGame shown enabled default 'Start Game'", "PauseContinue hidden",
                                "GetNewNumber hidden", "ClearGame hidden", "GroupBox1 enabled",
                                "Timer1 off", "Zippy enabled", "CallBack disabled", "EvenNumbers enabled",
                                "OddNumbers enabled", "Speedy enabled", "ClickBanner hidden", "NNo enabled",
                                "ComboBox1 enabled '(None)'", "ComboBox2 enabled '(None)'",
                                "GameValue enabled '       0'", "MySound enabled", "Skip enabled"};
        // Before the first game, Bonanza can be chosen, while SetupBalls stays disabled until it
        // is.
        row("Ready", ready + QStringList{"Bonanza enabled", "SetupBalls disabled", "NoBalls '0'"});
        row("Ready after Clear Game",
            ready + QStringList{"ClearGame disabled", "Bonanza disabled", "NoBalls '0'", "Speed '50'"});
        const QStringList clickReady{"StartGame hidden disabled", "ClearGame shown enabled", "GroupBox1 disabled",
                                     "ClickBanner shown", "ClickMode enabled", "Bonanza disabled", "NNo disabled",
                                     "EvenNumbers disabled", "OddNumbers disabled", "Zippy disabled",
                                     "Speedy disabled", "Timer1 off"};
        // In click mode Start Game is hidden and Clear Game takes its place, shown and enabled.
        row("Ready in click mode", clickReady);
        row("Ready after Clear Game in click mode", clickReady + QStringList{"NoBalls '0'", "CallBack disabled"});

        const QStringList started{"StartGame shown disabled", "GroupBox1 disabled", "Zippy disabled",
                                  "EvenNumbers disabled", "OddNumbers disabled", "ClickMode disabled",
                                  "SetupBalls disabled", "Speedy disabled", "Bonanza disabled"};
        const QStringList autoRunning{"Timer1 repeating", "PauseContinue shown enabled default 'Pause Bingo'",
                                      "GetNewNumber hidden", "ClearGame shown disabled", "ComboBox1 disabled",
                                      "ComboBox2 disabled", "GameValue disabled", "Skip disabled",
                                      "CallBack disabled", "WildNum disabled"};
        // The Auto start calls one number at once, hence NoBalls '1'.
        row("Auto running", started + autoRunning + QStringList{"Slider1 enabled", "NoBalls '1'"});
        row("Auto running after Continue", started + autoRunning + QStringList{"MySound disabled", "NoBalls '2'"});
        const QStringList paused{"Timer1 off", "Timer2 off", "PauseContinue shown default 'Continue'",
                                 "ClearGame shown enabled", "MySound enabled", "ComboBox1 enabled",
                                 "ComboBox2 enabled", "GameValue enabled", "Skip enabled"};
        row("Paused, cool-down",
            started + paused + QStringList{"PauseContinue disabled", "CallBack disabled", "Timer10 single 3000ms"});
        row("Paused", started + paused + QStringList{"PauseContinue enabled", "CallBack enabled", "Timer10 off"});

        const QStringList manualRunning{"Timer1 off", "GetNewNumber shown enabled default 'Get Number'",
                                        "PauseContinue hidden", "ClearGame shown enabled", "ComboBox1 enabled",
                                        "ComboBox2 enabled", "GameValue enabled", "MyBillboard enabled"};
        row("Manual running", started + manualRunning + QStringList{"Slider1 disabled", "NoBalls '1'"});

        // During the set-up Start Game reads 'Setup' and Speed shows 150. Nearly every other
        // control is disabled until the set-up ends.
        const QStringList setUp{"StartGame 'Setup'", "ClearGame shown disabled", "Speed '150'", "Slider1 disabled",
                                "MySound disabled", "MyBillboard disabled", "NNo disabled", "Skip disabled",
                                "EvenNumbers disabled", "OddNumbers disabled", "ComboBox1 disabled",
                                "ComboBox2 disabled", "GameValue disabled", "Bonanza disabled",
                                "SetupBalls disabled"};
        // In Auto the set-up has already called one number, while in Manual NoBalls stays '0'.
        row("Bonanza set-up, Auto",
            setUp + QStringList{"Timer1 repeating 1000ms", "PauseContinue shown disabled 'Pause Bingo'",
                                "GetNewNumber hidden", "NoBalls '1'"});
        row("Bonanza set-up, Manual", setUp + QStringList{"Timer1 repeating 1000ms", "PauseContinue hidden",
                                                           "GetNewNumber shown disabled", "NoBalls '0'"});
        // The end of the set-up pauses the game in Auto and gives it to Get
        // Number in Manual.
        const QStringList setUpEnded{"StartGame disabled 'Start Game'", "Bonanza disabled", "Speedy disabled",
                                     "MyBillboard enabled", "NNo enabled", "Skip enabled", "MySound enabled",
                                     "Speed '50'"};
        row("Bonanza set-up ended, Auto",
            setUpEnded + paused
                + QStringList{"PauseContinue disabled", "CallBack disabled", "Timer10 single", "Slider1 enabled",
                              "Speed enabled"});
        row("Bonanza set-up ended, Manual",
            setUpEnded + manualRunning + QStringList{"CallBack enabled", "Slider1 disabled", "Speed disabled"});

        // A Zippy run repeats Timer5 at 1000 ms and keeps Zippy enabled as the default, with the
        // rest of the controls disabled.
        row("Zippy run", {"Timer5 repeating 1000ms", "StartGame shown disabled", "Zippy enabled default",
                          "GroupBox1 disabled", "Slider1 disabled", "Speed disabled", "EvenNumbers disabled",
                          "OddNumbers disabled", "MyBillboard disabled", "NNo disabled", "ClickMode disabled",
                          "Bonanza disabled", "Skip disabled", "Speedy disabled", "ComboBox1 disabled",
                          "ComboBox2 disabled", "GameValue disabled", "WildNum disabled", "MySound disabled"});
        // clang-format on
    }

    void situationMarks()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, marks);
        Caller c;
        QVERIFY(reach(c, situation));
        // Every mark is checked, even after a failure. The message names the mark and the part not
        // met, for example "Timer1 repeating 1000ms: not 1000ms".
        for (const QString &mark : marks) {
            const QString unmet = unmetPart(c.w, mark);
            QVERIFY2(unmet.isEmpty(), qPrintable(mark + QLatin1String(": not ") + unmet));
        }
    }

    // A cool-down started before Start Game or Zippy ends in the ready state
    // of the earlier game only: it cannot enable Get Number and Call Back
    // while numbers are called automatically.
    void coolDownsEndWithTheirGame()
    {
        Caller c;
        Window1 *w = c.w;
        w->MyManual()->setValue(true);
        c.startGame();
        w->GetNewNumber()->push();
        QVERIFY(w->Timer3()->isRunning());
        // The Timer3 cool-down from the Manual press outlives Clear Game.
        c.clearGame();
        QVERIFY(w->Timer3()->isRunning()); // Clear Game leaves it running...
        w->Timer3()->fire();
        QVERIFY(w->CallBack()->isEnabled()); // ...and in the ready state it enables Call Back
        // Call Back is disabled by hand so the next start can show that the stale cool-down no
        // longer enables it.
        w->CallBack()->setEnabled(false);

        // Both cool-down timers are put back into single mode, as if left running from the ready
        // state. The Auto start below must then stop them.
        w->GetNewNumber()->setVisible(false);
        w->MyAuto()->setValue(true);
        w->Timer3()->setMode(Timer::Single);
        w->Timer10()->setMode(Timer::Single);
        c.startGame();
        QVERIFY(!w->Timer3()->isRunning() && !w->Timer10()->isRunning());
        QVERIFY(!w->CallBack()->isEnabled());

        // A Yes to a reminder still changes nothing.
        c.clearGame();
        // Timer10 is armed again and only the first reminder is answered Yes, so the start stops
        // there and leaves the timer running.
        w->Timer10()->setMode(Timer::Single);
        c.answer({true});
        w->StartGame()->push();
        QVERIFY(w->Timer10()->isRunning());

        // Zippy stops the leftover Timer10.
        w->Zippy()->push();
        QVERIFY(!w->Timer10()->isRunning());
    }

    // Continue that calls the 75th number leaves Clear Game the default button.
    void continueThatEndsTheGame()
    {
        Caller c;
        Window1 *w = c.w;
        c.startGame();
        // The start's call plus 73 ticks makes 74 numbers, so the Continue after the cool-down
        // calls the 75th.
        for (int count = 2; count <= 74; ++count)
            w->Timer1()->fire();
        w->PauseContinue()->push();
        w->Timer10()->fire();
        w->PauseContinue()->push();
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("75"));
        QVERIFY(!w->Timer1()->isRunning());
        QCOMPARE(w->defaultButton(), w->ClearGame());
        QVERIFY(w->ClearGame()->isEnabled());
    }

    // Continue with 75 called draws nothing at once; the next tick finds the
    // deck empty and ends the calling.
    void continueWithEveryNumberCalled()
    {
        Caller c;
        Window1 *w = c.w;
        c.startGame();
        // All 75 are called, and the tests above show that this stops Timer1 and disables Pause.
        for (int count = 2; count <= 75; ++count)
            w->Timer1()->fire();
        // The Continue state is built by hand, with Balls at 75 and the button reading Continue
        // and enabled, since the buttons alone do not lead there with every number called.
        Module1::Balls = 75;
        w->PauseContinue()->setText(QStringLiteral("Continue"));
        w->PauseContinue()->setEnabled(true);
        w->PauseContinue()->push();
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("75"));
        QCOMPARE(w->Timer1()->mode(), Timer::Multiple);
        // The first tick after Continue finds the deck empty, stops Timer1 and blanks NoBalls,
        // while the board keeps its 75 numbers.
        w->Timer1()->fire();
        QVERIFY(!w->Timer1()->isRunning());
        QCOMPARE(w->NoBalls()->text(), QString());
        QCOMPARE(c.calledOnBoard().size(), 75);
    }
};

int main(int argc, char **argv)
{
    // App is built before the test object, so the windows the tests create have an application.
    // qExec runs each private slot once per row of its _data function.
    App app(argc, argv);
    GameFlowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_game_flow.moc"
