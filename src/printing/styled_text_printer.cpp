#include "printing/styled_text_printer.h"

#include "printing/print_page.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

StyledTextPrinter::StyledTextPrinter(const QTextDocument &text, PrintPage &page, double blockWidth, double blockHeight)
    : m_page(page)
    , m_text(text.clone())
    , m_blockWidth(blockWidth * page.scale())
    , m_blockHeight(blockHeight * page.scale())
{
    // Laid out at the printer's own resolution, so fonts keep their sizes in
    // points; each page of the layout is one block, and no line is split
    // between two of them.
    m_text->documentLayout()->setPaintDevice(page.painter().device());
    m_text->setDocumentMargin(0);
    m_text->setPageSize(QSizeF(m_blockWidth, m_blockHeight));
    m_blocks = m_text->isEmpty() ? 0 : m_text->pageCount();
}

StyledTextPrinter::~StyledTextPrinter() = default;

// Draws the lines that begin inside this block, one by one: the layout's own
// drawing also draws the line just outside a block's edge, which a clip hides
// on paper but which would stay in the job's text twice.
void StyledTextPrinter::drawBlock(double x, double y)
{
    if (atEnd())
        return;
    const double top = m_next * m_blockHeight;
    const double bottom = top + m_blockHeight;
    QPainter &painter = m_page.painter();
    painter.save();
    painter.translate(x, y);
    painter.scale(1 / m_page.scale(), 1 / m_page.scale());
    painter.setClipRect(QRectF(0, 0, m_blockWidth, m_blockHeight));
    painter.setPen(Qt::black);
    QAbstractTextDocumentLayout *layout = m_text->documentLayout();
    for (QTextBlock block = m_text->begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (!block.isVisible() || box.bottom() < top || box.top() >= bottom)
            continue;
        const QTextLayout *lines = block.layout();
        const QPointF origin = box.topLeft() - QPointF(0, top);
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double lineTop = box.top() + line.y();
            if (lineTop >= top && lineTop < bottom)
                line.draw(&painter, origin);
        }
    }
    painter.restore();
    ++m_next;
}
