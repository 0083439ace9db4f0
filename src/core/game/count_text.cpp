/*
 * Inserts a comma every three digits, working from the right end leftwards.
 */
#include "core/game/count_text.h"

QString CountText::grouped(qsizetype count)
{
    QString digits = QString::number(count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}
