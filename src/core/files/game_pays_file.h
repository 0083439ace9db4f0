#pragma once

#include "core/files/tabbed_lines.h"

#include <QString>

// One prize amount: its in-use flag ("1" offered in the main window's prize
// box, "0" not; a file may hold any other text) and the amount as free text.
struct GamePayEntry
{
    QString flag;
    QString amount;

    static constexpr int FieldCount = 2;
    static GamePayEntry fromFields(const std::array<QStringView, FieldCount> &f)
    {
        return {TabbedLines::flag(f[0]), f[1].toString()};
    }
    // Adds its line in the file, without the line end.
    void appendLine(QString &text) const { text.append(flag).append(QLatin1Char('\t')).append(amount); }
    bool operator==(const GamePayEntry &) const = default;
};

// The game-pays file in the preferences folder: a line per amount, flag, tab,
// amount; no header. Reading stops at the first empty line.
class GamePaysFile : public TabbedFile<GamePayEntry>
{
public:
    static const QString FileName;

    // The 38 amounts of a new installation, all in use.
    static const QList<GamePayEntry> &defaults();
};
