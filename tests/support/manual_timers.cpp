#include "support/manual_timers.h"

namespace {
// Counts nothing: the timer fires only through Timer::fire().
class IdleCountdown : public TimerDriver::Countdown
{
public:
    void start(int, bool) override {}
    void stop() override {}
};
} // namespace

std::unique_ptr<TimerDriver::Countdown> ManualTimers::countdown(std::function<void()>)
{
    return std::make_unique<IdleCountdown>();
}
