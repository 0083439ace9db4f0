/*
 * Answers whether Shift is held by asking Qt for the live modifier state; instance() passes the
 * static system keyboard to Seam, which may hand back one installed through setInstance.
 */
#include "platform/keyboard.h"

#include "core/system/seam.h"

#include <QGuiApplication>

namespace {
class SystemKeyboard : public Keyboard
{
public:
    bool shiftHeld() const override { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }
};
} // namespace

Keyboard &Keyboard::instance()
{
    static SystemKeyboard system;
    return Seam<Keyboard>::get(system);
}

void Keyboard::setInstance(Keyboard *keyboard)
{
    Seam<Keyboard>::install(keyboard);
}
