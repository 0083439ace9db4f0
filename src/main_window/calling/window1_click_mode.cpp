/*
 * Runs click mode, where the operator calls a number by clicking its cell on the board. The check
 * box swaps the controls. Hovering shows a cell's number in place of the bullet. A mouse-up on an
 * uncalled cell stores its index in Module1::ClickNo and hands it to GetNumber1, which shows,
 * announces and uses up that call, and then the count is raised. GetNumber1 sets
 * Module1::ClickFlag and starts ClickTimer once; until that tick clears the flag, further clicks
 * are dropped.
 */
#include "main_window/window1.h"

#include "core/game/call_texts.h"
#include "core/game/module1.h"
#include "platform/canvas.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/control_style.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/timer.h"

// Click mode: the numbers come from a blower or a rack, and the operator
// calls each one by clicking its cell on the flash board.

void Window1::ClickMode_Action(CheckBox *)
{
    // Speedy cannot stay checked once click mode is on, so it is unchecked and both pattern boxes
    // are reset.
    if (ClickMode()->value() && Speedy()->value()) {
        choosePatternsNone();
        Speedy()->setValue(false);
    }
    const bool on = ClickMode()->value();
    if (on) {
        clearSpots();
        NNo()->setValue(false);
    }
    setClickModeControls(on);
    StartGame()->setVisible(!on);
    if (on)
        ClearGame()->setEnabled(true);
    Speedy()->setEnabled(!on);
    if (Module1::WildNumberLatch)
        WildNum()->setEnabled(false);
    choosePatternsNone();
    UpdateFont();
}

void Window1::Canvas1_MouseEnter(Canvas *sender)
{
    const int i = ControlStyle::index(sender);
    if (Module1::ZippyGame || !ClickMode()->value() || skipped(i))
        return;
    // Only a cell still showing the bullet is changed: index 0 shows "1", index 74 shows "75".
    if (Label *cell = Digit(i); cell && cell->text() == UncalledBullet)
        cell->setText(QString::number(i + 1));
}

void Window1::Canvas1_MouseExit(Canvas *sender)
{
    Label *cell = Digit(ControlStyle::index(sender));
    // A bold cell keeps its number when the mouse leaves; any other cell gets its bullet back.
    if (cell && ClickMode()->value() && !ControlStyle::bold(cell) && cell->text() != UncalledBullet)
        cell->setText(UncalledBullet);
}

bool Window1::Canvas1_MouseDown(Canvas *sender, int, int)
{
    const int i = ControlStyle::index(sender);
    // False during a Zippy run, or for a skipped cell while click mode is on; true in every other
    // case.
    return !((ClickMode()->value() && skipped(i)) || Module1::ZippyGame);
}

void Window1::Canvas1_MouseUp(Canvas *sender, int, int)
{
    const int i = ControlStyle::index(sender);
    // Clicks are dropped during the cool-down, when Module1::ModeIsClick is false, and for an
    // index that has no label.
    if (Module1::ClickFlag || !Module1::ModeIsClick || !Digit(i))
        return;
    if (!isUncalled(i))
        return;
    // Stored before the reminder because GetNumber1 takes the clicked cell from ClickNo, not from
    // an argument.
    Module1::ClickNo = i;
    if (!remindBeforeCall())
        return;
    Speedy()->setEnabled(false);

    // The count rises only after the number is shown, and never past 75; reaching 75 ends manual
    // calling.
    if (Module1::Balls < 75) {
        GetNumber1();
        countCall();
    }
    if (NoBalls()->text() == QLatin1String("75")) {
        endManualCalling();
    } else {
        ClearGame()->setVisible(true);
        ClearGame()->setEnabled(true);
    }
    Module1::FirstRun = false;
    CallBack()->setEnabled(true);
}

void Window1::ClickTimer_Action(Timer *)
{
    Module1::ClickFlag = false;
}

void Window1::GetNumber1()
{
    const int i = Module1::ClickNo;
    const int n = i + 1;
    // The flag stays set until ClickTimer's single tick clears it, so a second click before then
    // is ignored by Canvas1_MouseUp.
    Module1::ClickFlag = true;
    ClickTimer()->setMode(Timer::Single);
    ClickMode()->setEnabled(false);
    NextBall()->setText(QString());
    NNo()->setValue(false);
    StartGame()->setEnabled(false);

    const CallTexts texts = CallTexts::of(i);
    chooseWildNumber(i);
    Module1::MyNumber = n;
    ThisCall()->setText(texts.display);

    // Both billboard calls can run for one click; the second one adds the frame whenever Clear
    // Game is enabled.
    if (StartGame()->text() != QLatin1String("Setup") && MyBillboard()->value())
        showBillboard(texts.display, false);
    if (ClearGame()->isEnabled() && MyBillboard()->value())
        showBillboard(texts.display, true);

    showCalled(i);
    announce(texts);
    Module1::MyNumber = n;
    --Module1::Plays;
}
