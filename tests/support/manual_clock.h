#pragma once

#include "core/system/clock.h"

// A clock that moves only when told to.
class ManualClock : public Clock
{
public:
    qint64 msecs() const override { return m_ticks * 1000 / 60; }
    qint64 ticks() const override { return m_ticks; }
    void advanceTicks(qint64 ticks) { m_ticks += ticks; }

private:
    qint64 m_ticks = 0;
};
