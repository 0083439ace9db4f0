#include "platform/hot_keys.h"

#include "platform/seam.h"

HotKeys &HotKeys::instance()
{
    // Until the system grab is built, keys are registered with a fake that no
    // key reaches.
    static FakeHotKeys *none = new FakeHotKeys;
    return Seam<HotKeys>::get(*none);
}

void HotKeys::setInstance(HotKeys *keys)
{
    Seam<HotKeys>::install(keys);
}

bool FakeHotKeys::registerKey(int id, int key, Qt::KeyboardModifiers modifiers)
{
    if (refuse)
        return false;
    registered.append({id, key, modifiers});
    return true;
}
