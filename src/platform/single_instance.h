#pragma once

#include <QPointer>

// The one window of a class: created, with its Open events, on the first
// reference; a fresh one after the window has been closed.
template <class W>
class SingleInstance
{
public:
    static W *get()
    {
        if (!s_window || s_window->isClosed()) {
            W *window = new W();
            s_window = window;
            window->openWindow();
        }
        return s_window.data();
    }

    // The window when one is open, else nullptr; never creates one.
    static W *existing() { return (s_window && !s_window->isClosed()) ? s_window.data() : nullptr; }

private:
    static inline QPointer<W> s_window;
};
