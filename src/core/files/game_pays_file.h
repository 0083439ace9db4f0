#pragma once

#include "core/files/tabbed_file.h"

#include <QString>

#include <array>

// One prize amount: its in-use flag ("1" offered in the main window's prize
// box, "0" not; a file may hold any other text) and the amount as free text.
struct GamePayEntry
{
    QString flag;
    QString amount;

    // The fields in the file's order.
    static constexpr std::array<QString GamePayEntry::*, 2> Fields{&GamePayEntry::flag, &GamePayEntry::amount};
    bool operator==(const GamePayEntry &) const = default;
};
// Moved as bytes as a list grows: the reader does not know the count ahead.
Q_DECLARE_TYPEINFO(GamePayEntry, Q_RELOCATABLE_TYPE);

// The game-pays file in the preferences folder: a line per amount, flag, tab,
// amount; no header. Reading stops at the first empty line.
class GamePaysFile : public TabbedFile<GamePayEntry>
{
public:
    static const QString FileName;

    // The 38 amounts of a new installation, all in use.
    static const QList<GamePayEntry> &defaults();
};
