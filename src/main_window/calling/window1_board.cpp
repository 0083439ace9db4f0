/*
 * Keeps Window1's 75-cell flash board and standard deck in step with Module1's shared game state.
 * A called cell shows its number in bold, in Module1::C's colour; an uncalled cell shows a grey
 * bullet, and that grey is what isUncalled checks. Initialize and initAll reset the board, the
 * deck and the buttons before a game. initAll also marks the wild number and counts it whether or
 * not Wild No is checked.
 */
#include "main_window/window1.h"

#include "core/game/module1.h"
#include "platform/check_box.h"
#include "platform/control_style.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/push_button.h"

// The flash board's cells and the standard deck: the board reset before every
// game and the window's ready state.

namespace {
const QColor UncalledGrey(100, 100, 100);

// Each setter of the kit leaves an unchanged value alone, so a cell that
// already shows this costs nothing.
void setCell(Label *cell, const QString &text, const QColor &color, bool bold)
{
    cell->setText(text);
    cell->setTextColor(color);
    ControlStyle::setBold(cell, bold);
}
} // namespace

const QString Window1::UncalledBullet = QStringLiteral("\u2022");

void Window1::showCalled(int boardIndex)
{
    // When Digit gives no cell for the index, nothing changes; the cell shows the index plus one,
    // so index 0 shows 1.
    if (Label *cell = Digit(boardIndex))
        setCell(cell, QString::number(boardIndex + 1), QColor::fromRgb(Module1::C), true);
}

void Window1::showUncalled(int boardIndex)
{
    if (Label *cell = Digit(boardIndex))
        setCell(cell, UncalledBullet, UncalledGrey, false);
}

bool Window1::isUncalled(int boardIndex) const
{
    const Label *cell = Digit(boardIndex);
    // A cell counts as uncalled by its grey text alone; a missing cell is never uncalled.
    return cell && cell->textColor() == UncalledGrey;
}

void Window1::showWildNumber()
{
    // A wild number of 0 means there is none; wild number 7 marks board index 6.
    if (Module1::WildNumber > 0)
        showCalled(Module1::WildNumber - 1);
}

void Window1::FillBoard()
{
    // The shared Module1::N serves as the loop index and is left at 75 afterwards.
    for (Module1::N = 0; Module1::N <= 74; ++Module1::N)
        showUncalled(Module1::N);
}

void Window1::buildStandardDeck()
{
    Module1::NumberSet = Deck::standard(Module1::WildNumber);
    Module1::Plays = int(Module1::NumberSet.size());
}

void Window1::showReadyForNextGame()
{
    StartGame()->setEnabled(true);
    StartGame()->setDefaultButton(true);
    PauseContinue()->setText(QString());
    ClearGame()->setVisible(false);
    ThisCall()->setText(QString());
}

void Window1::setClickModeControls(bool on)
{
    Module1::ModeIsClick = on;
    GroupBox1()->setEnabled(!on);
    if (on) {
        Bonanza()->setValue(false);
        Bonanza()->setEnabled(false);
    }
    StartGame()->setEnabled(!on);
    enable({NNo(), EvenNumbers(), OddNumbers(), Zippy()}, !on);
    ClearGame()->setVisible(on);
    if (on) {
        EvenNumbers()->setValue(false);
        OddNumbers()->setValue(false);
    }
    ClickBanner()->setVisible(on);
    if (!on && Module1::FirstGame)
        Bonanza()->setEnabled(true);
}

void Window1::Initialize()
{
    FillBoard();
    buildStandardDeck();

    showReadyForNextGame();
    EvenNumbers()->setEnabled(false);
    OddNumbers()->setEnabled(false);
    clearSpots();
    ClickMode()->setEnabled(true);
    NNo()->setEnabled(true);
    setClickModeControls(ClickMode()->value());
    // Once the wild number is latched, Wild No stays disabled across resets.
    if (Module1::WildNumberLatch)
        WildNum()->setEnabled(false);
    resetCount();
    UpdateFont();
}

void Window1::resetCount()
{
    const bool wildCounts = WildNum()->value() && Module1::WildNumber > 0;
    // Example: Wild No checked with wild number 12 starts the count at 1; if either is missing,
    // the count starts at 0.
    Module1::Balls = wildCounts ? 1 : 0;
    NoBalls()->setText(QString::number(Module1::Balls));
}

void Window1::initAll()
{
    FillBoard();
    showWildNumber();
    buildStandardDeck();
    showReadyForNextGame();
    clearSpots();

    // The count ignores whether Wild No is checked.
    Module1::Balls = Module1::WildNumber > 0 ? 1 : 0;
    NoBalls()->setText(QString::number(Module1::Balls));
}
