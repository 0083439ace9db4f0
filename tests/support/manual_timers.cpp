/*
 * Each timer gets a countdown that only adds to the driver's shared starts count. The expiry
 * handler is dropped.
 */
#include "support/manual_timers.h"

namespace {
// Counts nothing: the timer fires only through Timer::fire().
class IdleCountdown : public TimerDriver::Countdown
{
public:
    explicit IdleCountdown(int &starts)
        : m_starts(starts)
    {
    }
    void start(int, bool) override { ++m_starts; }
    void stop() override {}

private:
    // Refers to ManualTimers::starts, so the driver must outlive its countdowns.
    int &m_starts;
};
} // namespace

std::unique_ptr<TimerDriver::Countdown> ManualTimers::countdown(std::function<void()>)
{
    return std::make_unique<IdleCountdown>(starts);
}
