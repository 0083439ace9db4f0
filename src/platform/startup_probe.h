#pragma once

// For the start-up benchmark: when TARVELL_STARTUP_PROBE is set, the first
// frame painted by any window is reported on standard error as
// "first-frame-ns <CLOCK_MONOTONIC nanoseconds>". Nothing happens otherwise.
class StartupProbe
{
public:
    static void installIfAsked();
};
