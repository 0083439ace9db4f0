#pragma once

#include "platform/keyboard.h"

// A keyboard whose Shift key is held while `shift` says so.
class FakeKeyboard : public Keyboard
{
public:
    bool shiftHeld() const override { return shift; }
    bool shift = false;
};
