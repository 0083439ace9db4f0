#include "main_window/window1.h"

#include "core/game/call_texts.h"
#include "core/game/module1.h"
#include "main_window/game_flow/hot_key_module.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/focus_sink.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/slider.h"
#include "platform/timer.h"

// The Zippy run: the whole deck called silently, one number a second, to show
// the hall that every number comes up. A screen reader is told the run once,
// as it ends: its last call and its count.

void Window1::Zippy_Action(PushButton *)
{
    if (!StartGame()->isEnabled())
        return;
    stopLeftoversOfLastGame();

    FocusSink::hold(Dummy(), true);
    StartGame()->setEnabled(false);
    Zippy()->setDefaultButton(true);
    enable({GroupBox1(), Slider1(), Speed(), EvenNumbers(), OddNumbers(), MyBillboard(), NNo(), ClickMode(), Bonanza(),
            Skip()},
           false);
    Module1::ZippyGame = true;
    Module1::Balls = 0;
    NoBalls()->setText(QStringLiteral("0"));

    BonanzaSet = !Bonanza()->value();
    if (BonanzaSet)
        enable({Speedy(), ComboBox1(), ComboBox2(), GameValue(), WildNum(), MySound()}, false);

    Module1::NumberSet = Deck::standard(Module1::WildNumber);
    // Each tick takes one off before it draws.
    if (Module1::WildNumber == 0) {
        Module1::Plays = 76;
    } else {
        Module1::Balls = 1;
        NoBalls()->setText(QStringLiteral("1"));
        Module1::Plays = 75;
    }
    Timer5()->setMode(Timer::Multiple);
    holdHotKey(HotKeyModule::StopZippy, true);
}

void Window1::Timer5_Action(Timer *)
{
    // A stopped run ends on the call before this tick, which still counts one.
    if (Module1::StopZippy)
        FocusSink::tellReadOuts(Dummy());
    --Module1::Plays;
    countCall();
    GetZippy();
}

void Window1::GetZippy()
{
    const bool deckLeft = Module1::Plays >= 1 && Module1::Plays <= Module1::NumberSet.size();
    if (!Module1::StopZippy && deckLeft) {
        const int e = Module1::NumberSet.at(Module1::Plays - 1);
        if (Module1::Plays == 1)
            NextBall()->setText(QString());
        else if (NNo()->value())
            NextBall()->setText(QString::number(Module1::NumberSet.at(Module1::Plays - 2) + 1));
        Module1::MyNumber = e + 1;
        ThisCall()->setText(CallTexts::of(e).display);
        showCalled(e);
        if (NoBalls()->text() != QLatin1String("75"))
            return;
        FocusSink::tellReadOuts(Dummy());
    }
    endZippyRun();
}

void Window1::endZippyRun()
{
    Module1::StopZippy = false;
    Timer5()->setMode(Timer::Off);
    Module1::Plays = 75;
    Module1::Balls = 0;
    NoBalls()->setText(QStringLiteral("0"));
    Module1::ZippyGame = false;
    holdHotKey(HotKeyModule::StopZippy, false);

    Zippy()->setDefaultButton(false);
    NNo()->setEnabled(true);
    ClickMode()->setEnabled(true);
    Skip()->setEnabled(true);
    if (!Module1::BonanzaCompleteFlag)
        Bonanza()->setEnabled(true);
    if (BonanzaSet) {
        if (!ClickMode()->value())
            Speedy()->setEnabled(true);
        enable({ComboBox1(), ComboBox2(), GameValue(), WildNum(), MySound()}, true);
    }
    if (!Bonanza()->value() && isAuto())
        Slider1()->setEnabled(true);
    GroupBox1()->setEnabled(true);
    StartGame()->setEnabled(true);
    if (isAuto())
        Speed()->setEnabled(true);
    if (Bonanza()->value())
        Bonanza()->setEnabled(true);

    Initialize();
    // The ready state of Initialize enables Even and Odd; after a run they
    // stay disabled while Bonanza or Speedy is checked, as everywhere else (an
    // even game chosen over an armed set-up would leave the set-up without
    // its standard deck).
    enable({EvenNumbers(), OddNumbers()}, !Bonanza()->value() && !Speedy()->value());
    rebuildCheckedParityDeck();
    showWildNumber();
    setPattern();
    MyBillboard()->setEnabled(true);
    // The board made ready again is not told: the run's end was.
    FocusSink::hold(Dummy(), false);
}
