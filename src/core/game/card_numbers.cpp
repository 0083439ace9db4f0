#include "core/game/card_numbers.h"

int CardNumbers::firstOfSheet(int stored)
{
    return (stored < 1 || stored > Last) ? 1 : stored;
}

int CardNumbers::afterSheet(int n)
{
    n = firstOfSheet(n);
    // Compared before adding, so the sum never leaves the 32-bit range.
    return n > Last - 4 ? 1 : n + 4;
}

QString CardNumbers::text(int number)
{
    return QString::number(number);
}
