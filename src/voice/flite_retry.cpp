/*
 * Turns a hand-over number into its rate, and decides whether a dropped text is handed over again,
 * both from Nudges.
 */
#include "voice/flite_retry.h"

#include <iterator>

double FliteRetry::rate(int attempt)
{
    // Attempt 0, and any attempt past the table, gives rate 0; attempt 1 gives Nudges[0], 0.01.
    if (attempt <= 0 || attempt > int(std::size(Nudges)))
        return 0.0;
    return Nudges[attempt - 1];
}

std::optional<double> FliteRetry::again(bool playbackFailed, bool spoke, int attempt)
{
    // Attempt 0 failing gives Nudges[0]; attempt 4 is past the four nudges, so nothing.
    if (!playbackFailed || !spoke || attempt < 0 || attempt >= int(std::size(Nudges)))
        return std::nullopt;
    return Nudges[attempt];
}
