/*
 * Tests the calling engine's parts that need no window, such as call texts, decks, skip mode,
 * pattern squares, prize padding and the calling rate, by calling each function directly and
 * checking worked rows. Call texts and decks work on board indexes 0 to 74, while wild numbers are
 * given as bingo numbers 1 to 75 with 0 for none. Before each test function, init reseeds one
 * fixed generator and installs it as the shuffle source, and cleanup removes it, so deck shuffles
 * are repeatable and no test inherits another's random state.
 */
#include "core/game/call_texts.h"
#include "core/game/calling_rate.h"
#include "core/game/deck.h"
#include "core/game/pay_amount.h"
#include "core/game/skip_analysis.h"
#include "core/game/winning_patterns.h"
#include "core/system/shuffle.h"
#include "support/fixed_seed_generator.h"

#include <QTest>
#include <algorithm>

namespace {
// The argument is taken by value, so the caller's shuffled deck stays in its drawn order for the
// later shuffle check.
QList<int> sorted(QList<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The board indexes from..to in steps, leaving one out (-1: none).
QList<int> indexes(int from, int to, int step, int without = -1)
{
    // For example, indexes(0, 74, 2, 6) gives 0, 2, 4, 8, ..., 74: the odd numbers 1 to 75 as
    // board indexes, without wild 7.
    QList<int> v;
    for (int i = from; i <= to; i += step)
        if (i != without)
            v.append(i);
    return v;
}
} // namespace

// What the calling engine can say without a window: the texts of a call, the
// decks, skip mode, the pattern squares, the prize padding, the calling rate.
class EngineCoreTest : public QObject
{
    Q_OBJECT

    FixedSeedGenerator m_random{7};

private slots:
    // Reseeding before every test function gives each one the same random sequence, whichever
    // tests ran before it.
    void init()
    {
        m_random.reseed(7);
        Shuffle::setSource(&m_random);
    }
    // Unsetting the source keeps the member generator from being used once this test object's slot
    // has finished.
    void cleanup() { Shuffle::setSource(nullptr); }

    void callTexts_data()
    {
        // clang-format off
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("speech");
        QTest::addColumn<QString>("speedy");
        // Speech gives the letter and number, then the letter again with the number's digits split
        // by a comma: 52 gives G5,2 and a one-digit 7 gives B,7.
        QTest::newRow("G 52") << 52 << "G 52" << "G-52. G5,2" << "G-52";
        QTest::newRow("B 7") << 7 << "B 7" << "B-7. B,7" << "B-7";
        QTest::newRow("B 10") << 10 << "B 10" << "B-10. B1,0" << "B-10";
        QTest::newRow("B 15") << 15 << "B 15" << "B-15. B1,5" << "B-15";
        QTest::newRow("I 16") << 16 << "I 16" << "I-16. I1,6" << "I-16";
        QTest::newRow("N 31") << 31 << "N 31" << "N-31. N3,1" << "N-31";
        QTest::newRow("N 45") << 45 << "N 45" << "N-45. N4,5" << "N-45";
        QTest::newRow("G 46") << 46 << "G 46" << "G-46. G4,6" << "G-46";
        QTest::newRow("O 61") << 61 << "O 61" << "O-61. O6,1" << "O-61";
        QTest::newRow("O 75") << 75 << "O 75" << "O-75. O7,5" << "O-75";
        // clang-format on
    }

    void callTexts()
    {
        QFETCH(int, number);
        // CallTexts::of takes a board index, so the number is lowered by one: 52 reads index 51.
        const CallTexts t = CallTexts::of(number - 1);
        QTEST(t.display, "display");
        QTEST(t.speech, "speech");
        QTEST(t.speedy, "speedy");
    }

    void standardDeck_data()
    {
        QTest::addColumn<int>("wild");
        QTest::addColumn<QList<int>>("entries");
        // The wild number's board index, number minus one, is left out of the deck: wild 1 drops
        // index 0, wild 40 drops index 39.
        QTest::newRow("no wild number") << 0 << indexes(0, 74, 1);
        QTest::newRow("wild B 1") << 1 << indexes(1, 74, 1);
        QTest::newRow("wild O 75") << 75 << indexes(0, 73, 1);
        QTest::newRow("wild N 40") << 40 << indexes(0, 74, 1, 39);
    }

    void standardDeck()
    {
        QFETCH(int, wild);
        QFETCH(QList<int>, entries);
        const QList<int> deck = Deck::standard(wild);
        QCOMPARE(sorted(deck), entries);
        // Differing from the ascending list shows the deck was shuffled; with seed 7 reset in
        // init, this outcome is the same on every run.
        QVERIFY(deck != entries); // shuffled
    }

    void parityDecks_data()
    {
        QTest::addColumn<Deck::Parity>("game");
        QTest::addColumn<int>("wild");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<bool>("wildCounted");
        QTest::addColumn<bool>("otherParity");
        const auto odd = Deck::Parity::OddNumbers;
        const auto even = Deck::Parity::EvenNumbers;
        // An odd game draws indexes 0, 2, ..., 74; a wild number of the game's parity is removed
        // and counted, while one of the other parity leaves the deck whole and is only flagged.
        QTest::newRow("odd game") << odd << 0 << indexes(0, 74, 2) << false << false;
        QTest::newRow("odd game, wild 7") << odd << 7 << indexes(0, 74, 2, 6) << true << false;
        QTest::newRow("odd game, wild 8") << odd << 8 << indexes(0, 74, 2) << false << true;
        QTest::newRow("odd game, wild 75") << odd << 75 << indexes(0, 72, 2) << true << false;
        QTest::newRow("even game") << even << 0 << indexes(1, 73, 2) << false << false;
        QTest::newRow("even game, wild 8") << even << 8 << indexes(1, 73, 2, 7) << true << false;
        QTest::newRow("even game, wild 7") << even << 7 << indexes(1, 73, 2) << false << true;
    }

    void parityDecks()
    {
        QFETCH(Deck::Parity, game);
        QFETCH(int, wild);
        QFETCH(QList<int>, entries);
        const Deck::ParityDeck deck = Deck::parityGame(game, wild);
        QCOMPARE(sorted(deck.entries), entries);
        QTEST(deck.wildCounted, "wildCounted");
        QTEST(deck.wildOfOtherParity, "otherParity");
        // The count reaches the game's length exactly when the deck is empty.
        QCOMPARE(int(deck.entries.size()) + (deck.wildCounted ? 1 : 0), Deck::gameLength(game));
    }

    // Both decks come from successive values of the same generator, so they differ even though
    // init seeded it once.
    void twoDecksInARowAreShuffledApart() { QVERIFY(Deck::standard(0) != Deck::standard(0)); }

    void skipAnalysis_data()
    {
        // clang-format off
        QTest::addColumn<QString>("code1");
        QTest::addColumn<QString>("code2");
        QTest::addColumn<bool>("noCall");
        QTest::addColumn<QString>("unused"); // letters not called while the rule applies
        // A pattern with no squares: five dash-led rows of five zeros.
        const QString none = QStringLiteral("-00000-00000-00000-00000-00000");
        // Two empty patterns leave all five letters unused yet noCall false, so a number skips
        // only when noCall holds and its letter is unused.
        QTest::newRow("two empty patterns") << none << none << false << "BINGO";
        QTest::newRow("regular bingo") << "-00001-00010-00100-01000-10000" << none << true << "";
        QTest::newRow("B and O columns") << "-10001-10001-10001-10001-10001" << none << true << "ING";
        QTest::newRow("with G and O columns") << "-10001-10001-10001-10001-10001"
                                              << "-00011-00011-00011-00011-00011" << true << "IN";
        // Only the centre square, N's middle, is set, so just N is in use; an empty second code
        // counts as no pattern.
        QTest::newRow("centre square keeps all N") << "-00000-00000-00100-00000-00000" << "" << true << "BIGO";
        // Only the '1' at the end of the first row counts, putting O in use; letters, other digits
        // and blanks set no square.
        QTest::newRow("other characters are free") << "-xx2x1-abcde-     -00000-00000" << "" << true << "BING";
        // A full first row touches every column, so no letter is unused even though the second
        // code is empty.
        QTest::newRow("missing second pattern") << "-11111-00000-00000-00000-00000" << "" << true << "";
        // clang-format on
    }

    void skipAnalysis()
    {
        QFETCH(QString, code1);
        QFETCH(QString, code2);
        QFETCH(QString, unused);
        const SkipAnalysis a = SkipAnalysis::of(code1, code2);
        QTEST(a.noCall, "noCall");
        QString letters;
        // The five flags are turned back into letters in BINGO order, so the result compares as
        // one string.
        for (int column = 0; column < 5; ++column)
            if (a.letterUnused[size_t(column)])
                letters += QLatin1Char("BINGO"[column]);
        QCOMPARE(letters, unused);
        // Each letter's fifteen numbers share its flag.
        for (int index = 0; index < 75; ++index)
            QCOMPARE(a.skips(index), a.noCall && unused.contains(CallTexts::letterOf(index)));
    }

    void squaresOfShortAndOddCodes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("squares"); // row by row, "1" for a square of the pattern
        QTest::newRow("full card") << "-11111-11111-11111-11111-11111" << QString(25, QLatin1Char('1'));
        QTest::newRow("regular bingo") << "-00001-00010-00100-01000-10000" << "0000100010001000100010000";
        // A cut-short code reads its missing squares as unused: '111' fills only the first three
        // squares of the second row.
        QTest::newRow("short code") << "-11111-111" << "1111111100" + QString(15, QLatin1Char('0'));
        QTest::newRow("empty code") << "" << QString(25, QLatin1Char('0'));
        // Characters past the thirtieth are ignored, so the trailing '1111' reaches no square and
        // only the first and last squares are set.
        QTest::newRow("longer code read the same")
            << "-10000-00000-00000-00000-000011111" << "1" + QString(23, QLatin1Char('0')) + "1";
        // Without the leading dashes the rows shift: every '1' here lands at a separator position,
        // one in six, so no square is set.
        QTest::newRow("separators are not squares") << "100000100000100000100000100000"
                                                    << QString(25, QLatin1Char('0'));
        // clang-format on
    }

    void squaresOfShortAndOddCodes()
    {
        QFETCH(QString, code);
        QString squares;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                squares += WinningPatterns::squareUsed(code, row, column) ? QLatin1Char('1') : QLatin1Char('0');
        QTEST(squares, "squares");
        // Rows outside 0 to 4 are never squares, whatever the code.
        QVERIFY(!WinningPatterns::squareUsed(code, 5, 0));
        QVERIFY(!WinningPatterns::squareUsed(code, -1, 0));
    }

    void builtInPatterns()
    {
        const auto builtIn = WinningPatterns::builtIn();
        // Three built-in patterns, with Regular Bingo at index 2 after the two named indexes;
        // isNone also accepts the lower-case spelling.
        QCOMPARE(builtIn.size(), 3);
        QCOMPARE(builtIn.at(WinningPatterns::NoneIndex).first, QStringLiteral("(None)"));
        QCOMPARE(builtIn.at(WinningPatterns::FullCardIndex).first, QStringLiteral("Full Card"));
        QCOMPARE(builtIn.at(2), (std::pair<QString, QString>{"Regular Bingo", "-00001-00010-00100-01000-10000"}));
        QVERIFY(WinningPatterns::isNone(QStringLiteral("(none)")));
    }

    void payAmountPadding_data()
    {
        // clang-format off
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        // Amounts are padded on the left with blanks to eight characters; longer amounts are left
        // whole, never cut.
        QTest::newRow("$5") << "$5" << "      $5";
        QTest::newRow("$250") << "$250" << "    $250";
        QTest::newRow("cent sign") << QStringLiteral("10\uFFE0") << QStringLiteral("     10\uFFE0");
        // A sign outside the basic plane takes two UTF-16 units but counts as one character: six
        // blanks before the two-character amount.
        QTest::newRow("sign outside the basic plane") << QStringLiteral("\U0001F4B05") << QStringLiteral("      \U0001F4B05");
        QTest::newRow("seven") << "1234567" << " 1234567";
        QTest::newRow("eight, unchanged") << "12345678" << "12345678";
        QTest::newRow("nine, never cut") << "123456789" << "123456789";
        QTest::newRow("empty") << "" << "";
        // Leading blanks count toward the length: '  $5' is four characters and gets four more.
        QTest::newRow("leading blanks count") << "  $5" << "      $5";
        // clang-format on
    }

    void payAmountPadding()
    {
        QFETCH(QString, amount);
        QTEST(PayAmount::padded(amount), "shown");
    }

    void callingRate_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("speedy");
        // The normal period falls by 100 per step from 15000 at 0 to 5000 at 100, speedy by 50
        // from 8000 to 3000: 75 gives 15000 - 7500 = 7500 and 8000 - 3750 = 4250.
        QTest::newRow("0") << 0 << 15000 << 8000;
        QTest::newRow("50") << 50 << 10000 << 5500;
        QTest::newRow("75") << 75 << 7500 << 4250;
        QTest::newRow("100") << 100 << 5000 << 3000;
    }

    void callingRate()
    {
        QFETCH(int, value);
        QTEST(CallingRate::period(value, false), "normal");
        QTEST(CallingRate::period(value, true), "speedy");
    }
};

QTEST_GUILESS_MAIN(EngineCoreTest)
#include "tst_engine_core.moc"
