#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// A timer of the form: off, single shot or repeating. Setting the mode to
// single or repeating starts it afresh; a single shot turns itself off when it
// fires. Setting the period does not start a timer (a running one starts its
// period anew).
//
// In manual mode (tests) no timer runs by itself: a timer that is not off
// runs its handler only when fire() is called.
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

    // Test hook: from now on no timer counts real time (or every timer does
    // again); timers already started stop or start counting accordingly.
    static void setManualForTesting(bool manual);

private:
    void fired();
    void restart();

    QTimer m_timer;
    Mode m_mode = Off;
    int m_period = 1000;
};
