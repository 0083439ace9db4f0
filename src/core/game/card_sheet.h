#pragma once

#include <array>

// The numbers of one sheet of four cards, drawn from the program's one
// shuffle. Cards are numbered 0 top-left, 1 top-right, 2 bottom-left and
// 3 bottom-right; columns 0..4 are B, I, N, G, O; rows 0..4 top to bottom.
// Each column of each card takes the first five entries of its fifteen
// numbers after a fresh shuffle, so no number repeats within a card. The
// centre square (column N, row 2) holds FREE: its entry is 0.
class CardSheet
{
public:
    static constexpr int Cards = 4;
    static constexpr int Size = 5;
    static constexpr int CentreColumn = 2;
    static constexpr int CentreRow = 2;

    // Lowest number of a column: 1 for B, 16 for I, 31 for N, 46 for G, 61 for O.
    static constexpr int lowest(int column) { return 1 + 15 * column; }

    // The order in which the cards of each column draw on the shuffle, and
    // are printed: I takes the bottom-left card before the top-right one.
    static constexpr int CardOrder[Size][Cards] = {
        {0, 1, 2, 3}, // B
        {0, 2, 1, 3}, // I
        {0, 1, 2, 3}, // N
        {0, 1, 2, 3}, // G
        {0, 1, 2, 3}, // O
    };

    // Draws a new sheet: twenty shuffles, column by column, the cards of each
    // column in CardOrder.
    static CardSheet draw();

    int number(int card, int column, int row) const { return m_numbers[card][column][row]; }

private:
    std::array<std::array<std::array<int, Size>, Size>, Cards> m_numbers{};
};
