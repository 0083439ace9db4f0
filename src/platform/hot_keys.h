#pragma once

#include <QObject>

// Keys registered with the system that reach the program while another
// window is in front. Production grabs them on the X11 root window; tests use
// FakeHotKeys, which presses them on request.
class HotKeys : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Registers key (a Qt::Key) with modifiers under id; false when refused.
    virtual bool registerKey(int id, int key, Qt::KeyboardModifiers modifiers) = 0;

    static HotKeys &instance();
    static void setInstance(HotKeys *keys);

signals:
    void pressed(int id);
};

class FakeHotKeys : public HotKeys
{
    Q_OBJECT
public:
    using HotKeys::HotKeys;
    bool registerKey(int id, int key, Qt::KeyboardModifiers modifiers) override;
    void press(int id) { emit pressed(id); }

    struct Registration
    {
        int id;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    QList<Registration> registered;
    bool refuse = false;
};
