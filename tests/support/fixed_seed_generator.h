#pragma once

#include "core/system/shuffle.h"

#include <QRandomGenerator>

// A source for the shuffle that repeats: a generator started from a seed, so
// a test knows the draw and the cards in advance. Installed with
// Shuffle::setSource().
class FixedSeedGenerator : public Shuffle::Source
{
public:
    explicit FixedSeedGenerator(quint32 seed);

    // Starts the sequence of seed over.
    void reseed(quint32 seed);

    quint32 generate() override;

private:
    QRandomGenerator m_generator;
};
