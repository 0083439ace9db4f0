/*
 * Keeps a list of every live Timer so that a new TimerDriver can be put under all of them at once.
 * Each timer gets its Countdown from the installed driver when it first starts, and the
 * countdown's callback runs the timer's Action through Handler.
 */
#include "platform/timer.h"

#include "core/system/seam.h"
#include "platform/handler.h"

#include <QPointer>

namespace {
QList<QPointer<Timer>> &allTimers()
{
    static QList<QPointer<Timer>> timers;
    return timers;
}

TimerDriver &driver()
{
    return Seam<TimerDriver>::get(TimerDriver::system());
}
} // namespace

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    // Drops entries of timers already destroyed (null QPointers) before adding this one, so the
    // list does not keep growing with dead timers.
    allTimers().removeAll(QPointer<Timer>());
    allTimers().append(this);
}

void Timer::setMode(Mode mode)
{
    m_mode = mode;
    restart();
}

void Timer::setPeriod(int ms)
{
    m_period = ms;
    if (m_mode != Off)
        restart();
}

void Timer::restart()
{
    if (m_countdown)
        m_countdown->stop();
    if (m_mode == Off)
        return;
    // Made only on the first start, and made again after setDriver has reset it.
    if (!m_countdown)
        m_countdown = driver().countdown([this] { fired(); });
    m_countdown->start(m_period, m_mode == Single);
}

void Timer::fire()
{
    if (m_mode != Off)
        fired();
}

void Timer::fired()
{
    // The shot is stopped before Action runs, so an Action that sets the timer going again is not
    // cancelled afterwards.
    if (m_mode == Single) {
        m_mode = Off;
        if (m_countdown)
            m_countdown->stop();
    }
    Handler::run(Action, this);
}

void Timer::setDriver(TimerDriver *newDriver)
{
    Seam<TimerDriver>::install(newDriver);
    for (const QPointer<Timer> &timer : allTimers()) {
        if (timer) {
            // Resetting first makes restart ask the new driver for a countdown; a timer that is
            // off gets none until it next starts.
            timer->m_countdown.reset();
            timer->restart();
        }
    }
}
