/*
 * Maps a board index to its column and letter, and builds the three texts of one call from them.
 */
#include "core/game/call_texts.h"

#include <algorithm>

int CallTexts::columnOf(int boardIndex)
{
    // Indexes past 74 stay in O and negative ones in B, so letterOf never reads outside "BINGO".
    return std::clamp(boardIndex / 15, 0, 4);
}

QString CallTexts::letterOf(int boardIndex)
{
    return QString(QLatin1Char("BINGO"[columnOf(boardIndex)]));
}

CallTexts CallTexts::of(int boardIndex)
{
    const QString letter = letterOf(boardIndex);
    const int number = boardIndex + 1;
    const QString digits = QString::number(number);
    // The digits are spoken apart: "5,2" for 52, ",7" for 7 (nothing before the comma).
    const QString spokenDigits = number < 10 ? QStringLiteral(",") + digits
                                             : digits.left(digits.size() - 1) + QLatin1Char(',') + digits.right(1);
    CallTexts t;
    t.display = letter + QLatin1Char(' ') + digits;
    t.speedy = letter + QLatin1Char('-') + digits;
    // Index 6 gives display "B 7", speedy "B-7" and speech "B-7. B,7".
    t.speech = t.speedy + QStringLiteral(". ") + letter + spokenDigits;
    return t;
}
