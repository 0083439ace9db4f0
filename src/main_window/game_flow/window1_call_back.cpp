#include "main_window/window1.h"

#include "core/game/call_back_texts.h"
#include "core/game/module1.h"
#include "main_window/game_flow/hot_key_module.h"
#include "platform/check_box.h"
#include "platform/keyboard.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/slider.h"
#include "platform/speech.h"
#include "platform/timer.h"

// Call Back: the numbers not yet called, or with Shift held the numbers
// called, announced again one at a time at the operator's rate, so that
// players can check their cards against the board.

namespace {
void say(const QString &text)
{
    Speech::instance().speak(text, false);
}
} // namespace

void Window1::CallBack_Action(PushButton *)
{
    enable({CallBack(), PauseContinue(), GetNewNumber(), ClearGame()}, false);

    // The rate slider takes the place of the speed slider, fast at the left.
    Slider1()->setVisible(false);
    Slider2()->setVisible(true);
    Slider2()->setEnabled(true);
    Slider2()->setValue(Module1::CalledRate);
    Speed()->setText(QString::number(Slider2()->value()));
    StaticText8()->setText(QStringLiteral("Fast"));
    StaticText9()->setText(QStringLiteral("Slow"));

    // The list comes from the board as it stands now.
    const bool called = Keyboard::instance().shiftHeld();
    Module1::CallBackMode = called ? QStringLiteral("Called") : QStringLiteral("Uncalled");
    Module1::CalledNoArray = Module1::emptyCallBackList();
    int k = 0;
    for (int j = 0; j <= 74; ++j)
        if (isUncalled(j) != called)
            Module1::CalledNoArray[k++] = QString::number(j + 1);
    if (!called)
        Slider1()->setEnabled(false);
    say(CallBackTexts::header(called));

    Module1::NextCalledNo = 0;
    if (k == 0) {
        // Nothing to announce: over as soon as it is said so.
        endCallBack();
        return;
    }
    DelayTimer()->setMode(Timer::Multiple);
    holdHotKey(HotKeyModule::StopCallBack, true);
}

void Window1::DelayTimer_Action(Timer *)
{
    const int index = Module1::NextCalledNo;
    const QString number = Module1::CalledNoArray.value(index);
    DelayTimer()->setPeriod(Module1::CalledRate * 1000);
    if (!number.isEmpty()) {
        const int previous = index > 0 ? Module1::CalledNoArray.at(index - 1).toInt() : 0;
        say(CallBackTexts::announcement(previous, number.toInt()));
        Module1::NextCalledNo = index + 1;
    }
    // It ends with the tick that announces the last number.
    if (Module1::CalledNoArray.value(Module1::NextCalledNo).isEmpty())
        endCallBack();
}

void Window1::endCallBack()
{
    DelayTimer()->setMode(Timer::Off);
    Slider2()->setVisible(false);
    Slider1()->setVisible(true);
    Slider1()->setEnabled(true);
    Speed()->setText(QString::number(Speedy()->value() ? Module1::SpeedyRate : Module1::NormalRate));
    StaticText8()->setText(QStringLiteral("Slow"));
    StaticText9()->setText(QStringLiteral("Fast"));
    enable({PauseContinue(), GetNewNumber(), ClearGame(), CallBack()}, true);
    Module1::CallBackMode = QStringLiteral("None");
    holdHotKey(HotKeyModule::StopCallBack, false);
}

void Window1::Slider2_ValueChanged(Slider *)
{
    const int seconds = Slider2()->value();
    // A running call back takes the new interval from now on (a running
    // timer starts its new period afresh); a stopped one stays stopped.
    DelayTimer()->setPeriod(seconds * 1000);
    Module1::CalledRate = seconds;
    Speed()->setText(QString::number(seconds));
}
