#pragma once

#include <QtGlobal>

// The system tick counter (sixtieths of a second since start-up). Production
// reads a QElapsedTimer; tests install a clock they move by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 msecs() const = 0;
    virtual qint64 ticks() const { return msecs() * 60 / 1000; }

    static Clock &instance();
    // Installs a clock (tests); nullptr goes back to the system clock.
    static void setInstance(Clock *clock);
};
