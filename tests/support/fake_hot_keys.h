#pragma once

#include "platform/hot_keys.h"

#include <QList>

// Holds what it is asked to and presses keys on request.
class FakeHotKeys : public HotKeys
{
    Q_OBJECT
public:
    using HotKeys::HotKeys;
    bool grab(int id, int key, Qt::KeyboardModifiers modifiers) override;
    void release(int id) override;
    // A press of the key of id, held or not (the handler decides what it does).
    void press(int id) { deliver(id); }

    bool isHeld(int id) const;

    struct Grab
    {
        int id;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    QList<Grab> grabs;   // every grab asked for, refused ones too
    QList<int> releases; // every release of a held key, in order
    QList<int> held;
    bool refuse = false; // refuse every grab, as another program holding the keys would
};
