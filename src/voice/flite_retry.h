#pragma once

#include <optional>

// The flite engine of Qt 6.4 fails a text whose sound ends exactly on a block
// boundary of its audio stream (about one text in four): it hands the last,
// empty block to the audio device and takes the empty write for an error,
// dropping the whole text. Such a text is handed over again at a rate a hair
// faster or slower, which shifts its length off the boundary; what is said
// stays the same. This is the decision, apart from the engine.
class FliteRetry
{
public:
    // The rates of the second, third, ... hand-over of a dropped text.
    static constexpr double Nudges[] = {0.01, -0.01, 0.02, -0.02};

    // The rate of hand-over number `attempt` (0 for the first).
    static double rate(int attempt);

    // After hand-over number `attempt` of a text failed: the rate to hand it
    // over again at, or nothing when the failure stands. Only a playback
    // failure of a text that began to be spoken is a dropped text.
    static std::optional<double> again(bool playbackFailed, bool spoke, int attempt);
};
