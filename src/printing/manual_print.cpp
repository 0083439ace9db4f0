/*
 * Prints the Help window's text page by page. A printer is chosen, the styled text is cut into
 * fixed blocks, and each block goes on its own page with a footer giving the page number and date.
 * A failure is reported in a notice.
 */
#include "printing/manual_print.h"

#include "platform/message_boxes.h"
#include "platform/print_target.h"
#include "platform/text_area.h"
#include "printing/help.h"
#include "printing/print_page.h"
#include "printing/styled_text_printer.h"

#include <QDateTime>
#include <QLocale>
#include <QPrinter>

namespace {
// The page, in points: a 540 by 720 layout whatever the paper.
constexpr double BlockX = 36, BlockY = 36, BlockWidth = 492, BlockHeight = 672;
// The footer's baseline sits at the bottom of the 720-point layout, 12 points below where the
// block ends at 36 + 672 = 708.
constexpr double FooterBaseline = 720, PageNumberX = 40, DateX = 100;

void footer(PrintPage &page, int number, const QString &dateText)
{
    page.drawText(QStringLiteral("page ") + QString::number(number), PageNumberX, FooterBaseline);
    page.drawText(dateText, DateX, FooterBaseline);
}

// Prints the whole text; false when the printer failed. The text keeps its
// own fonts; the page's font is the footer's.
bool printPages(QPrinter *printer, const QString &dateText)
{
    PrintPage page(printer);
    if (!page.isActive())
        return false;
    page.setTextFont(QStringLiteral("Arial"));
    page.setTextSize(10);
    page.setTextColor(Qt::black);
    StyledTextPrinter text(*Help::instance()->TextArea1()->document(), page, BlockWidth, BlockHeight);
    int number = 1;
    // A footer is drawn after every block but the last, before the page is ended; the last page
    // gets its footer after the loop. So three blocks give pages 1, 2 and 3, and an empty text
    // still prints one page with footer 1.
    while (!text.atEnd()) {
        text.drawBlock(BlockX, BlockY);
        if (text.atEnd())
            break;
        footer(page, number, dateText);
        ++number;
        if (!page.newPage())
            return false;
    }
    footer(page, number, dateText);
    return page.end();
}
} // namespace

QString ManualPrint::dateText(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral(", ")
           + locale.toString(when.date(), QLocale::ShortFormat);
}

void ManualPrint::printNow()
{
    print(dateText(QDateTime::currentDateTime()));
}

void ManualPrint::print(const QString &dateText)
{
    const std::unique_ptr<QPrinter> printer = PrintTarget::instance().choosePrinter(QStringLiteral("Tarvell Manual"));
    // No printer, as after a cancelled dialog, counts as printed, so no notice follows.
    const bool printed = !printer || printPages(printer.get(), dateText);
    if (Help *help = Help::existing())
        help->close();
    if (!printed)
        MessageBoxes::instance().notice(QStringLiteral("The manual could not be printed."));
}
