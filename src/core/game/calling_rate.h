#pragma once

// The period of the calling timer for a speed-slider value v (0 slowest,
// 100 fastest).
namespace CallingRate {

constexpr int normalPeriod(int v)
{
    return 15000 - 100 * v;
}

constexpr int speedyPeriod(int v)
{
    return 8000 - 50 * v;
}

inline int period(int v, bool speedy)
{
    return speedy ? speedyPeriod(v) : normalPeriod(v);
}

// The Bonanza set-up calls one number a second and shows this in place of a speed.
constexpr int BonanzaPeriod = 1000;
inline const char *const BonanzaSpeedText = "150";

} // namespace CallingRate
