/*
 * Runs the life of a game on the main window: Start Game locks the choices and picks manual
 * calling, a set-up called by the timer in Manual, or automatic calling; Pause Bingo / Continue
 * switches on the button's own text; Clear Game resets the window for the next game. The reminders
 * keep a No in Module1's asked flags, and Clear Game clears them again: GamePaysAsked in
 * ClearGame_Action, WinningPatternAsked in resetChoicesForNextGame. A pause re-enables Continue
 * only when Timer10 fires endCoolDown, and stopLeftoversOfLastGame stops that timer and Timer3
 * before a new game. These steps share state through Module1's flags (Mode, BonanzaFlag,
 * FirstGame, WildNumberLatch).
 */
#include "main_window/window1.h"

#include "core/game/calling_rate.h"
#include "core/game/module1.h"
#include "core/game/pay_amount.h"
#include "core/game/winning_patterns.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/message_boxes.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/speech.h"
#include "platform/timer.h"

// The game flow: Start Game, Pause Bingo / Continue with its cool-down, and
// Clear Game, with the reminders and the confirmation.

bool Window1::remindOfPattern()
{
    // A Yes means the operator goes off to choose a pattern, so the caller's action stops here.
    if (MessageBoxes::instance().askYesNo(QStringLiteral("Do you want to select a Winning Pattern?"), true))
        return false;
    // A No is kept, so remindBeforeCall, Continue and an Auto start skip this question until Clear
    // Game resets the flag.
    Module1::WinningPatternAsked = true;
    return true;
}

bool Window1::remindOfGamePays()
{
    if (MessageBoxes::instance().askYesNo(QStringLiteral("Do you want to set Game Pays?"), true))
        return false;
    // ClearGame_Action resets this flag, so a No holds until the game is cleared.
    Module1::GamePaysAsked = true;
    return true;
}

bool Window1::remindBeforeCall()
{
    // Only the first box is checked: patternBoxChanged moves the second pattern up whenever the
    // first box is "(None)". The && order means remindOfPattern runs only when the pattern is
    // missing and no No has been given.
    if (WinningPatterns::isNone(ComboBox1()->text()) && !Module1::WinningPatternAsked && !remindOfPattern())
        return false;
    // An exact match with PayAmount::None, as in the other reminders.
    if (GameValue()->text() == PayAmount::None && !Module1::GamePaysAsked && !remindOfGamePays())
        return false;
    return true;
}

// Before a game starts: in Auto a No to the pattern reminder holds until
// Clear Game; in Manual it is asked every time, and the prize reminder in both.
bool Window1::remindBeforeStart()
{
    const bool noPattern = WinningPatterns::isNone(ComboBox1()->text());
    const bool noPrize = GameValue()->text() == PayAmount::None;
    // In Manual the earlier No is ignored. For example, Manual with no pattern and
    // WinningPatternAsked true still asks, while Auto with the same state does not.
    const bool askPattern = noPattern && (MyManual()->value() || !Module1::WinningPatternAsked);
    // If neither radio button is checked, neither reminder runs.
    if ((MyAuto()->value() || MyManual()->value()) && askPattern && !remindOfPattern())
        return false;
    // This reminder ignores GamePaysAsked, so it asks at every start while no prize is set.
    if ((MyAuto()->value() || MyManual()->value()) && noPrize && !remindOfGamePays())
        return false;
    return true;
}

void Window1::stopLeftoversOfLastGame()
{
    // A call back left running would give back Clear Game, Get Number and
    // Call Back while the numbers are called.
    if (DelayTimer()->isRunning())
        endCallBack();
    // A cool-down from before must not enable anything while numbers are called.
    Timer3()->setMode(Timer::Off);
    // Timer10 is the pause's cool-down; left running, it would re-enable Pause Bingo, Call Back
    // and Wild No through endCoolDown.
    Timer10()->setMode(Timer::Off);
}

void Window1::showGameStarted()
{
    // In a Speedy game Wild No is locked for the game.
    if (Speedy()->value())
        WildNum()->setEnabled(false);
    // In Auto, Timer1 draws the numbers; Clear Game and Skip stay off until a pause opens them
    // again.
    if (isAuto()) {
        Timer1()->setMode(Timer::Multiple);
        ClearGame()->setEnabled(false);
        Skip()->setEnabled(false);
    }
    if (isManual())
        MySound()->setEnabled(true);
    enable({GroupBox1(), Zippy(), CallBack(), EvenNumbers(), OddNumbers(), ClickMode()}, false);
    // This compares the box's enabled state, not its check, with the Module1 flag.
    if (Bonanza()->isEnabled() != Module1::BonanzaSelected)
        MyBillboard()->setEnabled(true);

    SetupBalls()->setEnabled(false);
    StartGame()->setEnabled(false);
    StartGame()->setDefaultButton(false);
    PauseContinue()->setText(QStringLiteral("Pause Bingo"));
    PauseContinue()->setVisible(true);
    ClearGame()->setDefaultButton(false);
    // Clear Game is disabled here; StartGame_Action enables it again in Manual once a game has
    // been cleared.
    ClearGame()->setEnabled(false);
    ClearGame()->setVisible(true);
    PauseContinue()->setEnabled(true);
    Speedy()->setEnabled(false);
    Bonanza()->setEnabled(false);
}

void Window1::showCallingManually()
{
    GetNewNumber()->setVisible(true);
    GetNewNumber()->setEnabled(true);
    GetNewNumber()->setDefaultButton(true);
    enable({GameValue(), ComboBox1(), ComboBox2(), ClearGame(), MyBillboard()}, true);
    // In Manual, numbers come only from Get Number, so the calling timer stops.
    Timer1()->setMode(Timer::Off);
}

void Window1::showSetUpCalledInManual()
{
    GetNewNumber()->setVisible(true);
    GetNewNumber()->setEnabled(false);
    GetNewNumber()->setDefaultButton(false);
    enable({GameValue(), ComboBox1(), ComboBox2(), Skip()}, false);
    // The set-up's numbers are drawn by Timer1, so Get Number waits, disabled.
    Timer1()->setMode(Timer::Multiple);
}

void Window1::showCallingAutomatically()
{
    enable({GameValue(), ComboBox1(), ComboBox2()}, false);
    PauseContinue()->setDefaultButton(true);
}

void Window1::showStandardGameStarted()
{
    EvenNumbers()->setEnabled(false);
    OddNumbers()->setEnabled(false);
    showWildNumber();
}

void Window1::callFirstNumber()
{
    // The slider stays locked while a Bonanza set-up runs.
    Slider1()->setEnabled(!Module1::BonanzaFlag);
    countCall();
    GetNumber();
}

void Window1::StartGame_Action(PushButton *)
{
    // A Bonanza set-up starts without the reminders.
    if (!Module1::BonanzaFlag && !remindBeforeStart())
        return;
    // In click mode the numbers are entered on the board.
    if (Module1::ModeIsClick)
        return;
    // A voice that went off gets another chance with each game.
    Speech::instance().tryAgain();
    // This runs before the layout below, so no earlier timer can re-enable controls that the new
    // game disables.
    stopLeftoversOfLastGame();

    showGameStarted();
    // Manual with Bonanza checked and BonanzaFlag set gets the timer-called set-up; Manual with
    // either one missing calls by hand.
    if (isManual() && (!Bonanza()->value() || !Module1::BonanzaFlag))
        showCallingManually();
    else if (isManual())
        showSetUpCalledInManual();
    else
        showCallingAutomatically();
    if (Module1::BonanzaFlag)
        startBonanzaSetUp();
    // An even or odd game's deck builder has shown the wild number already.
    if (!EvenNumbers()->value() && !OddNumbers()->value())
        showStandardGameStarted();

    // Only Auto calls its first number here; Timer1, started in showGameStarted, calls the rest.
    if (isAuto())
        callFirstNumber();
    // FirstGame goes false at the first Clear Game, so in Manual Clear Game is usable at the start
    // of every later game.
    if (!Module1::FirstGame && isManual())
        ClearGame()->setEnabled(true);
    // Manual never pauses, so the Pause Bingo that showGameStarted showed is hidden again.
    if (isManual())
        PauseContinue()->setVisible(false);
}

void Window1::pauseGame()
{
    // Continue stays disabled until Timer10's single shot runs endCoolDown.
    PauseContinue()->setEnabled(false);
    CallBack()->setEnabled(false);
    Timer10()->setMode(Timer::Single);
    Speech::instance().speak(QStringLiteral("Game Paused."), false);
    enable({ComboBox1(), ComboBox2(), GameValue(), ClearGame()}, true);
    if (isAuto())
        Skip()->setEnabled(true);
    PauseContinue()->setText(QStringLiteral("Continue"));
    MySound()->setEnabled(true);
    // Wild No is offered again only after a first Clear Game and while it is unchecked; the latch
    // keeps it disabled.
    if (!Module1::FirstGame && !Module1::WildNumberLatch && !WildNum()->value())
        WildNum()->setEnabled(true);
    else if (Module1::WildNumberLatch)
        WildNum()->setEnabled(false);
    Timer1()->setMode(Timer::Off);
    // Stopping Timer2 stops the two patterns from alternating; Continue restarts it when the
    // second box holds a pattern.
    Timer2()->setMode(Timer::Off);
    PauseContinue()->setDefaultButton(true);
}

void Window1::continueGame()
{
    CallBack()->setEnabled(false);
    if (isAuto())
        Skip()->setEnabled(false);
    // The pattern reminder comes only on the program's first run. A Yes returns with the button
    // still reading "Continue", so the next press tries again.
    if (!Module1::WinningPatternAsked && WinningPatterns::isNone(ComboBox1()->text()) && Module1::FirstRun
        && !remindOfPattern())
        return;
    if (!Module1::GamePaysAsked && GameValue()->text() == PayAmount::None && !remindOfGamePays())
        return;
    PauseContinue()->setText(QStringLiteral("Pause Bingo"));
    if (!WinningPatterns::isNone(ComboBox2()->text()))
        Timer2()->setMode(Timer::Multiple);
    enable({ComboBox1(), ComboBox2(), GameValue(), WildNum(), MySound(), Speedy()}, false);
    if (isAuto())
        ClearGame()->setEnabled(false);
    showRate(true);
    if (isAuto())
        Timer1()->setMode(Timer::Multiple);
    // A number is called at once only while Module1::Balls is below 75.
    if (Module1::Balls < 75) {
        countCall();
        GetNumber();
    }
    // When that call ended the game, Clear Game stays the default button.
    if (PauseContinue()->isEnabled())
        PauseContinue()->setDefaultButton(true);
}

// The check is an exact, case-sensitive match; any other text, such as "Continue", resumes the
// game.
void Window1::PauseContinue_Action(PushButton *)
{
    if (PauseContinue()->text() == QLatin1String("Pause Bingo"))
        pauseGame();
    else
        continueGame();
}

void Window1::endCoolDown(PushButton *callButton)
{
    // Timer10 passes PauseContinue here.
    callButton->setEnabled(true);
    CallBack()->setEnabled(true);
    if (!Module1::WildNumberLatch)
        WildNum()->setEnabled(true);
}

void Window1::Timer10_Action(Timer *)
{
    endCoolDown(PauseContinue());
}

void Window1::closeBonanzaForTheRun()
{
    // With BonanzaCompleteFlag set and the box disabled, no further set-up can be armed in this
    // run.
    Bonanza()->setValue(false);
    Bonanza()->setEnabled(false);
    Module1::BonanzaFlag = false;
    Module1::BonanzaCompleteFlag = true;
}

void Window1::backToNormalRate()
{
    Slider1()->setValue(Module1::NormalRate);
    // normalPeriod is used whatever the Speedy box says.
    Timer1()->setPeriod(CallingRate::normalPeriod(Slider1()->value()));
    // The read-out shows the stored rate, even one the slider cannot hold.
    Speed()->setText(QString::number(Module1::NormalRate));
}

void Window1::showNextGameButtons()
{
    PauseContinue()->setVisible(false);
    GetNewNumber()->setVisible(false);
    ClearGame()->setEnabled(false);
    StartGame()->setEnabled(true);
    StartGame()->setDefaultButton(true);
}

void Window1::resetChoicesForNextGame()
{
    choosePatternNone(ComboBox1());
    choosePatternNone(ComboBox2());
    Speedy()->setValue(false);
    enable({ComboBox1(), ComboBox2(), GameValue(), MySound()}, true);
    GameValue()->setText(PayAmount::None);
    NextBall()->setText(QString());
    Zippy()->setEnabled(true);
    Skip()->setEnabled(true);
    CallBack()->setEnabled(false);
    EvenNumbers()->setValue(false);
    EvenNumbers()->setEnabled(true);
    OddNumbers()->setValue(false);
    OddNumbers()->setEnabled(true);
    MyBillboard()->setEnabled(true);
    NNo()->setEnabled(true);
    // Cleared so that the next game's reminders ask about the pattern again.
    Module1::WinningPatternAsked = false;
    Speedy()->setEnabled(true);
}

void Window1::showGameStartControls()
{
    // Click mode has no Start Game: numbers are entered on the board, and Clear Game is the way
    // out.
    if (!ClickMode()->value()) {
        StartGame()->setVisible(true);
        Speedy()->setEnabled(true);
    } else {
        StartGame()->setVisible(false);
        ClearGame()->setVisible(true);
        ClearGame()->setEnabled(true);
        Speedy()->setEnabled(false);
    }
}

void Window1::showClickModeReadyAgain()
{
    EvenNumbers()->setValue(false);
    OddNumbers()->setValue(false);
    EvenNumbers()->setEnabled(false);
    OddNumbers()->setEnabled(false);
    // Unchecking the boxes rebuilt the standard deck and took Clear Game
    // away, and the steps before gave back Start Game, Zippy and Next #:
    // click mode's ready state again, as Initialize left it.
    StartGame()->setEnabled(false);
    enable({Zippy(), NNo(), Speedy()}, false);
    ClearGame()->setVisible(true);
    ClearGame()->setEnabled(true);
}

void Window1::ClearGame_Action(PushButton *)
{
    // On a No, the game and all controls stay as they are.
    if (!MessageBoxes::instance().askYesNo(QStringLiteral("Are you sure that you want to clear the game?"), false))
        return;
    Module1::GamePaysAsked = false;
    // initAll runs before Initialize; the steps after it rebuild the controls for the next game.
    initAll();
    Speech::instance().speak(QStringLiteral("Game cleared."), true);
    GroupBox1()->setEnabled(true);
    Timer1()->setMode(Timer::Off);
    Initialize();
    // From here on, Manual starts enable Clear Game and pauses may offer Wild No.
    Module1::FirstGame = false;

    closeBonanzaForTheRun();
    backToNormalRate();
    showNextGameButtons();
    resetChoicesForNextGame();
    showGameStartControls();
    // The wild number, once latched, stays unchangeable across games.
    WildNum()->setEnabled(!Module1::WildNumberLatch);
    FillBoard();
    UpdateFont();
    showWildNumber();
    // This comes after showWildNumber; per its declaration, the count starts at 1 when a wild
    // number is already shown.
    resetCount();
    if (Module1::ModeIsClick)
        showClickModeReadyAgain();
    else
        enable({EvenNumbers(), OddNumbers()}, true);
}
