#pragma once

// For the start-up benchmark: when TARVELL_STARTUP_PROBE is set, the first
// frame that any window paints and hands to the window system is reported on
// standard error as "first-frame-ns <CLOCK_MONOTONIC nanoseconds> cpu-ns
// <process CPU nanoseconds>", once the window system has taken it (on X11,
// after a round trip to the server). Nothing happens otherwise.
class StartupProbe
{
public:
    static void installIfAsked();
};
