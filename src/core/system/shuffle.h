#pragma once

#include <QList>
#include <QtGlobal>

// The one source of randomness: a Fisher-Yates shuffle whose indexes come
// unbiased from the operating system's generator. The program holds no other
// generator and no seed; tests install a source of their own.
class Shuffle
{
public:
    // Where the shuffle's 32-bit values come from.
    class Source
    {
    public:
        virtual ~Source() = default;
        virtual quint32 generate() = 0;
    };

    static void shuffle(QList<int> &values);

    // A uniformly distributed integer in [0, bound), bound > 0.
    static quint32 below(quint32 bound);

    // Installs a source (tests); nullptr goes back to the operating system's
    // generator.
    static void setSource(Source *source);
};
