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
    // Putting the box back after a No runs this handler again; that run does
    // nothing, so a No ends the questions.
    if (m_restoringWildNum)
        return;
    const auto putBack = [this](bool value) {
        m_restoringWildNum = true;
        WildNum()->setValue(value);
        m_restoringWildNum = false;
    };
    const bool checked = WildNum()->value();

    if (checked && (ClickMode()->value() || Module1::WildNumber == 0)) {
        if (!MessageBoxes::instance().askYesNo(TurnOnQuestion, false))
            putBack(false);
        return;
    }
    if (checked || Module1::WildNumber == 0)
        return;

    if (!MessageBoxes::instance().askYesNo(TurnOffQuestion, false)) {
        putBack(true);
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
