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
    if (MessageBoxes::instance().askYesNo(QStringLiteral("Do you want to select a Winning Pattern?"), true))
        return false;
    Module1::WinningPatternAsked = true;
    return true;
}

bool Window1::remindOfGamePays()
{
    if (MessageBoxes::instance().askYesNo(QStringLiteral("Do you want to set Game Pays?"), true))
        return false;
    Module1::GamePaysAsked = true;
    return true;
}

bool Window1::remindBeforeCall()
{
    if (WinningPatterns::isNone(ComboBox1()->text()) && !Module1::WinningPatternAsked && !remindOfPattern())
        return false;
    if (GameValue()->text() == PayAmount::None && !Module1::GamePaysAsked && !remindOfGamePays())
        return false;
    return true;
}

void Window1::StartGame_Action(PushButton *)
{
    const bool noPattern = WinningPatterns::isNone(ComboBox1()->text());
    const bool noPrize = GameValue()->text() == PayAmount::None;
    if (!Module1::BonanzaFlag) {
        // In Auto a No to the pattern reminder holds until Clear Game; in
        // Manual it is asked every time, and the prize reminder in both.
        const bool askPattern = noPattern && (MyManual()->value() || !Module1::WinningPatternAsked);
        if ((MyAuto()->value() || MyManual()->value()) && askPattern && !remindOfPattern())
            return;
        if ((MyAuto()->value() || MyManual()->value()) && noPrize && !remindOfGamePays())
            return;
    }
    if (Module1::ModeIsClick)
        return;
    // A voice that went off gets another chance with each game.
    Speech::instance().tryAgain();
    // A call back left running would give back Clear Game, Get Number and
    // Call Back while the numbers are called.
    if (DelayTimer()->isRunning())
        endCallBack();
    // A cool-down from before must not enable anything while numbers are called.
    Timer3()->setMode(Timer::Off);
    Timer10()->setMode(Timer::Off);

    if (Speedy()->value())
        WildNum()->setEnabled(false);
    if (isAuto()) {
        Timer1()->setMode(Timer::Multiple);
        ClearGame()->setEnabled(false);
        Skip()->setEnabled(false);
    }
    if (isManual())
        MySound()->setEnabled(true);
    enable({GroupBox1(), Zippy(), CallBack(), EvenNumbers(), OddNumbers(), ClickMode()}, false);
    if (Bonanza()->isEnabled() != Module1::BonanzaSelected)
        MyBillboard()->setEnabled(true);

    SetupBalls()->setEnabled(false);
    StartGame()->setEnabled(false);
    StartGame()->setDefaultButton(false);
    PauseContinue()->setText(QStringLiteral("Pause Bingo"));
    PauseContinue()->setVisible(true);
    ClearGame()->setDefaultButton(false);
    ClearGame()->setEnabled(false);
    ClearGame()->setVisible(true);
    PauseContinue()->setEnabled(true);
    Speedy()->setEnabled(false);
    Bonanza()->setEnabled(false);

    if (isManual() && (!Bonanza()->value() || !Module1::BonanzaFlag)) {
        GetNewNumber()->setVisible(true);
        GetNewNumber()->setEnabled(true);
        GetNewNumber()->setDefaultButton(true);
        enable({GameValue(), ComboBox1(), ComboBox2(), ClearGame(), MyBillboard()}, true);
        Timer1()->setMode(Timer::Off);
    } else if (isManual()) {
        GetNewNumber()->setVisible(true);
        GetNewNumber()->setEnabled(false);
        GetNewNumber()->setDefaultButton(false);
        enable({GameValue(), ComboBox1(), ComboBox2(), Skip()}, false);
        Timer1()->setMode(Timer::Multiple);
    } else {
        enable({GameValue(), ComboBox1(), ComboBox2()}, false);
        PauseContinue()->setDefaultButton(true);
    }

    if (Module1::BonanzaFlag) {
        EvenNumbers()->setValue(false);
        EvenNumbers()->setEnabled(false);
        OddNumbers()->setValue(false);
        OddNumbers()->setEnabled(false);
        MySound()->setEnabled(false);
        Slider1()->setValue(Module1::NormalRate);
        Slider1()->setEnabled(false);
        Timer1()->setPeriod(CallingRate::BonanzaPeriod);
        Speed()->setText(QString::fromLatin1(CallingRate::BonanzaSpeedText));
        enable({PauseContinue(), MyBillboard(), NNo(), Skip()}, false);
    }

    if (!EvenNumbers()->value() && !OddNumbers()->value()) {
        EvenNumbers()->setEnabled(false);
        OddNumbers()->setEnabled(false);
        showWildNumber();
    }

    if (isAuto()) {
        Slider1()->setEnabled(!Module1::BonanzaFlag);
        ++Module1::Balls;
        NoBalls()->setText(QString::number(Module1::Balls));
        GetNumber();
    }
    if (!Module1::FirstGame && isManual())
        ClearGame()->setEnabled(true);
    if (isManual())
        PauseContinue()->setVisible(false);
}

void Window1::PauseContinue_Action(PushButton *)
{
    if (PauseContinue()->text() == QLatin1String("Pause Bingo")) {
        PauseContinue()->setEnabled(false);
        CallBack()->setEnabled(false);
        Timer10()->setMode(Timer::Single);
        Speech::instance().speak(QStringLiteral("Game Paused."), false);
        enable({ComboBox1(), ComboBox2(), GameValue(), ClearGame()}, true);
        if (isAuto())
            Skip()->setEnabled(true);
        PauseContinue()->setText(QStringLiteral("Continue"));
        MySound()->setEnabled(true);
        if (!Module1::FirstGame && !Module1::WildNumberLatch && !WildNum()->value())
            WildNum()->setEnabled(true);
        else if (Module1::WildNumberLatch)
            WildNum()->setEnabled(false);
        Timer1()->setMode(Timer::Off);
        Timer2()->setMode(Timer::Off);
        PauseContinue()->setDefaultButton(true);
        return;
    }

    CallBack()->setEnabled(false);
    if (isAuto())
        Skip()->setEnabled(false);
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
    if (Module1::Balls < 75) {
        ++Module1::Balls;
        NoBalls()->setText(QString::number(Module1::Balls));
        GetNumber();
    }
    // When that call ended the game, Clear Game stays the default button.
    if (PauseContinue()->isEnabled())
        PauseContinue()->setDefaultButton(true);
}

void Window1::Timer10_Action(Timer *)
{
    PauseContinue()->setEnabled(true);
    CallBack()->setEnabled(true);
    if (!Module1::WildNumberLatch)
        WildNum()->setEnabled(true);
}

void Window1::ClearGame_Action(PushButton *)
{
    if (!MessageBoxes::instance().askYesNo(QStringLiteral("Are you sure that you want to clear the game?"), false))
        return;
    Module1::GamePaysAsked = false;
    initAll();
    Speech::instance().speak(QStringLiteral("Game cleared."), true);
    GroupBox1()->setEnabled(true);
    Timer1()->setMode(Timer::Off);
    Initialize();
    Module1::FirstGame = false;

    Bonanza()->setValue(false);
    Bonanza()->setEnabled(false);
    Module1::BonanzaFlag = false;
    Module1::BonanzaCompleteFlag = true;

    Slider1()->setValue(Module1::NormalRate);
    Timer1()->setPeriod(CallingRate::normalPeriod(Slider1()->value()));
    Speed()->setText(QString::number(Module1::NormalRate));

    PauseContinue()->setVisible(false);
    GetNewNumber()->setVisible(false);
    ClearGame()->setEnabled(false);
    StartGame()->setEnabled(true);
    StartGame()->setDefaultButton(true);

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
    Module1::WinningPatternAsked = false;
    Speedy()->setEnabled(true);
    if (!ClickMode()->value()) {
        StartGame()->setVisible(true);
        Speedy()->setEnabled(true);
    } else {
        StartGame()->setVisible(false);
        ClearGame()->setVisible(true);
        ClearGame()->setEnabled(true);
        Speedy()->setEnabled(false);
    }
    WildNum()->setEnabled(!Module1::WildNumberLatch);
    FillBoard();
    UpdateFont();
    showWildNumber();

    const bool wildCounts = WildNum()->value() && Module1::WildNumber > 0;
    Module1::Balls = wildCounts ? 1 : 0;
    NoBalls()->setText(QString::number(Module1::Balls));
    if (Module1::ModeIsClick) {
        EvenNumbers()->setValue(false);
        OddNumbers()->setValue(false);
        EvenNumbers()->setEnabled(false);
        OddNumbers()->setEnabled(false);
        // Unchecking the boxes rebuilt the standard deck and took Clear Game
        // away, and the steps above gave back Start Game, Zippy and Next #:
        // click mode's ready state again, as Initialize left it.
        StartGame()->setEnabled(false);
        enable({Zippy(), NNo(), Speedy()}, false);
        ClearGame()->setVisible(true);
        ClearGame()->setEnabled(true);
    } else {
        EvenNumbers()->setEnabled(true);
        OddNumbers()->setEnabled(true);
    }
}
