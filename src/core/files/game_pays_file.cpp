#include "core/files/game_pays_file.h"

const QString GamePaysFile::FileName = QStringLiteral("TVLGamePays.txt");

const QList<GamePayEntry> &GamePaysFile::defaults()
{
    // Cents carry U+FFE0 FULLWIDTH CENT SIGN; the dollars run from 1 to 10
    // by 1, to 100 by 5 and to 250 by 25.
    static const QList<GamePayEntry> entries = [] {
        QList<GamePayEntry> list;
        const QString &one = InUseFlag::InUse;
        for (int cents : {10, 25, 50, 75})
            list.append({one, QString::number(cents) + QChar(0xFFE0)});
        for (int dollars = 1; dollars <= 250; dollars += dollars < 10 ? 1 : dollars < 100 ? 5 : 25)
            list.append({one, QLatin1Char('$') + QString::number(dollars)});
        return list;
    }();
    return entries;
}
