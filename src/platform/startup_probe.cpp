#include "platform/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef TARVELL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {
long long clockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Waits until the window system has handled every request sent so far: on
// X11, the image the backing store has just put on the window.
void waitForWindowSystem()
{
#ifdef TARVELL_HAVE_XCB
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t *connection = x11->connection())
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

// A window paints into its backing store and flushes it to the screen while
// it handles an expose or an update request. The filter delivers those events
// itself, so that it sees the end of that work, and reports the first one in
// which a widget was painted.
class FirstFrameFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_delivering) {
            if (event->type() == QEvent::Paint && watched->isWidgetType())
                m_painted = true;
            return false;
        }
        if ((event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) || !watched->isWindowType()
            || !static_cast<QWindow *>(watched)->isExposed())
            return false;
        m_delivering = true;
        m_painted = false;
        watched->event(event);
        m_delivering = false;
        if (m_painted) {
            waitForWindowSystem();
            const long long shown = clockNs(CLOCK_MONOTONIC);
            std::fprintf(stderr, "first-frame-ns %lld cpu-ns %lld\n", shown, clockNs(CLOCK_PROCESS_CPUTIME_ID));
            std::fflush(stderr);
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return true;
    }

private:
    bool m_delivering = false;
    bool m_painted = false;
};
} // namespace

void StartupProbe::installIfAsked()
{
    if (qEnvironmentVariableIsSet("TARVELL_STARTUP_PROBE"))
        QCoreApplication::instance()->installEventFilter(new FirstFrameFilter(QCoreApplication::instance()));
}
