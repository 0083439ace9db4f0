#pragma once

// Sees a program's first frame from outside, as the X server tells it: the
// first top-level window that the program maps (known by its _NET_WM_PID),
// and the moment the drawing reported on the screen (the DAMAGE extension on
// the root window, every rectangle as it is drawn) covers that window whole.
// The program needs nothing of its own for it, so the caller and the minimal
// window are seen the same way. Meant for an X server without a window
// manager (xvfb-run); under one, the window is found inside its frame.
#include <QString>
#include <QtGlobal>
#include <cstdint>

struct xcb_connection_t;

class FrameWatch
{
public:
    // Connects to $DISPLAY; error() tells why when it cannot watch.
    FrameWatch();
    ~FrameWatch();
    FrameWatch(const FrameWatch &) = delete;
    FrameWatch &operator=(const FrameWatch &) = delete;

    QString error() const { return m_error; }

    // Drops what the server has reported so far (the previous program's
    // windows going away).
    void forget();

    // Waits until a window of process `pid` is drawn whole; returns the
    // CLOCK_MONOTONIC time at which that was seen, in ns, or -1 if it was not
    // by `deadlineNs` (a CLOCK_MONOTONIC time) or the connection failed.
    qint64 waitForFirstFrame(qint64 pid, qint64 deadlineNs);

    // The CLOCK_MONOTONIC time in ns.
    static qint64 nowNs();

private:
    qint64 pidOf(uint32_t window);
    // `window` or the first window within it, up to `depth` levels down,
    // that belongs to process `pid`; XCB_NONE when there is none.
    uint32_t windowOf(uint32_t window, qint64 pid, int depth);

    xcb_connection_t *m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_pidAtom = 0;
    uint32_t m_damage = 0;
    uint8_t m_damageNotify = 0;
    QString m_error;
};
