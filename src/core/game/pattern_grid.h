#pragma once

#include <QString>
#include <QStringList>

// The 5 by 5 editor grid and the pattern code. Square i (0..24) lies in row
// i / 5 and column i % 5 (B, I, N, G, O); in a code, row r is the five
// characters after the "-" at position 6 r, and only "1" marks a square.
class PatternGrid
{
public:
    static constexpr int Rows = 5;
    static constexpr int Squares = 25;
    // Squares are 40 pixels wide with a 1-pixel gap, 41 pixels apart.
    static constexpr int Pitch = 41;

    // The square under a click at x, y (pixels from the grid's top-left
    // corner): column c takes 41 c < x < 41 c + 41, rows likewise; -1 where x
    // or y is in no column or row.
    static int squareAt(int x, int y);

    // The five row texts of a code: the up to five characters of each row
    // group as the code holds them, fewer (or none) where the code ends early.
    static QStringList rowTexts(const QString &code);
    // Whether a row text marks the square of that column (0..4): only "1" does.
    static bool marks(const QString &rowText, int column);

    // The code of five row texts: "-" before each, joined.
    static QString code(const QStringList &rowTexts);
};
