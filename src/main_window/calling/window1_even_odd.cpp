#include "main_window/window1.h"

#include "core/game/module1.h"
#include "platform/check_box.h"
#include "platform/label.h"
#include "platform/message_boxes.h"
#include "platform/push_button.h"

// Even and odd games: the decks of one parity, chosen between games.

namespace {
const QString EvenWildNotice = QStringLiteral(
    "Since the Wild Number is an even number, that Wild Number will be displayed but not allowed in a Winning "
    "Pattern for this type game.");
const QString OddWildNotice = QStringLiteral(
    "Since the Wild Number is an odd number, that Wild Number will be displayed but not allowed in a Winning "
    "Pattern for this type game.");
} // namespace

void Window1::EvenNumbers_Action(CheckBox *)
{
    parityBoxChanged(EvenNumbers(), OddNumbers(), Deck::Parity::EvenNumbers);
}

void Window1::OddNumbers_Action(CheckBox *)
{
    parityBoxChanged(OddNumbers(), EvenNumbers(), Deck::Parity::OddNumbers);
}

void Window1::parityBoxChanged(CheckBox *own, CheckBox *other, Deck::Parity ownGame)
{
    // Between games, with neither box checked, the next game is a standard one.
    if (!EvenNumbers()->value() && !OddNumbers()->value() && StartGame()->isEnabled()) {
        initAll();
        choosePatternsNone();
        showWildNumber();
        return;
    }
    if (own->value())
        other->setValue(false);
    if (own->value() && StartGame()->isEnabled())
        buildParityDeck(ownGame, false);
    showWildNumber();
    choosePatternsNone();
}

void Window1::ruleOutParityGames()
{
    EvenNumbers()->setValue(false);
    EvenNumbers()->setEnabled(false);
    OddNumbers()->setValue(false);
    OddNumbers()->setEnabled(false);
}

// No handler calls these two; the parity boxes build their decks themselves.
// The deck of the odd game (the even board indexes)...
void Window1::InitEven()
{
    buildParityDeck(Deck::Parity::OddNumbers, false);
}

// ...and of the even game (the odd board indexes).
void Window1::InitOdd()
{
    buildParityDeck(Deck::Parity::EvenNumbers, false);
}

void Window1::buildParityDeck(Deck::Parity parity, bool quietly)
{
    FillBoard();
    const Deck::ParityDeck deck = Deck::parityGame(parity, Module1::WildNumber);
    if (deck.wildOfOtherParity && !quietly)
        MessageBoxes::instance().notice(parity == Deck::Parity::OddNumbers ? EvenWildNotice : OddWildNotice);
    if (deck.wildCounted)
        showWildNumber();
    Module1::NumberSet = deck.entries;

    showReadyForNextGame();
    if (!quietly)
        choosePatternsNone();

    Module1::Balls = deck.wildCounted ? 1 : 0;
    NoBalls()->setText(QString::number(Module1::Balls));
    Module1::Plays = int(deck.entries.size());
}

void Window1::rebuildCheckedParityDeck()
{
    if (EvenNumbers()->value())
        buildParityDeck(Deck::Parity::EvenNumbers, true);
    else if (OddNumbers()->value())
        buildParityDeck(Deck::Parity::OddNumbers, true);
}
