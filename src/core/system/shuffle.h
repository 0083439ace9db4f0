#pragma once

#include <QList>
#include <QtGlobal>

// The one source of randomness: a Fisher-Yates shuffle whose indexes come
// unbiased from the operating system's generator. Tests may fix a seed; the
// program itself never does.
class Shuffle
{
public:
    static void shuffle(QList<int> &values);

    // A uniformly distributed integer in [0, bound), bound > 0.
    static quint32 below(quint32 bound);

    // Test hook: from now on draw from a generator seeded with `seed`.
    static void setSeedForTesting(quint32 seed);
    // Test hook: back to the operating system's generator.
    static void useSystemGenerator();
};
