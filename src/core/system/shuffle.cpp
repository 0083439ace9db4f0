/*
 * Takes 32-bit values from the operating system's generator, or from a source a test installed
 * through the seam, and turns them into unbiased bounded integers that drive an in-place
 * Fisher-Yates shuffle.
 */
#include "core/system/shuffle.h"

#include "core/system/seam.h"

#include <QRandomGenerator>

namespace {
class SystemSource : public Shuffle::Source
{
public:
    quint32 generate() override { return QRandomGenerator::system()->generate(); }
};

quint32 draw32()
{
    static SystemSource system;
    return Seam<Shuffle::Source>::get(system).generate();
}
} // namespace

quint32 Shuffle::below(quint32 bound)
{
    Q_ASSERT(bound > 0);
    // Reject the top sliver of the 32-bit range that would favour small values.
    const quint64 range = quint64(1) << 32;
    // Example: bound 3 leaves range % 3 = 1, so limit is 2^32 − 1 and only the single top value is
    // drawn again.
    const quint64 limit = range - (range % bound);
    quint64 value;
    do {
        value = draw32();
    } while (value >= limit);
    return quint32(value % bound);
}

void Shuffle::shuffle(QList<int> &values)
{
    for (qsizetype i = values.size() - 1; i > 0; --i) {
        const qsizetype j = qsizetype(below(quint32(i + 1)));
        values.swapItemsAt(i, j);
    }
}

void Shuffle::setSource(Source *source)
{
    Seam<Shuffle::Source>::install(source);
}
