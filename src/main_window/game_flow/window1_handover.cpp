#include "main_window/window1.h"

#include "core/game/module1.h"
#include "core/game/pay_amount.h"
#include "core/game/winning_patterns.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"

// What the maintenance windows hand to the main window when they close.

void Window1::ReceivePatterns(const QList<std::pair<QString, QString>> &inUse)
{
    ComboBox1()->deleteAllRows();
    ComboBox2()->deleteAllRows();
    FullPatternList()->deleteAllRows();
    const auto add = [this](const QString &name, const QString &code) {
        ComboBox1()->addRow(name);
        ComboBox2()->addRow(name);
        FullPatternList()->addRow(name);
        FullPatternList()->setCell(FullPatternList()->lastIndex(), 1, code);
    };
    for (const auto &[name, code] : WinningPatterns::builtIn())
        add(name, code);
    for (const auto &[name, code] : inUse)
        add(name, code);
    // The list is complete before the boxes' handlers draw from it.
    choosePatternNone(ComboBox1());
    choosePatternNone(ComboBox2());
}

void Window1::ClearPatternChoice()
{
    ComboBox1()->setText(WinningPatterns::None);
    ComboBox2()->setText(WinningPatterns::None);
    clearSpots();
    update();
}

void Window1::ReceiveGamePays(const QStringList &amountsInUse)
{
    GameValue()->deleteAllRows();
    FullGamePaysList()->deleteAllRows();
    const auto add = [this](const QString &shown) {
        GameValue()->addRow(shown);
        FullGamePaysList()->addRow(shown);
    };
    add(PayAmount::None);
    for (const QString &amount : amountsInUse)
        add(PayAmount::padded(amount));
    // Filling the lists ran no handler; the choice of the first amount is the
    // program's own change: the box's Change handler only clears the flag and
    // asks nothing.
    Module1::GamePaysLoadFlag = true;
    GameValue()->setListIndex(0);
    GameValue()->setText(PayAmount::None);
    Module1::GamePaysLoadFlag = false;
}

void Window1::ClearPrizeChoice()
{
    Module1::GamePaysLoadFlag = true;
    GameValue()->setText(PayAmount::None);
    Module1::GamePaysLoadFlag = false;
}
