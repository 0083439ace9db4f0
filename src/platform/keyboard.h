#pragma once

// The keyboard's state at this moment. Production asks the window system;
// tests install a keyboard of their own.
class Keyboard
{
public:
    virtual ~Keyboard() = default;
    // Whether a Shift key is held down now.
    virtual bool shiftHeld() const = 0;

    static Keyboard &instance();
    // Installs a keyboard (tests); nullptr goes back to the system's.
    static void setInstance(Keyboard *keyboard);
};
