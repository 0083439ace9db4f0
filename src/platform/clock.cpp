/*
 * Clock::instance() returns the clock given to setInstance(), or, while there is none, a static
 * system clock that counts milliseconds from the first call.
 */
#include "platform/clock.h"

#include <QElapsedTimer>

namespace {
class SystemClock : public Clock
{
public:
    SystemClock() { m_timer.start(); }
    qint64 msecs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

Clock *installed = nullptr;
} // namespace

Clock &Clock::instance()
{
    static SystemClock system;
    return installed ? *installed : system;
}

void Clock::setInstance(Clock *clock)
{
    installed = clock;
}
