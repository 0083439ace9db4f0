#pragma once

#include <QString>

// How the pattern window writes its counts.
class CountText
{
public:
    // Decimal digits with a comma between groups of three, counted from the
    // right, whatever the locale: 1234 is "1,234"; 0 is "0".
    static QString grouped(qsizetype count);
};
