#include "main_window/window1.h"

#include "core/files/preferences_file.h"
#include "core/game/calling_rate.h"
#include "core/game/game_facts.h"
#include "core/game/module1.h"
#include "core/game/pay_amount.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/focus_sink.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/slider.h"
#include "platform/timer.h"

// The Bonanza set-up: armed and disarmed before the first game, its size
// chosen from the quantity box, started by Start Game and ended by the draw
// that reaches its size.

void Window1::armBonanzaSetUp()
{
    Module1::BonanzaFlag = true;
    SetupBalls()->setEnabled(true);
    enable({Speedy(), GameValue(), ComboBox1(), ComboBox2(), ClearGame()}, false);
    MySound()->setValue(false);
    MySound()->setEnabled(false);
    Slider1()->setEnabled(false);
    Speed()->setText(QString::fromLatin1(CallingRate::BonanzaSpeedText));
    WildNum()->setEnabled(false);
    StartGame()->setText(QStringLiteral("Setup"));
    ruleOutParityGames();
    Skip()->setEnabled(false);
}

void Window1::disarmBonanzaSetUp()
{
    if (StartGame()->isDefaultButton())
        Skip()->setEnabled(true);
    Module1::BonanzaFlag = false;
    // Unchecked by the operator, not by the end of the set-up (which
    // unchecks the box while it is disabled).
    if (Bonanza()->isEnabled() && Module1::BonanzaSelected)
        Module1::BonanzaSelected = false;
    if (!ClickMode()->value() && !Module1::BonanzaSelected)
        Speedy()->setEnabled(true);
    SetupBalls()->setEnabled(false);
    enable({GameValue(), ComboBox1(), ComboBox2(), ClearGame(), MySound()}, true);
    EvenNumbers()->setValue(false);
    OddNumbers()->setValue(false);
    if (StartGame()->isEnabled()) {
        EvenNumbers()->setEnabled(true);
        OddNumbers()->setEnabled(true);
    }
    MySound()->setValue(Module1::SoundFlag);
    StartGame()->setText(QStringLiteral("Start Game"));
    if (Speedy()->value()) {
        Module1::SpeedyRate = Slider1()->value();
        Speedy()->setValue(false);
    }
    Slider1()->setValue(Module1::NormalRate);
    Speed()->setText(QString::number(Module1::NormalRate));
    Slider1()->setEnabled(isAuto());
}

void Window1::startBonanzaSetUp()
{
    ruleOutParityGames();
    MySound()->setEnabled(false);
    Slider1()->setValue(Module1::NormalRate);
    Slider1()->setEnabled(false);
    Timer1()->setPeriod(CallingRate::BonanzaPeriod);
    Speed()->setText(QString::fromLatin1(CallingRate::BonanzaSpeedText));
    enable({PauseContinue(), MyBillboard(), NNo(), Skip()}, false);
}

void Window1::showNormalSpeed(bool adjustable)
{
    Slider1()->setEnabled(adjustable);
    Speed()->setText(QString::number(Module1::NormalRate));
    Speed()->setEnabled(adjustable);
}

void Window1::endBonanzaSetUp()
{
    Module1::FirstRun = true;
    Module1::BonanzaSelected = true;
    StartGame()->setText(QStringLiteral("Start Game"));
    Module1::BonanzaCompleteFlag = true;
    Bonanza()->setValue(false);
    Module1::BonanzaFlag = false;
    ClearGame()->setEnabled(true);
    MySound()->setEnabled(true);
    WildNum()->setEnabled(!Module1::WildNumberLatch);
    MySound()->setValue(true);
    enable({CallBack(), MyBillboard(), NNo(), Skip()}, true);
    MySound()->setValue(Module1::SoundSelected);
    if (isManual()) {
        // Get Number takes over from the calling timer.
        showCallingManually();
        showNormalSpeed(false);
    } else {
        // The game stands paused.
        PauseContinue()->setEnabled(true);
        PauseContinue()->push();
        PauseContinue()->setDefaultButton(true);
        showNormalSpeed(true);
    }
}

void Window1::Bonanza_Action(CheckBox *)
{
    const bool armed = Bonanza()->value();
    if (armed && NoBalls()->text().toInt() < 41) {
        choosePatternNone(ComboBox1());
        Timer6()->setMode(Timer::Single);
        GameValue()->setText(PayAmount::None);
    }

    if (armed)
        armBonanzaSetUp();
    else
        disarmBonanzaSetUp();

    if (!Module1::BonanzaFlag && StartGame()->isEnabled() && !Bonanza()->value() && !Module1::WildNumberLatch)
        WildNum()->setEnabled(true);
    if (Module1::BonanzaFlag && StartGame()->isEnabled() && WildNum()->value()) {
        WildNum()->setValue(false);
        WildNum()->setEnabled(false);
    }
}

void Window1::Timer6_Action(Timer *)
{
    choosePatternNone(ComboBox1());
}

void Window1::SetupBalls_Open(ComboBox *)
{
    Module1::NoSetupBalls = GameFacts::SetUpMin;
}

void Window1::SetupBalls_TextChanged(ComboBox *)
{
    // The box's leading number: a size read from the preferences file stands
    // as it reads, whatever the list offers.
    Module1::NoSetupBalls = PreferencesFile::leadingNumber(SetupBalls()->text());
    Module1::SetUpNumber = SetupBalls()->text();
    Dummy()->setFocus();
}

void Window1::SetupBalls_Change(ComboBox *)
{
    // The focus has left the box (its text's change sent it to the sink): a
    // screen reader is told the size the operator chose, as in the other
    // drop-downs.
    if (SetupBalls()->choiceByOperator())
        FocusSink::tellChoice(Dummy(), FocusSink::choiceIn(SetupBalls(), SetupBalls()->text()));
}
