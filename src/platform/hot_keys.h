#pragma once

#include <QList>
#include <QObject>
#include <functional>

// Keys the program takes from the system for a while, so that a press
// reaches it whatever window is in front. Production grabs them on the X11
// root window (with the Caps Lock and Num Lock variants); without an X11
// display (Wayland, offscreen) every grab is refused. Tests use FakeHotKeys.
class HotKeys : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Takes key (a letter, Qt::Key_A to Qt::Key_Z) with exactly these
    // modifiers under id; false when it cannot: no X11 display, a key it
    // cannot grab, or another program holding the key. A refused grab holds
    // nothing. Grabbing an id that is held already keeps it and answers true.
    virtual bool grab(int id, int key, Qt::KeyboardModifiers modifiers) = 0;
    // Gives the key of id back to the other programs; nothing when not held.
    virtual void release(int id) = 0;

    // Runs with the id on the user-interface thread when a held key is pressed.
    std::function<void(int id)> Pressed;

    static HotKeys &instance();
    // Installs hot keys (tests); nullptr goes back to the system's.
    static void setInstance(HotKeys *keys);

protected:
    void deliver(int id);
};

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
