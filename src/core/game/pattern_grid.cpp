#include "core/game/pattern_grid.h"

namespace {
// The column (or row) of a coordinate along one side, -1 on a gap or outside.
int lineAt(int v)
{
    if (v <= 0 || v % PatternGrid::Pitch == 0)
        return -1;
    const int line = v / PatternGrid::Pitch;
    return line < PatternGrid::Rows ? line : -1;
}

// Index (from 0) of the first character of row r in a code.
qsizetype rowStart(int row)
{
    return 6 * qsizetype(row) + 1;
}
} // namespace

int PatternGrid::squareAt(int x, int y)
{
    const int column = lineAt(x);
    const int row = lineAt(y);
    return (column < 0 || row < 0) ? -1 : row * Rows + column;
}

QStringList PatternGrid::rowTexts(const QString &code)
{
    QStringList rows;
    for (int r = 0; r < Rows; ++r)
        rows.append(code.mid(rowStart(r), Rows));
    return rows;
}

bool PatternGrid::marks(const QString &rowText, int column)
{
    return column >= 0 && column < rowText.size() && rowText.at(column) == QLatin1Char('1');
}

QString PatternGrid::code(const QStringList &rowTexts)
{
    QString out;
    for (const QString &row : rowTexts)
        out += QLatin1Char('-') + row;
    return out;
}
