/*
 * Supplies the program-wide clock: a SystemClock whose timer starts on first use is returned,
 * unless a test installed another through the shared seam.
 */
#include "core/system/clock.h"

#include "core/system/seam.h"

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

} // namespace

Clock &Clock::instance()
{
    static SystemClock system;
    return Seam<Clock>::get(system);
}

void Clock::setInstance(Clock *clock)
{
    Seam<Clock>::install(clock);
}
