#pragma once

#include <QString>

// The numbers printed in the centre squares of the cards. A sheet of four
// cards beginning at n carries n, n + 1, n + 2 and n + 3, so the highest
// number a sheet may begin with is the one whose fourth card still fits in a
// signed 32-bit integer; past it the numbering starts again at 1.
class CardNumbers
{
public:
    static constexpr int Last = 2147483644;

    // The number the next sheet begins with, from the stored one: a number
    // below 1 or above Last starts the numbering at 1.
    static int firstOfSheet(int stored);
    // The number after a sheet that began at n (n from firstOfSheet).
    static int afterSheet(int n);
    // A card number as printed: its decimal digits, no grouping, no leading zeros.
    static QString text(int number);
};
