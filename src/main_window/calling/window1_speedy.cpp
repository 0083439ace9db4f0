#include "main_window/window1.h"

#include "core/game/module1.h"
#include "core/game/winning_patterns.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"

// The Speedy game: its own speed scale, the full card in red, every number
// announced briefly whatever the Sound box says.

void Window1::Speedy_Action(CheckBox *)
{
    if (Speedy()->value()) {
        ruleOutParityGames();
        const bool manual = MyManual()->value();
        Slider1()->setEnabled(!manual);
        Speed()->setEnabled(!manual);
        // In Manual the period waits for the slider's own handler.
        showRate(!manual);
        Bonanza()->setEnabled(false);
        SetupBalls()->setEnabled(false);
        MySound()->setEnabled(false);
        ComboBox1()->setListIndex(WinningPatterns::FullCardIndex);
        setPattern();
        return;
    }

    if (!Module1::BonanzaCompleteFlag && Module1::FirstGame)
        Bonanza()->setEnabled(true);
    showRate(true);
    if (!Bonanza()->value() && StartGame()->isEnabled()) {
        EvenNumbers()->setEnabled(true);
        OddNumbers()->setEnabled(true);
    }
    MySound()->setEnabled(true);
    SetupBalls()->setEnabled(false);
    // In click mode the first pattern box keeps its pattern.
    if (!ClickMode()->value())
        choosePatternNone(ComboBox1());
    setPattern();
}
