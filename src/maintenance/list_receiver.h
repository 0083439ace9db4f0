#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

// Where the maintenance windows hand their lists when they close: the main
// window is the receiver, given to them at start-up. The windows reach it
// only when they hand something over, so the receiver (the main window) is
// created by its first use, as start-up wants.
class ListReceiver
{
public:
    virtual ~ListReceiver() = default;

    // The patterns in use, (name, code) in their order.
    virtual void ReceivePatterns(const QList<std::pair<QString, QString>> &inUse) = 0;
    // After the patterns: no winning pattern chosen and the grid cleared.
    virtual void ClearPatternChoice() = 0;
    // The prize amounts in use, as typed, in their order.
    virtual void ReceiveGamePays(const QStringList &amountsInUse) = 0;
    // After the amounts: no prize chosen, and nothing asked of the operator.
    virtual void ClearPrizeChoice() = 0;

    // The receiver from now on: a function that gives it (nullptr, or one
    // that gives nullptr: the lists go nowhere).
    static void set(std::function<ListReceiver *()> receiver) { s_receiver = std::move(receiver); }
    // The receiver, or nullptr when there is none.
    static ListReceiver *get() { return s_receiver ? s_receiver() : nullptr; }

private:
    static inline std::function<ListReceiver *()> s_receiver;
};
