#pragma once

#include <QList>

// The decks of board indexes (number minus 1) that a game draws from the end.
// Every deck is shuffled by the one shuffle of the platform layer.
namespace Deck {

// Every board index 0..74 once, the wild number's left out when there is one
// (wildNumber 1..75; 0 for none).
QList<int> standard(int wildNumber);

// The two games of one parity.
enum class Parity {
    OddNumbers,  // 1, 3, .., 75: the even board indexes; ends when 38 are called
    EvenNumbers, // 2, 4, .., 74: the odd board indexes; ends when 37 are called
};

struct ParityDeck
{
    QList<int> entries;
    // The wild number has the game's parity: it is left out of the deck and
    // counts as one number called when the game starts.
    bool wildCounted = false;
    // There is a wild number of the other parity: shown on the board, never
    // drawn, counting for nothing.
    bool wildOfOtherParity = false;
};

ParityDeck parityGame(Parity parity, int wildNumber);

// How many numbers a game calls in all, a counted wild number included.
constexpr int FullGameLength = 75;
int gameLength(Parity parity);

} // namespace Deck
