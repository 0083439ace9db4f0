/*
 * Builds the shuffled decks of board indexes that a game draws from: the full deck without the
 * wild number, or one parity's half.
 */
#include "core/game/deck.h"

#include "core/system/shuffle.h"

namespace Deck {

QList<int> standard(int wildNumber)
{
    QList<int> deck;
    deck.reserve(75);
    for (int index = 0; index < 75; ++index)
        if (index != wildNumber - 1)
            deck.append(index);
    Shuffle::shuffle(deck);
    return deck;
}

ParityDeck parityGame(Parity parity, int wildNumber)
{
    const int firstIndex = parity == Parity::OddNumbers ? 0 : 1;
    const bool hasWild = wildNumber >= 1 && wildNumber <= 75;
    // The wild's index must match the deck's parity: wild 7 has index 6, which is even, so it
    // belongs to the odd-numbers game.
    const bool wildInGame = hasWild && (wildNumber - 1) % 2 == firstIndex;
    ParityDeck d;
    d.wildCounted = wildInGame;
    d.wildOfOtherParity = hasWild && !wildInGame;
    for (int index = firstIndex; index < 75; index += 2)
        if (!(wildInGame && index == wildNumber - 1))
            d.entries.append(index);
    Shuffle::shuffle(d.entries);
    return d;
}

int gameLength(Parity parity)
{
    return parity == Parity::OddNumbers ? 38 : 37;
}

} // namespace Deck
