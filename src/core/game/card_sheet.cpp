/*
 * Fills a sheet column by column, with one fresh shuffle of the column's fifteen numbers for each
 * card, and keeps the first five as that card's rows.
 */
#include "core/game/card_sheet.h"

#include "core/system/shuffle.h"

#include <QList>

CardSheet CardSheet::draw()
{
    CardSheet sheet;
    QList<int> pool(15);
    for (int column = 0; column < Size; ++column) {
        for (int card : CardOrder[column]) {
            for (int i = 0; i < 15; ++i)
                pool[i] = lowest(column) + i;
            Shuffle::shuffle(pool);
            for (int row = 0; row < Size; ++row)
                sheet.m_numbers[card][column][row] = pool[row];
        }
    }
    // The centre's pool entry is drawn but never printed.
    for (auto &card : sheet.m_numbers)
        card[CentreColumn][CentreRow] = 0;
    return sheet;
}
