#pragma once

#include <QString>

class CardSheet;
class PrintPage;

// One printed sheet: four 5 by 5 cards in two rows of two on a portrait
// letter page, each under a header line with its letters B I N G O, the
// card's number in the centre square under "FREE". Positions are points from
// the top-left corner of the printable area and do not change with the paper.
class CardSheetPage
{
public:
    // "Quillon", two blanks and the maker's web site as a reader would type it.
    static QString headerLine();

    // Draws the sheet's squares, letters, headers and card numbers first to
    // last (firstNumber to firstNumber + 3), then its numbers.
    static void draw(PrintPage &page, const CardSheet &sheet, int firstNumber, const QString &header);
};
