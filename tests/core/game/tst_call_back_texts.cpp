/*
 * Checks the call-back announcements: each number of an ascending list is announced against the
 * number before it, and the expected texts carry the letter's phrase only where the letter
 * changes, with the bare number otherwise.
 */
#include "core/game/call_back_texts.h"

#include <QTest>

// What a call back says: the header, and for each number of its ascending
// list the number, after its letter's phrase where the letter changes.
class CallBackTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void announcementsOfAList_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("called 3 15 16 40")
            << QList<int>{3, 15, 16, 40}
            << QStringList{"Under the Bee. 3", "15", "Under the Eye. 16", "Under the Enn. 40"};
        QTest::newRow("first is 15") << QList<int>{15, 16} << QStringList{"Under the Bee. 15", "Under the Eye. 16"};
        QTest::newRow("first is 30") << QList<int>{30, 31} << QStringList{"Under the Eye. 30", "Under the Enn. 31"};
        QTest::newRow("no I numbers") << QList<int>{2, 14, 33} << QStringList{"Under the Bee. 2", "14", "Under the Enn. 33"};
        QTest::newRow("every letter's edges")
            << QList<int>{1, 45, 46, 60, 61, 75}
            << QStringList{"Under the Bee. 1", "Under the Enn. 45", "Under the Gee. 46", "60", "Under the Oh. 61", "75"};
        QTest::newRow("one O number") << QList<int>{75} << QStringList{"Under the Oh. 75"};
        // clang-format on
    }
    void announcementsOfAList()
    {
        QFETCH(QList<int>, list);
        QFETCH(QStringList, said);
        QStringList texts;
        // Zero is below every number, so in every row the first announcement carries its letter's
        // phrase.
        int previous = 0;
        for (int number : list) {
            texts << CallBackTexts::announcement(previous, number);
            previous = number;
        }
        QCOMPARE(texts, said);
    }
};

QTEST_GUILESS_MAIN(CallBackTextsTest)
#include "tst_call_back_texts.moc"
