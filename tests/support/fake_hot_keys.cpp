/*
 * Records each grab and release and keeps the ids now held, so a test sees which keys the program
 * holds.
 */
#include "support/fake_hot_keys.h"

bool FakeHotKeys::grab(int id, int key, Qt::KeyboardModifiers modifiers)
{
    grabs.append({id, key, modifiers});
    if (refuse)
        return false;
    if (!held.contains(id))
        held.append(id);
    return true;
}

void FakeHotKeys::release(int id)
{
    // Only releasing a held id is recorded; releasing one not held changes nothing.
    if (held.removeAll(id) > 0)
        releases.append(id);
}

bool FakeHotKeys::isHeld(int id) const
{
    return held.contains(id);
}
