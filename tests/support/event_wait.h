#pragma once

// The outer limit of a test's wait for an event (a signal, a window shown, a
// process ended). The events come within milliseconds on an idle machine; the
// limit lies far beyond what they take on one busy with other work or under
// the sanitizers, so that only a fault reaches it. Tests wait on the event
// itself and never check how long it took.
inline constexpr int EventWaitLimitMs = 60000;
