#include "main_window/window1.h"

#include "core/game/call_texts.h"
#include "core/game/module1.h"
#include "platform/check_box.h"
#include "platform/label.h"
#include "platform/message_boxes.h"
#include "platform/push_button.h"

// The wild number: turned on with a question, chosen by the first draw that
// is not an N, and turned off once for the rest of the run.

namespace {
const QString TurnOnQuestion = QStringLiteral("Are you sure that you want to turn on the Wild Number?");
const QString TurnOffQuestion = QStringLiteral("Are you sure that you want to turn off the Wild Number?  Wild Number "
                                               "cannot be turned back on for any more games.");
} // namespace

void Window1::chooseWildNumber(int boardIndex)
{
    if (!WildNum()->value() || Module1::WildNumber != 0 || CallTexts::columnOf(boardIndex) == 2)
        return;
    StaticText16()->setText(CallTexts::of(boardIndex).display);
    Module1::WildNumber = boardIndex + 1;
}

void Window1::WildNum_Action(CheckBox *)
{
    // Each question's No puts the box back from code, which runs this handler
    // again for the box as it then stands. In click mode the two questions
    // follow each other until one of them gets a Yes.
    if (WildNum()->value() && ClickMode()->value()) {
        if (MessageBoxes::instance().askYesNo(TurnOnQuestion, false))
            return;
        WildNum()->setValue(false);
    }
    if (WildNum()->value()) {
        if (Module1::WildNumber == 0 && !MessageBoxes::instance().askYesNo(TurnOnQuestion, false))
            WildNum()->setValue(false);
        return;
    }
    if (Module1::WildNumber == 0)
        return;

    if (!MessageBoxes::instance().askYesNo(TurnOffQuestion, false)) {
        WildNum()->setValue(true);
        return;
    }
    if (StartGame()->isEnabled()) {
        // Between games: a fresh deck of every number for the next game.
        Module1::WildNumber = 0;
        StaticText16()->setText(QString());
        Initialize();
        rebuildCheckedParityDeck();
        WildNum()->setEnabled(false);
        Module1::WildNumberLatch = true;
    } else {
        // During a game: its board, deck and count keep the former wild number.
        StaticText16()->setText(QString());
        WildNum()->setEnabled(false);
        Module1::WildNumberLatch = true;
        Module1::WildNumber = 0;
    }
}
