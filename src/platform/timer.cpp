#include "platform/timer.h"

#include "platform/handler.h"

#include <QPointer>

namespace {
bool manual = false;

QList<QPointer<Timer>> &allTimers()
{
    static QList<QPointer<Timer>> timers;
    return timers;
}
} // namespace

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fired);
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
    if (m_timer.isActive())
        m_timer.start(m_period);
}

void Timer::restart()
{
    m_timer.stop();
    if (m_mode == Off || manual)
        return;
    m_timer.setSingleShot(m_mode == Single);
    m_timer.start(m_period);
}

void Timer::fire()
{
    if (m_mode != Off)
        fired();
}

void Timer::fired()
{
    if (m_mode == Single) {
        m_mode = Off;
        m_timer.stop();
    }
    Handler::run(Action, this);
}

void Timer::setManualForTesting(bool on)
{
    if (manual == on)
        return;
    manual = on;
    for (const QPointer<Timer> &timer : allTimers())
        if (timer)
            timer->restart();
}
