#include "app/app.h"
#include "core/game/card_numbers.h"
#include "core/game/card_sheet.h"
#include "core/game/module1.h"
#include "main_window/window1.h"
#include "menus/menubar1.h"
#include "platform/menu_item.h"
#include "printing/card_sheet_page.h"
#include "support/test_environment.h"

#include "pdf_words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <array>
#include <climits>

namespace {
// The sheet's layout in points from the printable area's top-left corner.
const int gridLeft[4] = {10, 308, 10, 308};
const int gridTop[4] = {100, 100, 448, 448};
const int numberX[2][5] = {{28, 70, 123, 174, 226}, {325, 368, 420, 472, 524}}; // left, right cards
const int twoDigitBX[2] = {18, 315};
const int letterX[2][5] = {{28, 85, 130, 180, 233}, {323, 380, 426, 476, 529}};
const int rowBaseline[2][5] = {{135, 187, 239, 291, 343}, {485, 537, 589, 641, 693}}; // top, bottom cards

// One card as read back: the words in each square, the centre's apart.
struct PrintedCard
{
    std::array<std::array<QList<PdfWord>, 5>, 5> cells;
    QList<PdfWord> outside; // header and letters, above the squares
};

// A printer whose pages after the first `pages` cannot be started.
class FailingPrinter : public QPrinter
{
public:
    explicit FailingPrinter(int pages)
        : QPrinter(QPrinter::HighResolution)
        , m_left(pages - 1)
    {
    }
    bool newPage() override { return m_left-- > 0 && QPrinter::newPage(); }

private:
    int m_left;
};
} // namespace

// Printing a batch of card sheets through the print seam to a PDF file, read
// back with poppler.
class CardPrintingTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;

    double marginLeft() const { return m_env->printer.margins.left(); }
    double marginTop() const { return m_env->printer.margins.top(); }

    // The four cards of a page, by the square each word's start lies in.
    std::array<PrintedCard, 4> cardsOf(const QList<PdfWord> &words) const
    {
        std::array<PrintedCard, 4> cards;
        for (const PdfWord &w : words) {
            const double x = w.xMin - marginLeft() + 1;
            const double y = (w.yMin + w.yMax) / 2 - marginTop();
            const int card = (x >= 300 ? 1 : 0) + (y >= 370 ? 2 : 0);
            const int column = int((x - gridLeft[card]) / 52);
            const int row = int((y - gridTop[card]) / 52);
            if (y < gridTop[card])
                cards[size_t(card)].outside.append(w);
            else if (column >= 0 && column < 5 && row >= 0 && row < 5)
                cards[size_t(card)].cells[size_t(column)][size_t(row)].append(w);
            else
                qWarning() << "word outside every card:" << w.text << w.xMin << w.yMin;
        }
        return cards;
    }

    // The whole check of one printed card: numbers in their columns' ranges,
    // each at its column's x, its row's baseline and 30 points high, all 24
    // distinct, FREE over the card number in the centre, the header and the
    // five letters above.
    void checkCard(const PrintedCard &printed, int card, int cardNumber)
    {
        const int side = card % 2, level = card / 2;
        // Words of one font size share the distance from baseline to box bottom.
        const PdfWord *letterB = nullptr;
        for (const PdfWord &w : printed.outside)
            if (w.text == QLatin1String("B"))
                letterB = &w;
        QVERIFY(letterB);
        const double descent30 = letterB->yMax - marginTop() - (level ? 438 : 90);
        QVERIFY2(descent30 > 0 && descent30 < 10, qPrintable(QString::number(descent30)));

        QSet<int> seen;
        for (int column = 0; column < 5; ++column) {
            for (int row = 0; row < 5; ++row) {
                const QList<PdfWord> &cell = printed.cells[size_t(column)][size_t(row)];
                if (column == 2 && row == 2) {
                    QCOMPARE(cell.size(), 2);
                    QCOMPARE(cell[0].text, QStringLiteral("FREE"));
                    QCOMPARE(cell[1].text, CardNumbers::text(cardNumber));
                    QVERIFY(qAbs(cell[0].xMin - marginLeft() - (side ? 418 : 120)) <= 1);
                    QVERIFY(qAbs(cell[1].xMin - marginLeft() - (side ? 418 : 120)) <= 1);
                    QVERIFY(cell[1].yMax - cell[0].yMax > 12); // 15 points lower, in a smaller size
                    continue;
                }
                QCOMPARE(cell.size(), 1);
                const PdfWord &w = cell[0];
                bool ok = false;
                const int value = w.text.toInt(&ok);
                QVERIFY2(ok && value >= 1 + 15 * column && value <= 15 + 15 * column, qPrintable(w.text));
                seen.insert(value);
                const int x = (column == 0 && value >= 10) ? twoDigitBX[side] : numberX[side][column];
                QVERIFY2(
                    qAbs(w.xMin - marginLeft() - x) <= 1,
                    qPrintable(QStringLiteral("%1 at x %2, not %3").arg(w.text).arg(w.xMin - marginLeft()).arg(x)));
                QVERIFY2(qAbs(w.yMax - marginTop() - rowBaseline[level][row] - descent30) <= 0.5,
                         qPrintable(QStringLiteral("%1 in row %2").arg(w.text).arg(row)));
                QVERIFY(w.yMax - w.yMin > 25 && w.yMax - w.yMin < 40);
            }
        }
        QCOMPARE(seen.size(), 24);

        QList<PdfWord> outside = printed.outside;
        std::sort(outside.begin(), outside.end(), [](const PdfWord &a, const PdfWord &b) {
            return std::pair(qRound(a.yMax), a.xMin) < std::pair(qRound(b.yMax), b.xMin);
        });
        QStringList above;
        for (const PdfWord &w : outside)
            above << w.text;
        QCOMPARE(above, (QStringList{"Quillon", "www.tarvell.example", "B", "I", "N", "G", "O"}));
        for (int column = 0; column < 5; ++column)
            QVERIFY(qAbs(outside[2 + column].xMin - marginLeft() - letterX[side][column]) <= 1);
        const PdfWord &quillon = outside[0];
        QVERIFY(qAbs(quillon.xMin - marginLeft() - (side ? 318 : 20)) <= 1);
        QVERIFY(quillon.yMax - quillon.yMin > 7 && quillon.yMax - quillon.yMin < 15);
        QVERIFY(quillon.yMax - marginTop() > (level ? 403 : 55) && quillon.yMax - marginTop() < (level ? 403 : 55) + 4);
    }

    // The numbers a printed card shows, column by column, 0 in the centre.
    static std::array<std::array<int, 5>, 5> numbersOf(const PrintedCard &printed)
    {
        std::array<std::array<int, 5>, 5> numbers{};
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                if (column != 2 || row != 2)
                    numbers[size_t(column)][size_t(row)] =
                        printed.cells[size_t(column)][size_t(row)].value(0).text.toInt();
        return numbers;
    }

private slots:
    void init()
    {
        m_env = new TestEnvironment;
        Module1::reset();
        Module1::BatchSize = 1;
        Module1::CardNumber = 1;
    }

    void cleanup()
    {
        delete Window1::existing();
        delete m_env;
    }

    void batchOfFiveNumbersTwentyCards()
    {
        Module1::BatchSize = 5;
        App::instance()->BingoPrint();
        QCOMPARE(m_env->printer.dialogs, 1);
        const PdfPages pages = readPdfWords(m_env->printer.outputPath);
        QCOMPARE(pages.size(), 5);
        for (int page = 0; page < pages.size(); ++page) {
            const auto cards = cardsOf(pages[page]);
            for (int card = 0; card < 4; ++card) {
                checkCard(cards[size_t(card)], card, 1 + 4 * page + card);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("page %1, card %2").arg(page + 1).arg(card)));
            }
        }
        QCOMPARE(Module1::CardNumber, 21);
        QVERIFY(m_env->messages.shown.isEmpty());
        // The job is named by its first and last cards.
        QCOMPARE(m_env->printer.documentNames, QStringList{"Bingo cards 1 to 20"});
        QCOMPARE(readPdfTitle(m_env->printer.outputPath), QStringLiteral("Bingo cards 1 to 20"));
    }

    // The cards come out with the numbers of the sheet's twenty shuffles, each
    // where it belongs.
    void cardsShowTheirSheetsShuffles()
    {
        m_env->random.reseed(4242);
        App::instance()->BingoPrint();
        m_env->random.reseed(4242);
        const CardSheet expected = CardSheet::draw();
        const auto cards = cardsOf(readPdfWords(m_env->printer.outputPath).value(0));
        for (int card = 0; card < 4; ++card) {
            const auto numbers = numbersOf(cards[size_t(card)]);
            for (int column = 0; column < 5; ++column)
                for (int row = 0; row < 5; ++row)
                    QCOMPARE(numbers[size_t(column)][size_t(row)], expected.number(card, column, row));
        }
    }

    // The squares' outlines are one point wide, so that every printer shows
    // them (the painter's default pen is the printer's thinnest line).
    void theSquaresAreDrawnWithOnePointLines()
    {
        App::instance()->BingoPrint();
        const QList<double> widths = readPdfLineWidths(m_env->printer.outputPath);
        QCOMPARE(widths, QList<double>(qsizetype(4) * 25, 1.0));
    }

    // Near the top of the 32-bit range the last sheet ends at INT_MAX and the
    // numbering starts again at 1; nothing overflows.
    void numberingStartsAgainBeforeItOverflows()
    {
        Module1::BatchSize = 2;
        Module1::CardNumber = CardNumbers::Last - 4;
        App::instance()->BingoPrint();
        const PdfPages pages = readPdfWords(m_env->printer.outputPath);
        QCOMPARE(pages.size(), 2);
        const auto cards = cardsOf(pages[1]);
        QCOMPARE(cards[3].cells[2][2].value(1).text, QStringLiteral("2147483647"));
        QCOMPARE(cards[0].cells[2][2].value(1).text, QStringLiteral("2147483644"));
        QCOMPARE(Module1::CardNumber, 1);
        QCOMPARE(m_env->printer.documentNames, QStringList{"Bingo cards 2147483640 to 2147483647"});
    }

    void nothingIsPrinted_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("batchSize");
        QTest::newRow("dialog cancelled") << true << 5;
        QTest::newRow("batch size 0") << false << 0;
        QTest::newRow("batch size below 0") << false << -3;
    }

    // The dialog still opens, but no job begins: no page, no number used up,
    // nothing said.
    void nothingIsPrinted()
    {
        QFETCH(bool, cancel);
        QFETCH(int, batchSize);
        m_env->printer.cancel = cancel;
        Module1::BatchSize = batchSize;
        Module1::CardNumber = 33;
        App::instance()->BingoPrint();
        QCOMPARE(m_env->printer.dialogs, 1);
        QVERIFY(!QFile::exists(m_env->printer.outputPath));
        QCOMPARE(Module1::CardNumber, 33);
        QVERIFY(m_env->messages.shown.isEmpty());
    }

    void aJobThatCannotStartIsReported()
    {
        m_env->printer.outputPath = QStringLiteral("/nonexistent-folder/cards.pdf");
        Module1::BatchSize = 5;
        Module1::CardNumber = 9;
        App::instance()->BingoPrint();
        QCOMPARE(m_env->messages.shown, QStringList{"The cards could not be printed."});
        QCOMPARE(Module1::CardNumber, 9);
    }

    // A page that cannot be started stops the batch; the card number counts
    // the sheets drawn.
    void aFailedPageStopsTheBatch()
    {
        m_env->printer.makePrinter = [] { return std::make_unique<FailingPrinter>(2); };
        Module1::BatchSize = 5;
        App::instance()->BingoPrint();
        QCOMPARE(m_env->messages.shown, QStringList{"The cards could not be printed."});
        QCOMPARE(Module1::CardNumber, 9);
        QCOMPARE(readPdfWords(m_env->printer.outputPath).size(), 2);
    }

    // The File menu's command prints the batch; the card number reaches the
    // preferences file when the main window closes.
    void theMenuCommandPrintsAndTheNumberIsSavedAtClose()
    {
        App::instance()->_ApplicationAddMenuHandlers();
        Window1 *w = Window1::instance();
        MenuBar1::instance()->lookup(QStringLiteral("PrintBatchSizeBingoSheets1"))->trigger();
        QCOMPARE(Module1::BatchSize, 5);
        QVERIFY(!App::instance()->_FilePrint_Action());
        QCOMPARE(Module1::CardNumber, 21);
        MenuBar1::instance()->lookup(QStringLiteral("FilePrint"))->trigger();
        QCOMPARE(m_env->printer.dialogs, 2);
        QCOMPARE(Module1::CardNumber, 41);
        w->close();
        QFile prefs(m_env->preferencesPath(QStringLiteral("tarvell4.txt")));
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QVERIFY(prefs.readAll().contains("#CardNumber 41\n"));
    }

    // A preferences file that leaves out the card number or the batch size:
    // they stay 0, so the numbering starts at card 1 and a batch of no
    // sheets begins no job; the numbers reach the file again at the close.
    void settingsLeftOutOfThePreferencesFile_data()
    {
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("firstCard");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("no card number") << QByteArray("#BatchSize 7\n") << 7 << "1"
                                        << QByteArray("#CardNumber 29\n#BatchSize 7\n");
        QTest::newRow("no batch size") << QByteArray("#CardNumber 81\n") << 0 << QString()
                                       << QByteArray("#CardNumber 81\n#BatchSize 0\n");
    }

    void settingsLeftOutOfThePreferencesFile()
    {
        QFETCH(QByteArray, preferences);
        QFETCH(int, pages);
        QFETCH(QString, firstCard);
        QFETCH(QByteArray, saved);
        QFile prefs(m_env->preferencesPath(QStringLiteral("tarvell4.txt")));
        QDir().mkpath(QFileInfo(prefs).path());
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write(preferences);
        prefs.close();
        Module1::reset();
        App::instance()->_ApplicationAddMenuHandlers();
        Window1 *w = Window1::instance();
        MenuBar1::instance()->lookup(QStringLiteral("FilePrint"))->trigger();
        QCOMPARE(m_env->printer.dialogs, 1);
        const PdfPages printed = readPdfWords(m_env->printer.outputPath);
        QCOMPARE(printed.size(), pages);
        if (pages > 0)
            QCOMPARE(cardsOf(printed[0])[0].cells[2][2].value(1).text, firstCard);
        QVERIFY(m_env->messages.shown.isEmpty());
        w->close();
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QVERIFY2(prefs.readAll().contains(saved), saved.constData());
    }
};

int main(int argc, char **argv)
{
    App app(argc, argv);
    CardPrintingTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_card_printing.moc"
