/*
 * Drives the main window through its special games with the Caller fixture, advancing play by
 * firing the window's timers by hand instead of waiting for them. Each test builds a fresh Caller,
 * checks boxes and pushes buttons on the window, then checks widget state, the deck, the board and
 * the Module1 globals the window shares. Answers to message boxes are queued with answer before
 * the action that raises them; a question with nothing queued takes its default No, as the first
 * wild-number test shows. drawWildNumber brings that shared state to a chosen wild number for the
 * tests that need one.
 */
#include "support/caller_fixture.h"

#include "platform/message_boxes.h"

namespace {
// These are the exact question texts; c.questions() is compared against them, so a change to the
// window's wording must be made here too.
const QString TurnOn = QStringLiteral("Are you sure that you want to turn on the Wild Number?");
const QString TurnOff = QStringLiteral("Are you sure that you want to turn off the Wild Number?  Wild Number cannot be "
                                       "turned back on for any more games.");
// Pattern text for the "B and O" prize in the skip-mode tests; the NoB and NoO checks show it
// leaves only those two letters callable.
const QString BAndO = QStringLiteral("-10001-10001-10001-10001-10001");

// Numbers of the letters B and O only.
bool isBOrO(int n)
{
    // B covers 1 to 15 and O covers 61 to 75, so any number from 16 to 60 fails.
    return n <= 15 || n >= 61;
}

// Turns the wild number on, plays until it is drawn, and clears the game:
// the ready state of the next game with a wild number.
int drawWildNumber(Caller &c)
{
    Window1 *w = c.w;
    // Yes is queued for the turn-on question that checking the box raises; without it the box
    // stays unchecked and the loop below never ends.
    c.answer({true});
    w->WildNum()->setValue(true);
    c.startGame();
    // Ticks until a draw becomes the wild number; N numbers are passed over, so this can take
    // several ticks.
    while (Module1::WildNumber == 0)
        w->Timer1()->fire();
    w->PauseContinue()->push();
    w->Timer10()->fire();
    // Clear Game leaves the ready state of the next game, with the wild number already called on
    // its board.
    c.clearGame();
    // Both the shown texts and the message records are emptied, so each caller's question checks
    // see only questions raised after this point.
    c.env.messages.shown.clear();
    c.env.messages.records.clear();
    return Module1::WildNumber;
}
} // namespace

// The special games: Speedy, the wild number, the Bonanza set-up, the even
// and odd games, skip mode, click mode and the Zippy run.
class SpecialGamesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs speedyOnAndOff once in Auto and once in Manual mode, since the speed controls differ
    // between the two.
    void speedyOnAndOff_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("Auto") << false;
        QTest::newRow("Manual") << true;
    }

    void speedyOnAndOff()
    {
        QFETCH(bool, manual);
        Caller c;
        Window1 *w = c.w;
        if (manual)
            w->MyManual()->setValue(true);
        // The odd game cuts the deck to the 38 odd numbers from 1 to 75, so the return to 75 below
        // shows that Speedy unchecked it.
        w->OddNumbers()->setValue(true);
        QCOMPARE(Module1::Plays, 38);

        // Speedy sets speed 75 and a 4250 ms call period; the slider and the speed box stay usable
        // only in Auto, and Sound is forced on and locked.
        w->Speedy()->setValue(true);
        QCOMPARE(w->Speed()->text(), QStringLiteral("75"));
        QCOMPARE(w->Timer1()->period(), 4250);
        QCOMPARE(w->Slider1()->isEnabled(), !manual);
        QCOMPARE(w->Speed()->isEnabled(), !manual);
        QVERIFY(!w->OddNumbers()->value() && !w->OddNumbers()->isEnabled() && !w->EvenNumbers()->isEnabled());
        QCOMPARE(Module1::Plays, 75); // unchecking Odd brought back the full deck
        QVERIFY(!w->SetupBalls()->isEnabled());
        QVERIFY(!w->MySound()->isEnabled() && w->MySound()->value());
        QCOMPARE(w->ComboBox1()->text(), QStringLiteral("Full Card"));

        // Turning it off puts speed back to 50 and the period back to 10000 ms, while SpeedyRate
        // keeps the 75 it was given.
        w->Speedy()->setValue(false);
        QCOMPARE(w->Speed()->text(), QStringLiteral("50"));
        QCOMPARE(w->Timer1()->period(), 10000);
        QCOMPARE(Module1::SpeedyRate, 75);
        QVERIFY(w->MySound()->isEnabled());
        QVERIFY(w->Bonanza()->isEnabled() && !w->SetupBalls()->isEnabled());
        QVERIFY(w->EvenNumbers()->isEnabled() && w->OddNumbers()->isEnabled());
        QCOMPARE(w->ComboBox1()->text(), QStringLiteral("(None)"));
    }

    void speedySpeaksTheShortCallEvenWithoutSound()
    {
        // With Sound off Speedy still speaks: Start plus one tick give two spoken texts, the last
        // being the short Speedy form of the latest number with its flag true.
        Caller c;
        Window1 *w = c.w;
        w->MySound()->setValue(false);
        w->Speedy()->setValue(true);
        c.answer({false}); // the prize reminder only: Full Card is chosen
        w->StartGame()->push();
        w->Timer1()->fire();
        // CallTexts::of takes the number less one, so number 7 is looked up at 6.
        const CallTexts last = CallTexts::of(Module1::MyNumber - 1);
        QCOMPARE(c.env.speech.spoken.size(), 2);
        QCOMPARE(c.env.speech.spoken.last(), (QPair<QString, bool>{last.speedy, true}));
        QCOMPARE(w->Timer1()->period(), 4250);
    }

    void wildNumberTurnedOnAndChosen()
    {
        Caller c;
        Window1 *w = c.w;
        // No (the default) leaves it off; unchecking an armed box asks nothing.
        w->WildNum()->setValue(true);
        // Nothing is queued, so the default No is taken and the box stays unchecked.
        QCOMPARE(c.questions(), QStringList{TurnOn});
        QVERIFY(!c.env.messages.records.last().yesIsDefault);
        QVERIFY(!w->WildNum()->value());
        c.answer({true});
        w->WildNum()->setValue(true);
        // Unchecking an armed box asks nothing, so the question count stays at two and the latch
        // stays clear.
        w->WildNum()->setValue(false);
        QCOMPARE(c.questions().size(), 2);
        QVERIFY(w->WildNum()->isEnabled() && !Module1::WildNumberLatch);

        c.answer({true});
        w->WildNum()->setValue(true);
        // Once the game starts, the box stays disabled.
        c.startGame();
        QVERIFY(!w->WildNum()->isEnabled()); // every draw disables it
        while (Module1::WildNumber == 0) {
            // As long as no wild number is chosen, every draw must be an N number from 31 to 45,
            // the only numbers passed over.
            QVERIFY(Module1::MyNumber >= 31 && Module1::MyNumber <= 45); // N numbers never become the wild number
            w->Timer1()->fire();
        }
        const int wild = Module1::WildNumber;
        QCOMPARE(Module1::MyNumber, wild); // the first B, I, G or O drawn, called as usual
        QVERIFY(wild < 31 || wild > 45);
        QCOMPARE(w->StaticText16()->text(), CallTexts::of(wild - 1).display);
        // A further tick keeps the same wild number; only the first draw outside N is taken.
        w->Timer1()->fire();
        QCOMPARE(Module1::WildNumber, wild);

        // The next game starts with it called and counted.
        w->PauseContinue()->push();
        // After Clear Game the wild number is already called and counted: one ball on the board,
        // 74 plays left, and the number gone from the deck.
        c.clearGame();
        QCOMPARE(c.calledOnBoard(), QList<int>{wild});
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));
        QCOMPARE(Module1::Plays, 74);
        QVERIFY(!Caller::deckNumbers().contains(wild));
        c.startGame();
        // startGame draws one number, so these 73 ticks (counts 3 to 75) bring the board to all 75
        // together with the wild number, after which the timer stops.
        for (int count = 3; count <= 75; ++count)
            w->Timer1()->fire();
        QCOMPARE(c.calledOnBoard(), numbers(1, 75));
        QVERIFY(!w->Timer1()->isRunning());
    }

    void wildNumberTurnedOffBetweenGames()
    {
        Caller c;
        Window1 *w = c.w;
        const int wild = drawWildNumber(c);

        // Nothing is queued, so No is taken and the box stays checked with the same wild number.
        w->WildNum()->setValue(false); // No: as before the click
        QCOMPARE(c.questions(), QStringList{TurnOff});
        QVERIFY(!c.env.messages.records.last().yesIsDefault);
        QVERIFY(w->WildNum()->value());
        QCOMPARE(Module1::WildNumber, wild);

        c.answer({true});
        // Yes sets the wild number to 0, empties its display, sets the latch and disables the box,
        // and the next game's board and deck return to the full 75.
        w->WildNum()->setValue(false);
        QCOMPARE(w->StaticText16()->text(), QString());
        QCOMPARE(Module1::WildNumber, 0);
        QVERIFY(Module1::WildNumberLatch);
        QVERIFY(!w->WildNum()->isEnabled());
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));
        QVERIFY(c.boardIsClear());
        QCOMPARE(Caller::deckNumbers(), numbers(1, 75));
        // The even game's board shows the bullet in every cell, B 1's too.
        w->EvenNumbers()->setValue(true);
        QVERIFY(c.boardIsClear());
        w->EvenNumbers()->setValue(false);

        // Latched for the rest of the run.
        w->MyManual()->setValue(true);
        // The latch holds through a manual game and its Clear Game, so the box stays disabled.
        c.startGame();
        c.getNumber();
        QVERIFY(!w->WildNum()->isEnabled());
        c.clearGame();
        QVERIFY(!w->WildNum()->isEnabled());
    }

    void wildNumberTurnedOffDuringAGame()
    {
        Caller c;
        Window1 *w = c.w;
        const int wild = drawWildNumber(c);
        // The second game starts with the wild number counted; after the pause and a Timer10 tick
        // the box is enabled, so it can be turned off mid-game.
        c.startGame();
        w->PauseContinue()->push();
        w->Timer10()->fire();
        QVERIFY(w->WildNum()->isEnabled());
        c.answer({true});
        w->WildNum()->setValue(false);
        QVERIFY(!w->WildNum()->isEnabled() && Module1::WildNumberLatch);
        QCOMPARE(w->StaticText16()->text(), QString());
        // This game keeps the former wild number called and counted.
        QVERIFY(c.calledOnBoard().contains(wild));
        // Two balls: the former wild number plus the number drawn by startGame.
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("2"));
        c.clearGame();
        // Only the next game drops it, so the deck is the full 75 again.
        QCOMPARE(Caller::deckNumbers(), numbers(1, 75));
        QVERIFY(!w->WildNum()->isEnabled());
    }

    // In click mode a No to either question is followed by the other one,
    // until one of them gets a Yes; outside click mode a No ends them.
    void wildNumberQuestionsInClickMode_data()
    {
        // answers are queued in order, one for each question; asked lists the questions in the
        // order they are raised.
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("turnedOff");
        QTest::newRow("No, then Yes to turning it on")
            << QList<bool>{false, true} << QStringList{TurnOff, TurnOn} << false;
        QTest::newRow("No twice, then Yes to turning it off")
            << QList<bool>{false, false, true} << QStringList{TurnOff, TurnOn, TurnOff} << true;
        QTest::newRow("No three times, then Yes to turning it on")
            << QList<bool>{false, false, false, true} << QStringList{TurnOff, TurnOn, TurnOff, TurnOn} << false;
    }

    void wildNumberQuestionsInClickMode()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, turnedOff);
        Caller c;
        Window1 *w = c.w;
        const int wild = drawWildNumber(c);
        w->ClickMode()->setValue(true);
        c.env.messages.shown.clear();
        // Every answer is queued before the single uncheck, because click mode raises each
        // follow-up question inside that one call.
        for (bool yes : answers)
            c.answer({yes});
        w->WildNum()->setValue(false);
        QCOMPARE(c.questions(), asked);
        // The box ends checked unless the last Yes went to turning it off; the wild number and the
        // latch follow the same outcome.
        QCOMPARE(w->WildNum()->value(), !turnedOff);
        QCOMPARE(Module1::WildNumber, turnedOff ? 0 : wild);
        QCOMPARE(Module1::WildNumberLatch, turnedOff);

        // Checking the latched box in click mode asks the turn-on question
        // once; its No leaves the box unchecked.
        if (turnedOff) {
            c.env.messages.shown.clear();
            w->WildNum()->setValue(true);
            QCOMPARE(c.questions(), QStringList{TurnOn});
            QVERIFY(!w->WildNum()->value());
        }
    }

    // The Even or Odd box left checked over the wild number's switching off
    // keeps its game: the deck is that of the checked box.
    void turningTheWildNumberOffKeepsTheParityGame()
    {
        Caller c;
        Window1 *w = c.w;
        const int wild = drawWildNumber(c);
        (wild % 2 ? w->OddNumbers() : w->EvenNumbers())->setValue(true);
        // The wild number belongs to the chosen box's deck, so it counts as one ball before play
        // starts.
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));
        c.answer({true});
        w->WildNum()->setValue(false);
        QVERIFY(wild % 2 ? w->OddNumbers()->value() : w->EvenNumbers()->value());
        // The deck becomes the checked box's whole parity deck, odd 1 to 75 step 2 or even 2 to 74
        // step 2, which now includes the former wild number.
        QCOMPARE(Caller::deckNumbers(), wild % 2 ? numbers(1, 75, 2) : numbers(2, 74, 2));
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));
        // Only the turn-off question is raised; the parity notice appears only for a wild number
        // of the other parity.
        QCOMPARE(c.questions(), QStringList{TurnOff}); // no parity notice
        QVERIFY(c.boardIsClear());
    }

    // A wild number of the game's parity is removed from the deck and counted as one call; one of
    // the other parity stays off the deck, counts 0 and raises a notice.
    void evenAndOddDecks_data()
    {
        // clang-format off
        QTest::addColumn<bool>("even");
        QTest::addColumn<int>("wild");
        QTest::addColumn<QList<int>>("deck");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("notice");
        const QString evenNotice = QStringLiteral("Since the Wild Number is an even number, that Wild Number will be "
                                                  "displayed but not allowed in a Winning Pattern for this type game.");
        const QString oddNotice = QStringLiteral("Since the Wild Number is an odd number, that Wild Number will be "
                                                 "displayed but not allowed in a Winning Pattern for this type game.");
        // Odd numbers from 1 to 75 are 38, or 37 without 7; even numbers from 2 to 74 are 37, or
        // 36 without 8.
        QList<int> oddWithout7 = numbers(1, 75, 2);
        oddWithout7.removeOne(7);
        QList<int> evenWithout8 = numbers(2, 74, 2);
        evenWithout8.removeOne(8);
        QTest::newRow("even") << true << 0 << numbers(2, 74, 2) << "0" << "";
        QTest::newRow("odd") << false << 0 << numbers(1, 75, 2) << "0" << "";
        QTest::newRow("odd, wild 7") << false << 7 << oddWithout7 << "1" << "";
        QTest::newRow("odd, wild 8") << false << 8 << numbers(1, 75, 2) << "0" << evenNotice;
        QTest::newRow("even, wild 8") << true << 8 << evenWithout8 << "1" << "";
        QTest::newRow("even, wild 7") << true << 7 << numbers(2, 74, 2) << "0" << oddNotice;
        // clang-format on
    }

    void evenAndOddDecks()
    {
        QFETCH(bool, even);
        QFETCH(int, wild);
        QFETCH(QString, notice);
        Caller c;
        Window1 *w = c.w;
        // Set directly, without playing a game, so the wild number is in place before the box is
        // checked.
        Module1::WildNumber = wild; // as after a game that drew it
        (even ? w->EvenNumbers() : w->OddNumbers())->setValue(true);
        // QTEST compares against the current row's column with that name.
        QTEST(Caller::deckNumbers(), "deck");
        QTEST(w->NoBalls()->text(), "count");
        QCOMPARE(c.questions(), notice.isEmpty() ? QStringList{} : QStringList{notice});
        if (!notice.isEmpty())
            QCOMPARE(c.env.messages.records.last().kind, ScriptedMessageBoxes::Kind::Notice);
        // The wild number shows on the board whatever its parity.
        QCOMPARE(c.calledOnBoard(), wild ? QList<int>{wild} : QList<int>{});

        // The game calls the deck and ends at 37 (even) or 38 (odd).
        c.answer({false, false});
        w->StartGame()->push();
        while (w->Timer1()->isRunning())
            w->Timer1()->fire();
        QCOMPARE(w->NoBalls()->text(), even ? QStringLiteral("37") : QStringLiteral("38"));
        QList<int> expected = even ? numbers(2, 74, 2) : numbers(1, 75, 2);
        // A wild number of the other parity stays on the board beside the parity deck, so it is
        // added and the list sorted into ascending order for the comparison.
        if (wild && !expected.contains(wild))
            expected << wild, std::sort(expected.begin(), expected.end());
        QCOMPARE(c.calledOnBoard(), expected);
        QCOMPARE(w->defaultButton(), w->ClearGame());
    }

    void switchingBetweenEvenOddAndStandard()
    {
        Caller c;
        Window1 *w = c.w;
        // Checking Even while Odd is checked unchecks Odd, so only one parity game is live;
        // unchecking Even restores the full deck and resets both prize boxes to (None).
        w->OddNumbers()->setValue(true);
        w->EvenNumbers()->setValue(true);
        QVERIFY(!w->OddNumbers()->value());
        QCOMPARE(Caller::deckNumbers(), numbers(2, 74, 2));
        w->EvenNumbers()->setValue(false);
        QCOMPARE(Caller::deckNumbers(), numbers(1, 75));
        QCOMPARE(w->ComboBox1()->text(), QStringLiteral("(None)"));
        QCOMPARE(w->ComboBox2()->text(), QStringLiteral("(None)"));
    }

    void bonanzaSetUp_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("Auto") << false;
        QTest::newRow("Manual") << true;
    }

    void bonanzaSetUp()
    {
        QFETCH(bool, manual);
        Caller c;
        Window1 *w = c.w;
        if (manual)
            w->MyManual()->setValue(true);
        // The billboard is switched on so that the check below, that the banner stays hidden
        // during the set-up, means something.
        w->MyBillboard()->setValue(true);
        // Arming Bonanza renames Start Game to Setup, sets speed 150, enables the set-up quantity
        // box, disables the listed controls and turns Sound off.
        w->Bonanza()->setValue(true);
        QCOMPARE(w->StartGame()->text(), QStringLiteral("Setup"));
        QCOMPARE(w->Speed()->text(), QStringLiteral("150"));
        QVERIFY(w->SetupBalls()->isEnabled());
        for (QWidget *off : std::initializer_list<QWidget *>{w->MySound(), w->EvenNumbers(), w->OddNumbers(),
                                                             w->WildNum(), w->Speedy(), w->ComboBox1(), w->ComboBox2(),
                                                             w->GameValue(), w->ClearGame(), w->Slider1(), w->Skip()})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        QVERIFY(!w->MySound()->value() && !Module1::SoundFlag);
        // Timer6 is one-shot, and its tick resets the first prize box to (None).
        QCOMPARE(w->Timer6()->mode(), Timer::Single);
        w->Timer6()->fire();
        QCOMPARE(w->ComboBox1()->text(), QStringLiteral("(None)"));

        // Choosing 42 sets both the number and the text of the set-up quantity and moves focus to
        // Dummy.
        w->SetupBalls()->setListIndex(w->SetupBalls()->findText(QStringLiteral("42")));
        QCOMPARE(Module1::NoSetupBalls, 42);
        QCOMPARE(Module1::SetUpNumber, QStringLiteral("42"));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->Dummy()));

        // No reminders; one call a second, silent, without the billboard.
        w->StartGame()->push();
        QVERIFY(c.questions().isEmpty());
        QCOMPARE(w->Timer1()->mode(), Timer::Multiple);
        QCOMPARE(w->Timer1()->period(), 1000);
        QCOMPARE(w->Speed()->text(), QStringLiteral("150"));
        if (manual)
            QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));
        // Bonanza unchecks itself when the set-up ends, so the loop stops after 42 calls.
        while (w->Bonanza()->value())
            w->Timer1()->fire();
        QCOMPARE(c.calledOnBoard().size(), 42);
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("42"));
        QVERIFY(!w->Banner()->isVisible());
        // Auto ends the set-up paused and says so aloud; Manual speaks nothing.
        QCOMPARE(c.spoken(), manual ? QStringList{} : QStringList{QStringLiteral("Game Paused.")});

        QVERIFY(!w->Bonanza()->isEnabled());
        // After the set-up Bonanza is spent: it is disabled, the selected, complete and FirstRun
        // flags are set and BonanzaFlag is clear, and the Sound value saved when it was armed is
        // restored.
        QVERIFY(Module1::BonanzaSelected && Module1::BonanzaCompleteFlag && Module1::FirstRun);
        QVERIFY(!Module1::BonanzaFlag);
        QCOMPARE(w->StartGame()->text(), QStringLiteral("Start Game"));
        QVERIFY(!w->Speedy()->isEnabled());
        QVERIFY(w->MySound()->value()); // the saved Sound setting is back
        QVERIFY(!w->Timer1()->isRunning());
        QCOMPARE(w->Speed()->text(), QStringLiteral("50"));
        // Manual then waits on Get New Number, Auto on Continue.
        if (manual) {
            QCOMPARE(w->defaultButton(), w->GetNewNumber());
            QVERIFY(w->GetNewNumber()->isEnabled());
        } else {
            QCOMPARE(w->PauseContinue()->text(), QStringLiteral("Continue"));
            QCOMPARE(w->defaultButton(), w->PauseContinue());
        }
    }

    // A saved set-up quantity that the box does not offer stands as it
    // reads, without a choice in the list: the set-up never reaches it and
    // calls on until the deck ends, and Clear Game brings the ready state.
    void aSetUpOfASizeNeverReachedCallsTheWholeDeck()
    {
        // The settings text is read at construction; 99 is not among the box's choices, so the box
        // shows the text with no list index.
        Caller c("#SetUpNumber 99\n#Mode Auto\n");
        Window1 *w = c.w;
        QCOMPARE(w->SetupBalls()->text(), QStringLiteral("99"));
        QCOMPARE(w->SetupBalls()->listIndex(), -1);
        QCOMPARE(Module1::NoSetupBalls, 99);
        QCOMPARE(Module1::SetUpNumber, QStringLiteral("99"));
        w->Bonanza()->setValue(true);
        w->StartGame()->push();
        // Capped at 100 ticks so that a timer which never stops fails the test instead of hanging
        // it; the deck runs out after 75 calls.
        for (int tick = 0; tick < 100 && w->Timer1()->isRunning(); ++tick)
            w->Timer1()->fire();
        QVERIFY(!w->Timer1()->isRunning());
        QCOMPARE(c.calledOnBoard().size(), 75);
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("75"));
        QVERIFY(w->ClearGame()->isEnabled());
        // Clear Game then brings back Start Game and clears BonanzaFlag.
        c.clearGame();
        QVERIFY(w->StartGame()->isEnabled());
        QCOMPARE(w->StartGame()->text(), QStringLiteral("Start Game"));
        QVERIFY(!Module1::BonanzaFlag);
    }

    void bonanzaDisarmedByTheOperator()
    {
        Caller c;
        Window1 *w = c.w;
        w->MySound()->setValue(true);
        w->Bonanza()->setValue(true);
        // Disarming at once re-enables every control that arming disabled, restores Start Game and
        // speed 50, and disables the set-up box again.
        w->Bonanza()->setValue(false);
        QCOMPARE(w->StartGame()->text(), QStringLiteral("Start Game"));
        QCOMPARE(w->Speed()->text(), QStringLiteral("50"));
        for (QWidget *on : std::initializer_list<QWidget *>{
                 w->ComboBox1(), w->ComboBox2(), w->GameValue(), w->MySound(), w->ClearGame(), w->EvenNumbers(),
                 w->OddNumbers(), w->Skip(), w->WildNum(), w->Speedy(), w->Slider1()})
            QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
        QVERIFY(!w->SetupBalls()->isEnabled());
        QVERIFY(!w->MySound()->value()); // arming turned it off, disarming copies that back
    }

    // After a completed set-up and Clear Game, unchecking the Even or Odd box
    // in the ready state brings back the standard deck.
    void uncheckingEvenAfterABonanzaGameBringsBackTheStandardDeck()
    {
        Caller c;
        Window1 *w = c.w;
        // A whole Auto set-up with the default quantity; FirstRun stays set after Clear Game.
        w->Bonanza()->setValue(true);
        w->StartGame()->push();
        while (w->Bonanza()->value())
            w->Timer1()->fire();
        c.clearGame();
        QVERIFY(Module1::FirstRun);
        w->EvenNumbers()->setValue(true);
        // The even game has 37 numbers, 2 to 74.
        QCOMPARE(Module1::Plays, 37);
        w->EvenNumbers()->setValue(false);
        QCOMPARE(Caller::deckNumbers(), numbers(1, 75));
    }

    void skipModeCallsOnlyTheLettersOfThePatterns_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("Auto") << false;
        QTest::newRow("Manual") << true;
    }

    void skipModeCallsOnlyTheLettersOfThePatterns()
    {
        QFETCH(bool, manual);
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"B and O", BAndO}});
        Caller::choose(w->ComboBox1(), QStringLiteral("B and O"));
        w->Skip()->setValue(true);
        // The pattern leaves only B and O callable, so Skip sets NoCall and the I, N and G flags.
        QVERIFY(Module1::NoCall && Module1::NoI && Module1::NoN && Module1::NoG && !Module1::NoB && !Module1::NoO);
        if (manual)
            w->MyManual()->setValue(true);
        // One No is queued for the question that Start raises here.
        c.answer({false});
        w->StartGame()->push();
        // 30 calls are the 15 B numbers plus the 15 O numbers; Manual draws each with getNumber,
        // while Auto's first number comes from Start and the rest from ticks.
        for (int count = 1; count <= 30; ++count) {
            if (manual)
                c.getNumber();
            else if (count > 1)
                w->Timer1()->fire();
            QVERIFY(isBOrO(Module1::MyNumber));
            const QString preview = w->NextBall()->text();
            // The next-ball preview is a B or O number on every call but the 30th, when nothing is
            // left to show.
            QVERIFY(preview.isEmpty() ? count == 30 : isBOrO(preview.toInt()));
        }
        QCOMPARE(c.calledOnBoard(), numbers(1, 15) + numbers(61, 75));

        // Nothing callable is left: the next call ends the game.
        if (manual)
            w->GetNewNumber()->push();
        else
            w->Timer1()->fire();
        // An empty count shows that the game ended because nothing callable was left.
        QCOMPARE(w->NoBalls()->text(), QString());
        QVERIFY(!w->Timer1()->isRunning());
        QCOMPARE(w->defaultButton(), w->ClearGame());
        QVERIFY(w->ClearGame()->isEnabled());
        // In Manual, Get New Number stays disabled even when the Timer3 cool-down ends.
        if (manual) {
            QVERIFY(!w->GetNewNumber()->isEnabled());
            w->Timer3()->fire(); // the cool-down's end finds the game over
            QVERIFY(!w->GetNewNumber()->isEnabled() && !w->CallBack()->isEnabled());
        }
    }

    void clickMode()
    {
        Caller c;
        Window1 *w = c.w;
        // Click mode hides Start Game, shows Clear Game and the click banner, and disables NNo,
        // Bonanza and Zippy.
        w->ClickMode()->setValue(true);
        QVERIFY(!w->StartGame()->isVisible());
        QVERIFY(w->ClearGame()->isVisible() && w->ClearGame()->isEnabled());
        QVERIFY(w->ClickBanner()->isVisible());
        QVERIFY(!w->NNo()->value() && !w->Bonanza()->isEnabled() && !w->Zippy()->isEnabled());
        QVERIFY(Module1::ModeIsClick);

        // Hover shows the number under the pointer.
        w->Canvas1_MouseEnter(w->Canvas1(51));
        QCOMPARE(w->Digit(51)->text(), QStringLiteral("52"));
        w->Canvas1_MouseExit(w->Canvas1(51));
        QCOMPARE(w->Digit(51)->text(), QStringLiteral("\u2022"));

        // The first click raises both reminders, and two Nos let the call go ahead.
        c.answer({false, false});
        c.click(52);
        QCOMPARE(c.questions(), (QStringList{PatternReminder, GamePaysReminder}));
        QCOMPARE(w->ThisCall()->text(), QStringLiteral("G 52"));
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));
        QCOMPARE(c.spoken(), QStringList{QStringLiteral("G-52. G5,2")});
        QVERIFY(!w->ClickMode()->isEnabled() && w->CallBack()->isEnabled());
        // Each call starts a one-shot 1000 ms ClickTimer; clicks made before it fires are refused.
        QCOMPARE(w->ClickTimer()->mode(), Timer::Single);
        QCOMPARE(w->ClickTimer()->period(), 1000);

        c.click(7); // within the second: refused
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));
        w->ClickTimer()->fire();
        c.click(52); // already called: nothing
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));
        c.click(7);
        QCOMPARE(w->ThisCall()->text(), QStringLiteral("B 7"));
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("2"));

        // Firing ClickTimer before each click ends the wait; 7 and 52 are already called and
        // ignored, so 73 new calls bring the count to 75.
        for (int n = 1; n <= 75; ++n) {
            w->ClickTimer()->fire();
            c.click(n);
        }
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("75"));
        QCOMPARE(c.calledOnBoard(), numbers(1, 75));
        QCOMPARE(w->defaultButton(), w->ClearGame());
        QVERIFY(!w->GetNewNumber()->isEnabled());

        // Clear Game: the ready state of click mode.
        c.clearGame();
        QVERIFY(!w->StartGame()->isVisible() && w->ClearGame()->isVisible() && w->ClearGame()->isEnabled());
        QVERIFY(w->ClickMode()->isEnabled() && w->ClickMode()->value());
        // In this ready state these controls stay disabled, leaving Clear Game and the click-mode
        // box live.
        for (QWidget *off : std::initializer_list<QWidget *>{w->StartGame(), w->EvenNumbers(), w->OddNumbers(),
                                                             w->Speedy(), w->Zippy(), w->NNo(), w->Bonanza()})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        QVERIFY(!w->EvenNumbers()->value() && !w->OddNumbers()->value());
        QVERIFY(c.boardIsClear());
    }

    // Off again: the ordinary controls come back; Bonanza only in the first game.
    void clickModeSwitchedOff()
    {
        Caller c;
        Window1 *w = c.w;
        w->Speedy()->setValue(true);
        w->ClickMode()->setValue(true);
        // Click mode unchecks and disables Speedy and resets the first prize box.
        QVERIFY(!w->Speedy()->value() && !w->Speedy()->isEnabled());
        QCOMPARE(w->ComboBox1()->text(), QStringLiteral("(None)"));
        w->ClickMode()->setValue(false);
        QVERIFY(!Module1::ModeIsClick);
        QVERIFY(w->StartGame()->isVisible() && w->StartGame()->isEnabled());
        QVERIFY(!w->ClearGame()->isVisible() && !w->ClickBanner()->isVisible());
        // Switching off re-enables these controls and leaves Bonanza and NNo unchecked.
        for (QWidget *on : std::initializer_list<QWidget *>{w->GroupBox1(), w->NNo(), w->EvenNumbers(), w->OddNumbers(),
                                                            w->Zippy(), w->Speedy(), w->Bonanza()})
            QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
        QVERIFY(!w->Bonanza()->value() && !w->NNo()->value());

        // After a game has been played and cleared, Bonanza stays disabled when click mode goes
        // off again.
        c.startGame();
        c.clearGame();
        w->ClickMode()->setValue(true);
        w->ClickMode()->setValue(false);
        QVERIFY(!w->Bonanza()->isEnabled());
    }

    void clickModeRefusesSkippedLettersAndZippy()
    {
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"B and O", BAndO}});
        Caller::choose(w->ComboBox1(), QStringLiteral("B and O"));
        w->Skip()->setValue(true);
        w->ClickMode()->setValue(false); // clicks while the mode is off do nothing
        // Canvas1_MouseDown returns true here; only a skipped cell in click mode and any cell
        // during a Zippy run make it return false.
        QVERIFY(w->Canvas1_MouseDown(w->Canvas1(51), 0, 0));
        c.click(52);
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));

        // Checking click mode resets the pattern boxes, so the prize and Skip are set again below.
        w->ClickMode()->setValue(true);
        w->Skip()->setValue(true); // the mode's switch reset the pattern boxes
        Caller::choose(w->ComboBox1(), QStringLiteral("B and O"));
        w->Skip()->setValue(true);
        // Cell 51 is G 52, which the pattern skips: the press returns false, hovering leaves the
        // bullet and a click calls nothing, while B 7 is called.
        QVERIFY(!w->Canvas1_MouseDown(w->Canvas1(51), 0, 0));
        w->Canvas1_MouseEnter(w->Canvas1(51));
        QCOMPARE(w->Digit(51)->text(), QStringLiteral("\u2022"));
        c.answer({false});
        c.click(52);
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));
        c.click(7);
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));

        // ZippyGame is set and cleared by hand so that only the press check runs under it.
        Module1::ZippyGame = true;
        QVERIFY(!w->Canvas1_MouseDown(w->Canvas1(0), 0, 0));
        Module1::ZippyGame = false;
    }

    void zippyRun()
    {
        Caller c;
        Window1 *w = c.w;
        // One press starts the run: Timer5 ticks every 1000 ms, and Start, click mode and Skip are
        // disabled.
        w->Zippy()->push();
        QVERIFY(Module1::ZippyGame);
        QCOMPARE(w->defaultButton(), w->Zippy());
        QCOMPARE(w->Timer5()->mode(), Timer::Multiple);
        QCOMPARE(w->Timer5()->period(), 1000);
        QVERIFY(!w->StartGame()->isEnabled() && !w->ClickMode()->isEnabled() && !w->Skip()->isEnabled());
        w->Zippy()->push(); // a second press does nothing

        QList<int> called;
        // Each tick calls one number; from the second tick on it must equal the preview shown
        // before that tick, and the count follows the calls up to the 75th, after which it resets.
        for (int count = 1; count <= 75; ++count) {
            const QString preview = w->NextBall()->text();
            w->Timer5()->fire();
            called << Module1::MyNumber;
            if (count > 1)
                QCOMPARE(QString::number(Module1::MyNumber), preview);
            if (count < 75)
                QCOMPARE(w->NoBalls()->text(), QString::number(count));
        }
        // Sorted, the run has called each of 1 to 75 exactly once, silently and with the banner
        // hidden.
        std::sort(called.begin(), called.end());
        QCOMPARE(called, numbers(1, 75));
        QVERIFY(c.spoken().isEmpty());
        QVERIFY(!w->Banner()->isVisible());

        // Right after the 75th: the board back to bullets, the ready state.
        QVERIFY(!Module1::ZippyGame);
        QVERIFY(!w->Timer5()->isRunning());
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));
        QVERIFY(c.boardIsClear());
        QVERIFY(w->StartGame()->isEnabled());
        QCOMPARE(w->defaultButton(), w->StartGame());
        QCOMPARE(Caller::deckNumbers(), numbers(1, 75));
    }

    void zippyStopsAtTheNextTick()
    {
        Caller c;
        Window1 *w = c.w;
        w->Zippy()->push();
        for (int i = 0; i < 10; ++i)
            w->Timer5()->fire();
        const int tenth = Module1::MyNumber;
        // The next tick reads StopZippy, draws nothing, clears both flags, stops Timer5 and clears
        // the board.
        Module1::StopZippy = true;
        w->Timer5()->fire();
        QCOMPARE(Module1::MyNumber, tenth); // nothing more drawn
        QVERIFY(!Module1::StopZippy && !Module1::ZippyGame);
        QVERIFY(!w->Timer5()->isRunning());
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("0"));
        QVERIFY(c.boardIsClear());
    }

    // After a run Even and Odd are enabled only while neither Bonanza nor
    // Speedy is checked, so an armed set-up still calls from the standard deck.
    void zippyRunEndAndTheParityGames_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("parityGames");
        QTest::newRow("nothing checked") << QString() << true;
        QTest::newRow("Bonanza armed") << QStringLiteral("Bonanza") << false;
        QTest::newRow("Speedy") << QStringLiteral("Speedy") << false;
    }

    void zippyRunEndAndTheParityGames()
    {
        QFETCH(QString, checked);
        QFETCH(bool, parityGames);
        Caller c;
        Window1 *w = c.w;
        if (!checked.isEmpty())
            w->findChild<CheckBox *>(checked)->setValue(true);
        w->Zippy()->push();
        while (Module1::ZippyGame)
            w->Timer5()->fire();
        QCOMPARE(w->EvenNumbers()->isEnabled(), parityGames);
        QCOMPARE(w->OddNumbers()->isEnabled(), parityGames);

        // A real mouse click, which a disabled box ignores, so Even stays unchecked and the deck
        // stays standard when the parity games are off.
        QTest::mouseClick(w->EvenNumbers(), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(w->EvenNumbers()->value(), parityGames);
        QCOMPARE(Caller::deckNumbers(), parityGames ? numbers(2, 74, 2) : numbers(1, 75));
        if (checked == QLatin1String("Bonanza")) {
            w->StartGame()->push();
            // Capped at 75 ticks; the armed set-up must then call exactly NoSetupBalls numbers.
            for (int tick = 0; tick < 75 && w->Bonanza()->value(); ++tick)
                w->Timer1()->fire();
            QVERIFY(!w->Bonanza()->value());
            QCOMPARE(c.calledOnBoard().size(), Module1::NoSetupBalls);
            QCOMPARE(w->NoBalls()->text(), QString::number(Module1::NoSetupBalls));
        }
    }

    void zippyRunWithAWildNumberAndAnEvenGame()
    {
        Caller c;
        Window1 *w = c.w;
        const int wild = drawWildNumber(c);
        w->EvenNumbers()->setValue(true);
        w->Zippy()->push();
        // The wild number counts as the first ball before the run starts.
        QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));
        int ticks = 0;
        // The run takes 74 ticks, calling the other 74 numbers and never the wild number.
        while (Module1::ZippyGame) {
            w->Timer5()->fire();
            QVERIFY(Module1::MyNumber != wild);
            ++ticks;
        }
        QCOMPARE(ticks, 74);
        // The even game the box still asks for, with the wild number shown.
        QVERIFY(w->EvenNumbers()->value());
        QList<int> even = numbers(2, 74, 2);
        // removeOne does nothing when the wild number is odd, so the expected deck is every even
        // number other than the wild number.
        even.removeOne(wild);
        QCOMPARE(Caller::deckNumbers(), even);
        QCOMPARE(c.calledOnBoard(), QList<int>{wild});
    }
};

int main(int argc, char **argv)
{
    // main is written by hand so that App, rather than the application object made by the QTest
    // main macros, is in place while the tests run.
    App app(argc, argv);
    SpecialGamesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_game_variants.moc"
