#pragma once

#include <QObject>
#include <functional>

// Tells when the program's first frame is on the screen: a widget painted in
// a window that is shown and exposed, and the window's image handed to the
// window system. Work that would compete with the first frame for the
// processor or the dynamic loader (a speech engine starting on its thread)
// waits for it.
class FirstFrame
{
public:
    // Starts watching; the program calls it once, before its first window
    // opens.
    static void watch();

    // Runs `then` on the user-interface thread once the first frame is up, or
    // after `atMostMs` if none comes (a window that opens minimised), and at
    // once when it is up already or nothing watches. Nothing runs once
    // `context` is gone.
    static void whenShown(QObject *context, int atMostMs, std::function<void()> then);
};
