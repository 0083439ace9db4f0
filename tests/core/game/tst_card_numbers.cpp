#include "core/game/card_numbers.h"
#include "core/game/card_sheet.h"
#include "core/system/shuffle.h"
#include "support/fixed_seed_generator.h"

#include <QSet>
#include <QTest>
#include <climits>

// The numbering of the cards from sheet to sheet, and the numbers a sheet's
// cards are drawn with.
class CardNumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Shuffle::setSource(nullptr); }

    void numbering_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("next");
        QTest::newRow("first sheet") << 1 << 1 << 5;
        QTest::newRow("runs on") << 81 << 81 << 85;
        QTest::newRow("last whole step") << CardNumbers::Last - 4 << CardNumbers::Last - 4 << CardNumbers::Last;
        // Its cards end at INT_MAX; the next sheet would pass it.
        QTest::newRow("last sheet") << CardNumbers::Last << CardNumbers::Last << 1;
        QTest::newRow("past the last step") << CardNumbers::Last - 3 << CardNumbers::Last - 3 << 1;
        QTest::newRow("stored above the last") << CardNumbers::Last + 1 << 1 << 5;
        QTest::newRow("stored INT_MAX") << INT_MAX << 1 << 5;
        QTest::newRow("stored 0") << 0 << 1 << 5;
        QTest::newRow("stored negative") << INT_MIN << 1 << 5;
    }

    void numbering()
    {
        QFETCH(int, stored);
        QFETCH(int, first);
        QFETCH(int, next);
        const int n = CardNumbers::firstOfSheet(stored);
        QCOMPARE(n, first);
        QCOMPARE(CardNumbers::afterSheet(n), next);
        QVERIFY(qint64(n) + 3 <= INT_MAX); // the sheet's fourth card fits
    }

    void cardNumberText()
    {
        QCOMPARE(CardNumbers::text(7), QStringLiteral("7"));
        QCOMPARE(CardNumbers::text(12345678), QStringLiteral("12345678"));
        QCOMPARE(CardNumbers::text(INT_MAX), QStringLiteral("2147483647"));
    }

    // Every card holds, in each column, five distinct numbers of that
    // column's fifteen, and FREE (0) in the centre.
    void everyCardHoldsTwentyFourDistinctNumbersOfTheirColumns()
    {
        for (int run = 0; run < 50; ++run) {
            const CardSheet sheet = CardSheet::draw();
            for (int card = 0; card < CardSheet::Cards; ++card) {
                QSet<int> seen;
                for (int column = 0; column < 5; ++column) {
                    for (int row = 0; row < 5; ++row) {
                        const int value = sheet.number(card, column, row);
                        if (column == 2 && row == 2) {
                            QCOMPARE(value, 0);
                            continue;
                        }
                        QVERIFY(value >= 1 + 15 * column && value <= 15 + 15 * column);
                        seen.insert(value);
                    }
                }
                QCOMPARE(seen.size(), 24);
            }
        }
    }

    // The sheet draws on the shuffle column by column, the cards of each in
    // this order (I takes the bottom-left card before the top-right one); each
    // shuffle starts from the column's numbers in ascending order.
    void sheetShufflesInThePrintedOrder()
    {
        const int order[5][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}};
        FixedSeedGenerator seeded(77);
        Shuffle::setSource(&seeded);
        const CardSheet sheet = CardSheet::draw();
        seeded.reseed(77);
        for (int column = 0; column < 5; ++column) {
            for (int card : order[column]) {
                QList<int> pool;
                for (int i = 0; i < 15; ++i)
                    pool << 1 + 15 * column + i;
                Shuffle::shuffle(pool);
                for (int row = 0; row < 5; ++row)
                    if (column != 2 || row != 2)
                        QCOMPARE(sheet.number(card, column, row), pool[row]);
            }
        }
    }
};

QTEST_GUILESS_MAIN(CardNumbersTest)
#include "tst_card_numbers.moc"
