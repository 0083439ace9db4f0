#include "main_window/game_flow/hot_key_module.h"

#include "platform/hot_keys.h"
#include "platform/message_boxes.h"

bool HotKeyModule::hold(const Key &key)
{
    return HotKeys::instance().grab(key.id, key.key, key.modifier);
}

void HotKeyModule::release(const Key &key)
{
    HotKeys::instance().release(key.id);
}

void HotKeyModule::SetUp()
{
    // Both are tried, so that a refusal of the first still gives the second
    // back; one notice says it for both.
    const bool callBackKey = hold(StopCallBack);
    const bool zippyKey = hold(StopZippy);
    release(StopCallBack);
    release(StopZippy);
    if (!callBackKey || !zippyKey)
        MessageBoxes::instance().notice(QStringLiteral("The Hotkey could not be registered!"));
}
