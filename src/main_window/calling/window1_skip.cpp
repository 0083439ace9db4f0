#include "main_window/window1.h"

#include "core/files/preferences_file.h"
#include "core/game/module1.h"
#include "core/game/skip_analysis.h"
#include "core/game/winning_patterns.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/push_button.h"

// Skip mode: the letters that neither winning pattern uses are not called.

void Window1::Skip_Action(CheckBox *)
{
    if (Skip()->value()) {
        prefModule::SkipSelected = true;
        DoNotCall();
        return;
    }
    const bool ready = StartGame()->isEnabled() && StartGame()->isDefaultButton();
    if (ready && Module1::FirstGame)
        Bonanza()->setEnabled(true);
    if (ready)
        Zippy()->setEnabled(true);
    Module1::NoCall = false;
    Module1::NoB = Module1::NoI = Module1::NoN = Module1::NoG = Module1::NoO = false;
}

void Window1::DoNotCall()
{
    // A row that does not exist (no item chosen, index -1) reads as an empty
    // code: the missing pattern uses no square.
    Module1::PatternChoice = ComboBox1()->listIndex();
    const QString code1 = FullPatternList()->cell(Module1::PatternChoice, 1);
    Module1::PatternChoice = WinningPatterns::isNone(ComboBox2()->text()) ? -1 : ComboBox2()->listIndex();
    const QString code2 = FullPatternList()->cell(Module1::PatternChoice, 1);

    const SkipAnalysis flags = SkipAnalysis::of(code1, code2);
    Module1::NoB = flags.letterUnused[0];
    Module1::NoI = flags.letterUnused[1];
    Module1::NoN = flags.letterUnused[2];
    Module1::NoG = flags.letterUnused[3];
    Module1::NoO = flags.letterUnused[4];
    Module1::NoCall = flags.noCall;
}
