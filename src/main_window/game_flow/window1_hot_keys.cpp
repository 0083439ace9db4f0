#include "main_window/window1.h"

#include "core/game/module1.h"
#include "main_window/game_flow/hot_key_module.h"
#include "platform/application_shortcut.h"
#include "platform/hot_keys.h"
#include "platform/label.h"
#include "platform/slider.h"
#include "platform/speech.h"
#include "platform/timer.h"

#include <QPointer>

// The two hot keys: Ctrl+S stops a call back and Ctrl+Z a Zippy run, also
// from another program's window where the system lets the program take the
// keys (X11), and from any window of the program everywhere.

void Window1::bindHotKeys()
{
    HotKeys::instance().Pressed = [window = QPointer<Window1>(this)](int id) {
        if (window)
            window->Event_HotKeyPressed(id);
    };
    const auto shortcut = [this](const HotKeyModule::Key &key) {
        auto *s = new ApplicationShortcut(QKeySequence(key.modifier | key.key), this);
        s->setObjectName(QStringLiteral("HotKey%1").arg(key.id));
        s->Action = [this, id = key.id](ApplicationShortcut *) { Event_HotKeyPressed(id); };
        return s;
    };
    m_stopCallBackShortcut = shortcut(HotKeyModule::StopCallBack);
    m_stopZippyShortcut = shortcut(HotKeyModule::StopZippy);
}

void Window1::holdHotKey(const HotKeyModule::Key &key, bool hold)
{
    ApplicationShortcut *shortcut =
        key.id == HotKeyModule::StopCallBack.id ? m_stopCallBackShortcut : m_stopZippyShortcut;
    shortcut->setEnabled(hold);
    // A key the system will not give is not reported again after start-up:
    // the shortcut still serves while the program is in front.
    if (hold)
        HotKeyModule::hold(key);
    else
        HotKeyModule::release(key);
}

void Window1::Event_HotKeyPressed(int id)
{
    if (id == HotKeyModule::StopCallBack.id) {
        if (!DelayTimer()->isRunning())
            return;
        endCallBack();
        Speech::instance().speak(QStringLiteral("Callback of numbers was stopped!"), true);
        // The calling rate is taken back from the speed slider, as its own
        // change would set it.
        Slider1_ValueChanged(Slider1());
    } else if (id == HotKeyModule::StopZippy.id) {
        if (!Module1::ZippyGame)
            return;
        Module1::StopZippy = true;
        NextBall()->setText(QString());
    }
}
