#include "main_window/window1.h"

#include "core/game/module1.h"
#include "core/game/pay_amount.h"
#include "core/game/winning_patterns.h"
#include "platform/combo_box.h"
#include "platform/list_box.h"

// What the maintenance windows hand to the main window when they close.

void Window1::ReceivePatterns(const QList<std::pair<QString, QString>> &inUse)
{
    const QList<std::pair<QString, QString>> &builtIn = WinningPatterns::builtIn();
    QStringList names;
    QStringList codes;
    names.reserve(builtIn.size() + inUse.size());
    codes.reserve(builtIn.size() + inUse.size());
    for (const auto &patterns : {builtIn, inUse}) {
        for (const auto &[name, code] : patterns) {
            names.append(name);
            codes.append(code);
        }
    }
    ComboBox1()->deleteAllRows();
    ComboBox1()->addRows(names);
    ComboBox2()->deleteAllRows();
    ComboBox2()->addRows(names);
    FullPatternList()->setRows({names, codes}, {});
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
    QStringList shown{PayAmount::None};
    for (const QString &amount : amountsInUse)
        shown.append(PayAmount::padded(amount));
    GameValue()->deleteAllRows();
    GameValue()->addRows(shown);
    FullGamePaysList()->setRows({shown}, {});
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
