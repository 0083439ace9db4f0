#pragma once

#include "platform/timer_driver.h"

#include <QObject>
#include <functional>
#include <memory>

// A timer of the form: off, single shot or repeating. Setting the mode to
// single or repeating starts it afresh; a single shot turns itself off when it
// fires. Setting the period does not start a timer (a running one starts its
// period anew). What counts its time is the installed TimerDriver: real time
// in the program.
class Timer : public QObject
{
    Q_OBJECT
public:
    enum Mode { Off = 0, Single = 1, Multiple = 2 };

    explicit Timer(QObject *parent = nullptr);

    std::function<void(Timer *)> Action;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    int period() const { return m_period; }
    void setPeriod(int ms);
    // Whether the timer is on (single or repeating) and so will fire.
    bool isRunning() const { return m_mode != Off; }

    // Fires the timer now, as if its period had run out; nothing when it is off.
    void fire();

    // Installs what counts the timers' time (tests); nullptr goes back to real
    // time. Every timer that is on starts its period afresh on the new driver.
    static void setDriver(TimerDriver *driver);

private:
    void fired();
    void restart();

    std::unique_ptr<TimerDriver::Countdown> m_countdown; // made when the timer first starts
    Mode m_mode = Off;
    int m_period = 1000;
};
