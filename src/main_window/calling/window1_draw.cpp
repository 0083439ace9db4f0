/*
 * Draws and shows each call. Module1::NumberSet is the deck and Module1::Plays the number of
 * entries left, so the next draw is NumberSet[Plays - 1], and numbers of skipped letters are
 * passed over. Timer1 draws in Auto mode and Get Number in Manual mode; each raises the count in
 * NoBalls. countReachesEnd and countEndsGame compare that count with the game's length to stop
 * calling. Timer3 ends the manual cool-down after each Get Number.
 */
#include "main_window/window1.h"

#include "core/game/call_texts.h"
#include "core/game/module1.h"
#include "core/game/skip_analysis.h"
#include "core/game/winning_patterns.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/rectangle.h"
#include "platform/speech.h"
#include "platform/timer.h"

// One call: the draw from the end of the deck, the preview, the wild number,
// the board, the billboard and the voice; automatic calling by Timer1 and
// manual calling by Get Number with its cool-down.

namespace {
// The count has reached the end of the game: 75, 37 in an even game, 38 in an odd one.
bool countReachesEnd(const Window1 *w)
{
    const QString count = w->NoBalls()->text();
    const auto is = [&count](int length) { return count == QString::number(length); };
    return is(Deck::FullGameLength) || (w->EvenNumbers()->value() && is(Deck::gameLength(Deck::Parity::EvenNumbers)))
           || (w->OddNumbers()->value() && is(Deck::gameLength(Deck::Parity::OddNumbers)));
}
} // namespace

bool Window1::skipped(int boardIndex) const
{
    // With Skip unchecked no number is skipped; otherwise the letter flags set by DoNotCall decide
    // for each board index.
    if (!Skip()->value())
        return false;
    SkipAnalysis flags;
    flags.noCall = Module1::NoCall;
    flags.letterUnused = {Module1::NoB, Module1::NoI, Module1::NoN, Module1::NoG, Module1::NoO};
    return flags.skips(boardIndex);
}

void Window1::stopCalling()
{
    // Turning Timer1 off ends automatic calling; Clear Game is enabled and becomes the default
    // button.
    Timer1()->setMode(Timer::Off);
    PauseContinue()->setEnabled(false);
    ClearGame()->setEnabled(true);
    ClearGame()->setDefaultButton(true);
}

bool Window1::countEndsGame() const
{
    // The draw empties the count when it finds the deck empty.
    return countReachesEnd(this) || NoBalls()->text().isEmpty();
}

void Window1::showBillboard(const QString &text, bool withFrame)
{
    Banner()->setText(text);
    if (withFrame)
        Rectangle1()->setVisible(true);
    Banner()->setVisible(true);
    Timer9()->setMode(Timer::Single);
}

void Window1::announce(const CallTexts &texts)
{
    // The normal voice needs Sound on and no Bonanza set-up in progress; with Speedy checked the
    // short text is spoken whatever Sound says.
    if (!Speedy()->value() && !Module1::BonanzaFlag) {
        if (Module1::SoundFlag)
            Speech::instance().speak(texts.speech, true);
    } else if (Speedy()->value()) {
        Speech::instance().speak(texts.speedy, true);
    }
}

void Window1::GetNumber()
{
    drawNumber();
}

bool Window1::drawNumber()
{
    int x = 0;
    for (;;) {
        WildNum()->setEnabled(false);
        // An empty or used-up deck stops calling and blanks the count, which countEndsGame reads
        // as the end of the game.
        if (Module1::Plays <= 0 || Module1::Plays > Module1::NumberSet.size()) {
            stopCalling();
            NextBall()->setText(QString());
            NoBalls()->setText(QString());
            return false;
        }
        x = Module1::NumberSet.at(Module1::Plays - 1);
        if (!skipped(x))
            break;
        --Module1::Plays; // a number of a skipped letter is never called in this game
    }

    if (NNo()->value()) {
        // The preview looks past skipped entries: with Plays at 10, index 8 is tried first, then 7
        // if 8 is skipped, and so on; it shows the entry plus one.
        int left = Module1::Plays - 1;
        while (left > 0 && skipped(Module1::NumberSet.at(left - 1)))
            --left;
        NextBall()->setText(left > 0 ? QString::number(Module1::NumberSet.at(left - 1) + 1) : QString());
    }
    // The last entry has no later draw to preview.
    if (Module1::Plays == 1)
        NextBall()->setText(QString());

    const CallTexts texts = CallTexts::of(x);
    chooseWildNumber(x);

    Module1::MyNumber = x + 1;
    ThisCall()->setText(texts.display);
    showCalled(x);

    if (StartGame()->text() != QLatin1String("Setup") && MyBillboard()->value())
        showBillboard(texts.display, true);
    announce(texts);

    // Timer1 counts before it draws, so the count here already includes this call when it matches
    // the set-up size.
    if (Module1::FirstGame && Bonanza()->value() && NoBalls()->text() == QString::number(Module1::NoSetupBalls))
        endBonanzaSetUp();

    --Module1::Plays;

    if (countReachesEnd(this))
        stopCalling();
    return true;
}

void Window1::countCall()
{
    ++Module1::Balls;
    NoBalls()->setText(QString::number(Module1::Balls));
}

void Window1::Timer1_Action(Timer *)
{
    // The count rises before the draw, so it already includes the number about to be shown; it
    // stops at 75.
    if (Module1::Balls < 75)
        countCall();
    GetNumber();
}

void Window1::startManualCoolDown()
{
    GetNewNumber()->setEnabled(false);
    CallBack()->setEnabled(false);
    PauseContinue()->setVisible(false);
    Timer3()->setMode(Timer::Single);
}

void Window1::endManualCalling()
{
    GetNewNumber()->setEnabled(false);
    GetNewNumber()->setDefaultButton(false);
    ClearGame()->setEnabled(true);
    ClearGame()->setDefaultButton(true);
}

void Window1::GetNewNumber_Action(PushButton *)
{
    if (!remindBeforeCall())
        return;
    if (Speedy()->value())
        Speedy()->setEnabled(false);

    startManualCoolDown();
    // Here the count rises only after a successful draw; a failed draw leaves the count blank.
    if (Module1::Balls < 75 && drawNumber())
        countCall();
    if (isManual() && !WinningPatterns::isNone(ComboBox2()->text()))
        Timer2()->setMode(Timer::Multiple);
    if (countEndsGame())
        endManualCalling();
    Module1::FirstRun = false;
}

void Window1::Timer3_Action(Timer *)
{
    // Once the game has ended, Get Number stays disabled after the cool-down.
    if (countEndsGame())
        return;
    endCoolDown(GetNewNumber());
}
