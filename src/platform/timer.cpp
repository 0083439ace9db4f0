#include "platform/timer.h"

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fired);
}

void Timer::setMode(Mode mode)
{
    m_mode = mode;
    m_timer.stop();
    if (mode == Off)
        return;
    m_timer.setSingleShot(mode == Single);
    m_timer.start(m_period);
}

void Timer::setPeriod(int ms)
{
    m_period = ms;
    if (m_timer.isActive())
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
    if (Action)
        Action(this);
}
