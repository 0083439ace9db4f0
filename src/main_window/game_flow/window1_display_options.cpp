#include "main_window/window1.h"

#include "core/game/module1.h"
#include "platform/check_box.h"
#include "platform/label.h"
#include "platform/rectangle.h"
#include "platform/speech.h"

// The display switches: Billboard with its two-second timer, Next # and Sound.
// The font colour is applied by UpdateFont.

void Window1::MyBillboard_Action(CheckBox *)
{
    Module1::BillboardSelected = MyBillboard()->value() ? QStringLiteral("True") : QStringLiteral("False");
}

void Window1::Timer9_Action(Timer *)
{
    Banner()->setVisible(false);
    Rectangle1()->setVisible(false);
}

void Window1::NNo_Action(CheckBox *)
{
    if (!NNo()->value())
        NextBall()->setText(QString());
}

void Window1::MySound_Action(CheckBox *)
{
    Module1::SoundFlag = MySound()->value();
    // Sound switched on gives a voice that went off another chance.
    if (Module1::SoundFlag)
        Speech::instance().tryAgain();
}
