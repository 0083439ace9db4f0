/*
 * Supplies the real-time TimerDriver: each countdown it makes wraps a QTimer whose timeout calls
 * the given callback, and system() hands out one driver shared by all, made on first use.
 */
#include "platform/timer_driver.h"

#include <QTimer>

namespace {
class QTimerCountdown : public TimerDriver::Countdown
{
public:
    explicit QTimerCountdown(std::function<void()> expired)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        // The timer is the connection's context, so the callback goes with the countdown.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [run = std::move(expired)] { run(); });
    }

    void start(int ms, bool singleShot) override
    {
        m_timer.setSingleShot(singleShot);
        m_timer.start(ms);
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

class SystemTimerDriver : public TimerDriver
{
public:
    std::unique_ptr<Countdown> countdown(std::function<void()> expired) override
    {
        return std::make_unique<QTimerCountdown>(std::move(expired));
    }
};
} // namespace

TimerDriver &TimerDriver::system()
{
    static SystemTimerDriver system;
    return system;
}
