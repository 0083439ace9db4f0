/*
 * Lays a sheet of four bingo cards out on a PrintPage at fixed point positions. The tables give
 * each card's grid corner and the x or baseline of every text item, chosen by whether the card is
 * left or right and top or bottom. draw() lays the squares first, then the letters, headers and
 * card numbers. Last come the numbers, column by column, with the text size switched for the
 * centre square and back.
 */
#include "printing/card_sheet_page.h"

#include "core/game/card_numbers.h"
#include "core/game/card_sheet.h"
#include "platform/links.h"
#include "printing/print_page.h"

#include <QUrl>

namespace {
constexpr int Cards = CardSheet::Cards;
constexpr int Size = CardSheet::Size;

// Cards 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
constexpr bool isRight(int card)
{
    // Odd indexes are the right-hand cards.
    return card % 2 == 1;
}
constexpr bool isBottom(int card)
{
    // Indexes 2 and 3 are the bottom row.
    return card >= 2;
}

// Top-left corner of each card's top-left square.
constexpr int gridLeft[Cards] = {10, 308, 10, 308};
constexpr int gridTop[Cards] = {100, 100, 448, 448};
constexpr int SquareSide = 50;
// The pitch is 2 more than the side, leaving a 2-point gap: on card 0, column 4 starts at 10 + 208
// = 218 and ends at 268.
constexpr int SquarePitch = 52;

constexpr double LetterSize = 30, HeaderSize = 10, NumberSize = 30, FreeSize = 14;
constexpr double LetterWrap = 10, HeaderWrap = 300, NumberWrap = 100;

// x of each item on a left and on a right card; the right cards are not one
// even shift of the left ones.
struct LeftRight
{
    int left, right;
    int of(int card) const { return isRight(card) ? right : left; }
};
constexpr LeftRight headerX{20, 318};
constexpr LeftRight letterX[Size] = {{28, 323}, {85, 380}, {130, 426}, {180, 476}, {233, 529}};
constexpr LeftRight numberX[Size] = {{28, 325}, {70, 368}, {123, 420}, {174, 472}, {226, 524}};
constexpr LeftRight twoDigitBX{18, 315};
constexpr LeftRight centreX{120, 418};

// Baselines on a top and on a bottom card.
struct TopBottom
{
    int top, bottom;
    int of(int card) const { return isBottom(card) ? bottom : top; }
};
constexpr TopBottom headerY{55, 403};
constexpr TopBottom letterY{90, 438};
constexpr TopBottom freeY{235, 583};
constexpr TopBottom cardNumberY{250, 598};
// The rows of the bottom cards sit 37 points below their squares' tops, those
// of the top cards 35.
constexpr TopBottom rowY[Size] = {{135, 485}, {187, 537}, {239, 589}, {291, 641}, {343, 693}};

// One letter over each column of a card.
const char *const Letters[Size] = {"B", "I", "N", "G", "O"};
} // namespace

QString CardSheetPage::headerLine()
{
    const QUrl site = Links::url(Links::Address::WebSite);
    QString address = site.host();
    // port() is -1 when the link has none, so a port is added only when the link names one.
    if (site.port() != -1)
        address += QLatin1Char(':') + QString::number(site.port());
    // Fixed text, then the host (and port) of the web-site link.
    return QStringLiteral("Quillon  ") + address;
}

void CardSheetPage::draw(PrintPage &page, const CardSheet &sheet, int firstNumber, const QString &header)
{
    // One point: the squares print on every printer.
    page.setLineWidth(1);
    for (int card = 0; card < Cards; ++card)
        for (int row = 0; row < Size; ++row)
            for (int column = 0; column < Size; ++column)
                page.drawRect(gridLeft[card] + SquarePitch * column, gridTop[card] + SquarePitch * row, SquareSide,
                              SquareSide);

    page.setTextFont(QStringLiteral("Helvetica"));
    page.setTextSize(LetterSize);
    for (int column = 0; column < Size; ++column)
        for (int card = 0; card < Cards; ++card)
            page.drawText(QLatin1String(Letters[column]), letterX[column].of(card), letterY.of(card), LetterWrap);

    page.setTextSize(HeaderSize);
    for (int card = 0; card < Cards; ++card)
        page.drawText(header, headerX.of(card), headerY.of(card), HeaderWrap);
    // The cards carry firstNumber to firstNumber + 3 in index order: top-left, top-right,
    // bottom-left, bottom-right.
    for (int card = 0; card < Cards; ++card)
        page.drawText(CardNumbers::text(firstNumber + card), centreX.of(card), cardNumberY.of(card), NumberWrap);

    page.setTextSize(NumberSize);
    for (int column = 0; column < Size; ++column) {
        // Cards are visited in the order CardSheet::CardOrder gives for this column.
        for (int card : CardSheet::CardOrder[column]) {
            for (int row = 0; row < Size; ++row) {
                // The centre square prints FREE in smaller type instead of a number, and the size
                // goes back before the next square.
                if (column == CardSheet::CentreColumn && row == CardSheet::CentreRow) {
                    page.setTextSize(FreeSize);
                    page.drawText(QStringLiteral("FREE"), centreX.of(card), freeY.of(card), NumberWrap);
                    page.setTextSize(NumberSize);
                    continue;
                }
                const int value = sheet.number(card, column, row);
                // In the first column a two-digit number starts further left: on a left card, 7
                // prints at x 28 and 12 at 18.
                const int x = (column == 0 && value >= 10) ? twoDigitBX.of(card) : numberX[column].of(card);
                // For example, row 2 of card 3 has its baseline at y 589.
                page.drawText(QString::number(value), x, rowY[row].of(card), NumberWrap);
            }
        }
    }
}
