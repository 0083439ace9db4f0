/*
 * Reads pattern codes square by square; a column count is five square lookups, each checked
 * against the code's length.
 */
#include "core/game/winning_patterns.h"

namespace WinningPatterns {

QList<std::pair<QString, QString>> builtIn()
{
    return {
        {None, QStringLiteral("-00000-00000-00000-00000-00000")},
        {QStringLiteral("Full Card"), QStringLiteral("-11111-11111-11111-11111-11111")},
        {QStringLiteral("Regular Bingo"), QStringLiteral("-00001-00010-00100-01000-10000")},
    };
}

bool squareUsed(const QString &code, int row, int column)
{
    if (row < 0 || row > 4 || column < 0 || column > 4)
        return false;
    // Row r starts after its dash at 6 r: row 1, column 2 reads position 9.
    const qsizetype at = 6 * row + column + 1;
    return at < code.size() && code.at(at) == QLatin1Char('1');
}

int columnCount(const QString &code, int column)
{
    int count = 0;
    for (int row = 0; row < 5; ++row)
        count += squareUsed(code, row, column) ? 1 : 0;
    return count;
}

} // namespace WinningPatterns
