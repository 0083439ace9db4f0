#pragma once

#include <QList>
#include <QString>
#include <utility>

// Winning patterns as the main window reads them. A pattern code is "-" and
// then five characters per row, rows top to bottom, columns B I N G O left to
// right; "1" marks a square of the pattern.
namespace WinningPatterns {

inline const QString None = QStringLiteral("(None)");
// A pattern box's text says no pattern is chosen (texts compare without regard to case).
inline bool isNone(const QString &boxText)
{
    return boxText.compare(None, Qt::CaseInsensitive) == 0;
}

// The three patterns offered before the maintained ones, at items 0, 1, 2.
// Item 0 is drawn as no square and item 1 as every square, whatever their codes.
QList<std::pair<QString, QString>> builtIn();
constexpr int NoneIndex = 0;
constexpr int FullCardIndex = 1;

// Whether the square of row 0..4 and column 0..4 belongs to the pattern. Only
// a "1" at that place counts: a shorter code leaves the squares past its end
// free, and nothing is read past the end of a code.
bool squareUsed(const QString &code, int row, int column);

// How many squares of column 0..4 the pattern uses.
int columnCount(const QString &code, int column);

} // namespace WinningPatterns
