#include "support/caller_fixture.h"

namespace {
const QString LetterX = QStringLiteral("-10001-01010-00100-01010-10001");
const QString FourCorners = QStringLiteral("-10001-00000-00000-00000-10001");
const QString TopRow = QStringLiteral("-11111-00000-00000-00000-00000");

// The grid as text, row by row: "." white, "#" black, "r" red.
QString grid(const Window1 *w)
{
    QString squares;
    for (int i = 0; i < 25; ++i) {
        const QColor fill = w->Spot(i)->fillColor();
        squares += fill == QColor(255, 255, 255) ? QLatin1Char('.')
                   : fill == QColor(255, 0, 0)   ? QLatin1Char('r')
                                                 : QLatin1Char('#');
    }
    return squares;
}

// A pattern code drawn in black, as grid() shows it.
QString drawn(const QString &code)
{
    QString squares;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            squares += code.mid(6 * row + column + 1, 1) == QLatin1String("1") ? QLatin1Char('#') : QLatin1Char('.');
    return squares;
}

const QString Empty(25, QLatin1Char('.'));
} // namespace

// What the hall sees besides the board: the font colour, the billboard, the
// next number, the winning-pattern grid with its two boxes, and the prize.
class DisplaysTest : public QObject
{
    Q_OBJECT

private slots:
    void fontColour_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Blue") << "Blue" << QColor(0, 0, 255);
        QTest::newRow("GREEN in capitals") << "GREEN" << QColor(8, 152, 1);
        QTest::newRow("another text keeps the colour") << "Purple" << QColor(0, 0, 0);
    }

    // The read-outs take the colour at once; numbers already on the board keep theirs.
    void fontColour()
    {
        QFETCH(QString, choice);
        QFETCH(QColor, colour);
        Caller c;
        Window1 *w = c.w;
        c.startGame();
        const int first = Module1::MyNumber;
        Module1::FontColor = choice;
        w->UpdateFont();
        for (Label *readOut : {w->NoBalls(), w->ThisCall(), w->NextBall(), w->Speed(), w->StaticText1(), w->Banner()})
            QCOMPARE(readOut->textColor(), colour);
        QCOMPARE(w->Digit(first - 1)->textColor(), QColor(0, 0, 0));
        w->Timer1()->fire();
        QCOMPARE(w->Digit(Module1::MyNumber - 1)->textColor(), colour);
    }

    void billboardShowsEachCallForTwoSeconds()
    {
        Caller c;
        Window1 *w = c.w;
        w->MyBillboard()->setValue(true);
        QCOMPARE(Module1::BillboardSelected, QStringLiteral("True"));
        c.startGame();
        QVERIFY(w->Banner()->isVisible() && w->Rectangle1()->isVisible());
        QCOMPARE(w->Banner()->text(), w->ThisCall()->text());
        QCOMPARE(w->Timer9()->mode(), Timer::Single);
        QCOMPARE(w->Timer9()->period(), 2000);
        w->Timer9()->fire();
        QVERIFY(!w->Banner()->isVisible() && !w->Rectangle1()->isVisible());

        // Unchecked: the billboard on screen stays for its two seconds, the next call shows none.
        w->Timer1()->fire();
        w->MyBillboard()->setValue(false);
        QCOMPARE(Module1::BillboardSelected, QStringLiteral("False"));
        QVERIFY(w->Banner()->isVisible());
        w->Timer9()->fire();
        w->Timer1()->fire();
        QVERIFY(!w->Banner()->isVisible() && !w->Timer9()->isRunning());
    }

    void nextNumberAndSoundSwitches()
    {
        Caller c;
        Window1 *w = c.w;
        c.startGame();
        QVERIFY(!w->NextBall()->text().isEmpty());
        w->NNo()->setValue(false);
        QCOMPARE(w->NextBall()->text(), QString());
        w->Timer1()->fire();
        QCOMPARE(w->NextBall()->text(), QString());
        w->NNo()->setValue(true);
        QCOMPARE(w->NextBall()->text(), QString()); // until the next draw
        w->Timer1()->fire();
        QVERIFY(!w->NextBall()->text().isEmpty());

        const qsizetype said = c.env.speech.spoken.size();
        const int triesAgain = c.env.speech.triesAgain;
        w->MySound()->setValue(false);
        QVERIFY(!Module1::SoundFlag);
        w->Timer1()->fire();
        QCOMPARE(c.env.speech.spoken.size(), said);
        QCOMPARE(c.env.speech.triesAgain, triesAgain);
        // Switched on again, it gives a voice that went off another chance.
        w->MySound()->setValue(true);
        QCOMPARE(c.env.speech.triesAgain, triesAgain + 1);
    }

    void handOverFillsTheBoxes()
    {
        Caller c;
        Window1 *w = c.w;
        for (int round = 0; round < 2; ++round) { // a second hand-over leaves the same lists
            c.usePatterns({{"Letter X", LetterX}, {"Full Card", TopRow}});
            w->ReceiveGamePays({QStringLiteral("$5"), QStringLiteral("123456789"), QString()});
            const QStringList names{"(None)", "Full Card", "Regular Bingo", "Letter X", "Full Card"};
            for (ComboBox *box : {w->ComboBox1(), w->ComboBox2()}) {
                QStringList items;
                for (int i = 0; i < box->listCount(); ++i)
                    items << box->list(i);
                QCOMPARE(items, names);
                QCOMPARE(box->listIndex(), 0);
                QCOMPARE(box->text(), QStringLiteral("(None)"));
            }
            QCOMPARE(w->FullPatternList()->listCount(), 5);
            for (int i = 0; i < 5; ++i)
                QCOMPARE(w->FullPatternList()->cell(i, 0), names.at(i));
            QCOMPARE(w->FullPatternList()->cell(3, 1), LetterX);
            QCOMPARE(w->FullPatternList()->cell(0, 1), QStringLiteral("-00000-00000-00000-00000-00000"));

            const QStringList amounts{PayAmount::None, "      $5", "123456789", ""};
            QCOMPARE(w->GameValue()->listCount(), 4);
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(w->GameValue()->list(i), amounts.at(i));
                QCOMPARE(w->FullGamePaysList()->cell(i, 0), amounts.at(i));
            }
            QCOMPARE(w->GameValue()->text(), PayAmount::None);
            QCOMPARE(w->StaticText14()->text(), QStringLiteral("0"));
            QVERIFY(!Module1::GamePaysLoadFlag);
        }
        QVERIFY(c.questions().isEmpty());

        // A maintained pattern named like a built-in one keeps its own code;
        // the built-in Full Card is drawn whole whatever its row holds.
        Caller::choose(w->ComboBox1(), QStringLiteral("Letter X"));
        w->ComboBox1()->setListIndex(4);
        QCOMPARE(grid(w), drawn(TopRow));
        w->ComboBox1()->setListIndex(1);
        QCOMPARE(grid(w), QString(25, QLatin1Char('#')));
    }

    // The rows of the two boxes' Change handlers, the same for both boxes.
    void patternBoxes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("box");      // the box whose choice changes
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("box1");
        QTest::addColumn<QString>("box2");
        QTest::addColumn<int>("shown");    // Module1::WinningPattern
        QTest::addColumn<bool>("alternating");
        QTest::addColumn<QString>("grid");
        QTest::newRow("one pattern") << "(None)" << "(None)" << 1 << "Letter X"
                                     << "Letter X" << "(None)" << 1 << false << drawn(LetterX);
        QTest::newRow("two patterns: the second at once")
            << "Letter X" << "(None)" << 2 << "Four Corners" << "Letter X" << "Four Corners" << 2 << true
            << drawn(FourCorners);
        QTest::newRow("box 2 takes box 1's pattern") << "Letter X" << "Four Corners" << 2 << "Letter X"
                                                      << "Letter X" << "(None)" << 1 << false << drawn(LetterX);
        QTest::newRow("box 1 takes box 2's pattern") << "Letter X" << "Four Corners" << 1 << "Four Corners"
                                                      << "Four Corners" << "(None)" << 1 << false
                                                      << drawn(FourCorners);
        QTest::newRow("box 1 to (None): box 2 moves up") << "Letter X" << "Four Corners" << 1 << "(None)"
                                                          << "Four Corners" << "(None)" << 1 << false
                                                          << drawn(FourCorners);
        QTest::newRow("box 2 to (None): alternation stops") << "Letter X" << "Four Corners" << 2 << "(None)"
                                                             << "Letter X" << "(None)" << 1 << false
                                                             << drawn(LetterX);
        QTest::newRow("box 1 chosen again while box 2 is (None)") << "Letter X" << "(None)" << 1 << "Top Row"
                                                                  << "Top Row" << "(None)" << 1 << false
                                                                  << drawn(TopRow);
        // clang-format on
    }

    void patternBoxes()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, box);
        QFETCH(QString, choice);
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"Letter X", LetterX}, {"Four Corners", FourCorners}, {"Top Row", TopRow}});
        Caller::choose(w->ComboBox1(), first);
        Caller::choose(w->ComboBox2(), second);
        w->Skip()->setValue(true);
        Caller::choose(box == 1 ? w->ComboBox1() : w->ComboBox2(), choice);
        QTEST(w->ComboBox1()->text(), "box1");
        QTEST(w->ComboBox2()->text(), "box2");
        QTEST(Module1::WinningPattern, "shown");
        QTEST(w->Timer2()->mode() == Timer::Multiple, "alternating");
        QTEST(grid(w), "grid");
        QVERIFY(!w->Skip()->value()); // a new choice ends skip mode
    }

    // Box 1's handler agrees with box 2's when other code has put box 2 back
    // to "(None)" while two patterns alternated.
    void firstBoxStopsAStaleAlternation()
    {
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"Letter X", LetterX}, {"Four Corners", FourCorners}, {"Top Row", TopRow}});
        Caller::choose(w->ComboBox1(), QStringLiteral("Letter X"));
        Caller::choose(w->ComboBox2(), QStringLiteral("Four Corners"));
        w->ComboBox2()->setText(QStringLiteral("(None)"));
        Caller::choose(w->ComboBox1(), QStringLiteral("Top Row"));
        QCOMPARE(Module1::WinningPattern, 1);
        QVERIFY(!w->Timer2()->isRunning());
        QCOMPARE(grid(w), drawn(TopRow));
    }

    void alternationAndClicksOnTheGrid()
    {
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"Letter X", LetterX}, {"Four Corners", FourCorners}});
        Caller::choose(w->ComboBox1(), QStringLiteral("Letter X"));
        Caller::choose(w->ComboBox2(), QStringLiteral("Four Corners"));
        QCOMPARE(w->Timer2()->period(), 3000);
        w->Timer2()->fire();
        QCOMPARE(grid(w), drawn(LetterX));
        w->Timer2()->fire();
        QCOMPARE(grid(w), drawn(FourCorners));

        // Auto: a click counts only while the game is paused.
        c.answer({false});
        w->StartGame()->push();
        QTest::mouseClick(w->Cover(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(w->Timer2()->mode(), Timer::Multiple);
        QCOMPARE(grid(w), drawn(FourCorners));
        w->PauseContinue()->push();
        QVERIFY(!w->Timer2()->isRunning()); // the grid keeps its pattern
        QTest::mouseClick(w->Cover(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(grid(w), drawn(LetterX));

        // Manual: a click stops the alternation, the next shows the other pattern.
        w->MyManual()->setValue(true);
        w->Timer10()->fire();
        w->GetNewNumber()->push();
        QCOMPARE(w->Timer2()->mode(), Timer::Multiple); // each manual call restarts it
        w->Timer2()->fire();
        const QString before = grid(w);
        QVERIFY(w->Cover_MouseDown(w->Cover(), 0, 0));
        QVERIFY(!w->Timer2()->isRunning());
        QCOMPARE(grid(w), before);
        w->Cover_MouseDown(w->Cover(), 0, 0);
        QVERIFY(grid(w) != before);

        // With no second pattern a click changes nothing.
        Caller::choose(w->ComboBox2(), QStringLiteral("(None)"));
        const QString single = grid(w);
        QVERIFY(w->Cover_MouseDown(w->Cover(), 0, 0));
        QCOMPARE(grid(w), single);
    }

    void speedyDrawsInRed()
    {
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"Letter X", LetterX}});
        w->Speedy()->setValue(true);
        QCOMPARE(w->ComboBox1()->text(), QStringLiteral("Full Card"));
        QCOMPARE(grid(w), QString(25, QLatin1Char('r')));
        Caller::choose(w->ComboBox1(), QStringLiteral("Letter X"));
        QCOMPARE(grid(w), drawn(LetterX).replace(QLatin1Char('#'), QLatin1Char('r')));
        w->Speedy()->setValue(false);
        QCOMPARE(w->ComboBox1()->text(), QStringLiteral("(None)"));
        QCOMPARE(grid(w), Empty);
    }

    // Codes from hand-edited files: only a "1" at its place is a square, a
    // short code leaves the rest free, and a box without a chosen row shows
    // and skips nothing.
    void patternCodesFromHandEditedFiles()
    {
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"Short", "-111"}, {"Odd characters", "-2x1a1-11111"}, {"Empty", ""}});
        Caller::choose(w->ComboBox1(), QStringLiteral("Short"));
        QCOMPARE(grid(w), "###" + QString(22, QLatin1Char('.')));
        Caller::choose(w->ComboBox1(), QStringLiteral("Odd characters"));
        QCOMPARE(grid(w), "..#.######" + QString(15, QLatin1Char('.')));
        Caller::choose(w->ComboBox1(), QStringLiteral("Empty"));
        QCOMPARE(grid(w), Empty);

        w->Skip()->setValue(true);
        QVERIFY(!Module1::NoCall); // an empty pattern skips nothing
        w->ComboBox1()->setText(QStringLiteral("no such pattern"));
        QCOMPARE(w->ComboBox1()->listIndex(), -1);
        w->setPattern();
        QCOMPARE(grid(w), Empty);
        QVERIFY(w->Skip()->value());
        QVERIFY(!Module1::NoCall);
    }

    void patternTextResetsThePrizeAndSkipMode()
    {
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"Four Corners", FourCorners}});
        w->ReceiveGamePays({QStringLiteral("$25")});
        Caller::choose(w->ComboBox1(), QStringLiteral("Four Corners"));
        Caller::choose(w->GameValue(), QStringLiteral("     $25"));
        QCOMPARE(w->StaticText14()->text(), QStringLiteral("$25"));
        w->Skip()->setValue(true);
        QVERIFY(Module1::NoCall && Module1::NoI && !Module1::NoB);

        // Only the text changes: the prize is cleared, skip mode worked out again.
        w->ComboBox1()->setText(QStringLiteral("(None)"));
        QCOMPARE(w->GameValue()->text(), PayAmount::None);
        QCOMPARE(w->StaticText14()->text(), QStringLiteral("0"));
        QVERIFY(w->Skip()->value());
        QVERIFY(!Module1::NoCall);
    }

    // A prize of any length is shown cut, as a drop-down shows it; the box
    // keeps it whole.
    void aLongPrizeIsShownCut()
    {
        Caller c;
        Window1 *w = c.w;
        const QString amount = QStringLiteral("$") + QString(5000, QLatin1Char('9'));
        w->ReceiveGamePays({amount});
        Caller::choose(w->ComboBox1(), QStringLiteral("Regular Bingo"));
        w->GameValue()->setListIndex(1);
        QCOMPARE(w->GameValue()->text(), amount);
        QCOMPARE(w->StaticText14()->text(), amount.left(1000));
    }

    void prizeReminder()
    {
        Caller c;
        Window1 *w = c.w;
        w->ReceiveGamePays({QStringLiteral("$5"), QStringLiteral("$10")});
        const QString question = QStringLiteral("Don't you want to select a Winning Pattern first?");

        // Yes: the prize goes back to none, and the next choice is not questioned.
        c.answer({true});
        Caller::choose(w->GameValue(), QStringLiteral("      $5"));
        QCOMPARE(c.questions(), QStringList{question});
        QVERIFY(c.env.messages.records.last().yesIsDefault);
        QCOMPARE(w->GameValue()->text(), PayAmount::None);
        QCOMPARE(w->StaticText14()->text(), QStringLiteral("0"));
        QVERIFY(Module1::GamePaysLoadFlag);
        Caller::choose(w->GameValue(), QStringLiteral("     $10"));
        QCOMPARE(c.questions().size(), 1);
        QVERIFY(!Module1::GamePaysLoadFlag);

        // No: the amount stays and the question rests until Clear Game.
        c.answer({false});
        Caller::choose(w->GameValue(), QStringLiteral("      $5"));
        QCOMPARE(c.questions().size(), 2);
        QCOMPARE(w->StaticText14()->text(), QStringLiteral("$5"));
        QVERIFY(Module1::WinningPatternAsked);
        Caller::choose(w->GameValue(), QStringLiteral("     $10"));
        QCOMPARE(c.questions().size(), 2);

        // With a pattern chosen nothing is asked.
        Module1::WinningPatternAsked = false;
        Caller::choose(w->ComboBox1(), QStringLiteral("Regular Bingo"));
        Caller::choose(w->GameValue(), QStringLiteral("      $5"));
        QCOMPARE(c.questions().size(), 2);
        QCOMPARE(w->StaticText14()->text(), QStringLiteral("$5"));
    }
};

int main(int argc, char **argv)
{
    App app(argc, argv);
    DisplaysTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_displays.moc"
