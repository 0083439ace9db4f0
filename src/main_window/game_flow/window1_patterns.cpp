#include "main_window/window1.h"

#include "core/game/module1.h"
#include "core/game/pay_amount.h"
#include "core/game/winning_patterns.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/focus_sink.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/message_boxes.h"
#include "platform/push_button.h"
#include "platform/rectangle.h"
#include "platform/timer.h"

// The winning-pattern grid with the two pattern boxes and their alternation,
// and the prize of the game.

namespace {
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
} // namespace

void Window1::clearSpots()
{
    for (int i = 0; i < 25; ++i)
        Spot(i)->setFillColor(White);
}

void Window1::fillSpots()
{
    const QColor color = Speedy()->value() ? Red : Black;
    for (int i = 0; i < 25; ++i)
        Spot(i)->setFillColor(color);
}

void Window1::setPattern()
{
    const bool speedy = Speedy()->value();
    Module1::PatternChoice = Module1::WinningPattern == 1 ? ComboBox1()->listIndex() : ComboBox2()->listIndex();
    if (Module1::PatternChoice == WinningPatterns::NoneIndex) {
        clearSpots();
        return;
    }
    if (Module1::PatternChoice == WinningPatterns::FullCardIndex) {
        fillSpots();
        return;
    }
    // A row that does not exist reads as an empty code: the grid stays white.
    const QString code = FullPatternList()->cell(Module1::PatternChoice, 1);
    const QColor color = speedy ? Red : Black;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            Spot(5 * row + column)->setFillColor(WinningPatterns::squareUsed(code, row, column) ? color : White);
}

void Window1::choosePatternNone(ComboBox *box)
{
    box->setListIndex(WinningPatterns::NoneIndex);
}

void Window1::choosePatternsNone()
{
    choosePatternNone(ComboBox2());
    choosePatternNone(ComboBox1());
}

// Both boxes' Change: the same pattern never twice, the first box filled
// before the second, and two patterns alternating on the grid.
void Window1::patternBoxChanged()
{
    const QString &none = WinningPatterns::None;
    const auto same = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    const QString t1 = ComboBox1()->text();
    const QString t2 = ComboBox2()->text();
    if (same(t1, t2)) {
        ComboBox2()->setText(none);
        Module1::WinningPattern = 1;
        Timer2()->setMode(Timer::Off);
    } else if (!same(t1, none) && !same(t2, none)) {
        Module1::WinningPattern = 2;
        Timer2()->setMode(Timer::Multiple);
    } else if (same(t1, none)) {
        // The second pattern moves up into the first box.
        const int index = ComboBox2()->listIndex();
        const QString text = ComboBox2()->text();
        ComboBox1()->setListIndex(index);
        ComboBox1()->setText(text);
        ComboBox2()->setText(none);
        Module1::WinningPattern = 1;
        Timer2()->setMode(Timer::Off);
    } else {
        Module1::WinningPattern = 1;
        Timer2()->setMode(Timer::Off);
    }
    Skip()->setValue(false);
    setPattern();
    Dummy()->setFocus();
    // The focus leaves the box the operator chose in: a screen reader is told
    // the patterns now chosen. A choice of the program's own (the lists
    // handed over, a reset) is not told.
    if (!ComboBox1()->choiceByOperator() && !ComboBox2()->choiceByOperator())
        return;
    QString chosen = FocusSink::choiceIn(ComboBox1(), ComboBox1()->text());
    if (!same(ComboBox2()->text(), none))
        chosen += QLatin1String(", ") + FocusSink::choiceIn(ComboBox2(), ComboBox2()->text());
    FocusSink::tellChoice(Dummy(), chosen);
}

void Window1::ComboBox1_Change(ComboBox *)
{
    patternBoxChanged();
}

void Window1::ComboBox2_Change(ComboBox *)
{
    patternBoxChanged();
}

// A new pattern clears the prize, and skip mode is worked out again.
void Window1::patternBoxTextChanged()
{
    GameValue()->setText(PayAmount::None);
    if (Skip()->value()) {
        Skip()->setValue(false);
        Skip()->setValue(true);
    }
}

void Window1::ComboBox1_TextChanged(ComboBox *)
{
    patternBoxTextChanged();
}

void Window1::ComboBox2_TextChanged(ComboBox *)
{
    patternBoxTextChanged();
}

void Window1::Timer2_Action(Timer *)
{
    Module1::WinningPattern = Module1::WinningPattern == 1 ? 2 : 1;
    setPattern();
}

// Nothing starts this timer.
void Window1::Timer4_Action(Timer *) {}

bool Window1::Cover_MouseDown(Rectangle *, int, int)
{
    const bool paused = PauseContinue()->text().compare(QLatin1String("Continue"), Qt::CaseInsensitive) == 0;
    if (!((isAuto() && paused) || isManual()))
        return true;
    if (Timer2()->mode() != Timer::Off) {
        Timer2()->setMode(Timer::Off);
    } else if (!WinningPatterns::isNone(ComboBox2()->text())) {
        Module1::WinningPattern = Module1::WinningPattern == 2 ? 1 : 2;
        setPattern();
    }
    return true;
}

void Window1::GameValue_TextChanged(ComboBox *)
{
    QString shown = GameValue()->text();
    qsizetype lead = 0;
    while (lead < shown.size() && shown.at(lead).isSpace())
        ++lead;
    StaticText14()->setText(shown.mid(lead));
    Dummy()->setFocus();
}

void Window1::GameValue_Change(ComboBox *)
{
    if (Module1::GamePaysLoadFlag) {
        Module1::GamePaysLoadFlag = false;
    } else if (!Module1::WinningPatternAsked && WinningPatterns::isNone(ComboBox1()->text())) {
        if (MessageBoxes::instance().askYesNo(QStringLiteral("Don't you want to select a Winning Pattern first?"),
                                              true)) {
            // The reset below is the program's own change: the next change of
            // the chosen amount asks nothing.
            Module1::GamePaysLoadFlag = true;
            GameValue()->setText(PayAmount::None);
            Module1::GamePaysLoadFlag = true;
        } else {
            Module1::WinningPatternAsked = true;
        }
    }
    // The focus has left the box (its text's change sent it to the sink): a
    // screen reader is told the amount the game now pays, when the operator
    // chose it.
    if (GameValue()->choiceByOperator())
        FocusSink::tellChoice(Dummy(), FocusSink::choiceIn(GameValue(), StaticText14()->text()));
}
