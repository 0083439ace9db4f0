/*
 * Prints a batch of card sheets, one page per sheet. Each page is drawn by CardSheetPage with a
 * freshly drawn CardSheet and numbered from Module1::CardNumber, which moves on sheet by sheet.
 * documentName works the same numbering out ahead of time without changing it.
 */
#include "printing/card_batch.h"

#include "core/game/card_numbers.h"
#include "core/game/card_sheet.h"
#include "core/game/module1.h"
#include "platform/message_boxes.h"
#include "platform/print_target.h"
#include "printing/card_sheet_page.h"
#include "printing/print_page.h"

#include <QPrinter>

QString CardBatch::documentName()
{
    const int first = CardNumbers::firstOfSheet(Module1::CardNumber);
    int lastSheet = first;
    // Steps from the first sheet's number to the last sheet's, as print() will advance it.
    for (int sheet = 2; sheet <= Module1::BatchSize; ++sheet)
        lastSheet = CardNumbers::afterSheet(lastSheet);
    // lastSheet is the first card of the last sheet, so adding 3 gives its fourth card; with a
    // batch of 1 both ends come from the one sheet.
    return QStringLiteral("Bingo cards %1 to %2").arg(CardNumbers::text(first), CardNumbers::text(lastSheet + 3));
}

void CardBatch::print()
{
    const std::unique_ptr<QPrinter> printer = PrintTarget::instance().choosePrinter(documentName());
    // A cancelled dialog (null printer) or an empty batch returns before any page is begun.
    if (!printer || Module1::BatchSize < 1)
        return;
    PrintPage page(printer.get());
    bool printed = page.isActive();
    if (printed) {
        const QString header = CardSheetPage::headerLine();
        for (int sheet = 1; sheet <= Module1::BatchSize; ++sheet) {
            const int first = CardNumbers::firstOfSheet(Module1::CardNumber);
            CardSheetPage::draw(page, CardSheet::draw(), first, header);
            // Moves on as each sheet is drawn, so the next batch follows the last sheet drawn.
            Module1::CardNumber = CardNumbers::afterSheet(first);
            // No new page after the last sheet, so no blank page comes out at the end.
            if (sheet == Module1::BatchSize)
                break;
            if (!page.newPage()) {
                printed = false;
                break;
            }
        }
        // end() runs even after a failed newPage, and a failure in either is reported.
        printed = page.end() && printed;
    }
    if (!printed)
        MessageBoxes::instance().notice(QStringLiteral("The cards could not be printed."));
}
