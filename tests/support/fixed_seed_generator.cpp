/*
 * The same seed always gives the same sequence of draws.
 */
#include "support/fixed_seed_generator.h"

FixedSeedGenerator::FixedSeedGenerator(quint32 seed)
    : m_generator(seed)
{
}

void FixedSeedGenerator::reseed(quint32 seed)
{
    m_generator = QRandomGenerator(seed);
}

quint32 FixedSeedGenerator::generate()
{
    return m_generator.generate();
}
