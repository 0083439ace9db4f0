#pragma once

#include "platform/timer_driver.h"

// Timers that never count by themselves: while this driver is installed
// (Timer::setDriver()), a timer that is on runs its handler only when the
// test fires it, and no test waits for real seconds.
class ManualTimers : public TimerDriver
{
public:
    std::unique_ptr<Countdown> countdown(std::function<void()> expired) override;

    // How many times a timer has been started (or started afresh) in all.
    int starts = 0;
};
