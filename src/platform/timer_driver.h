#pragma once

#include <functional>
#include <memory>

// What makes the form's timers count. The program's driver counts real time
// with a QTimer; a test installs one of its own through Timer::setDriver().
class TimerDriver
{
public:
    // One timer's count.
    class Countdown
    {
    public:
        virtual ~Countdown() = default;
        // Counts ms afresh, then calls back once (singleShot) or every ms
        // until stopped.
        virtual void start(int ms, bool singleShot) = 0;
        virtual void stop() = 0;
    };

    virtual ~TimerDriver() = default;
    // A countdown, stopped, that calls expired when its time has run out.
    virtual std::unique_ptr<Countdown> countdown(std::function<void()> expired) = 0;

    // The driver that counts real time.
    static TimerDriver &system();
};
