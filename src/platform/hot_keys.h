#pragma once

#include <QObject>
#include <functional>

// Keys the program takes from the system for a while, so that a press
// reaches it whatever window is in front. Production grabs them on the X11
// root window (with the Caps Lock and Num Lock variants); without an X11
// display (Wayland, offscreen) every grab is refused. Tests install keys
// they press themselves.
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
