#pragma once

#include <memory>

class PrintPage;
class QTextDocument;

// Lays a styled text out for the printer in blocks of a fixed width and
// height, with the fonts, bold and colours it has on the screen, and draws
// one block per call, each going on where the last one stopped. The text is
// copied when the printer is made.
class StyledTextPrinter
{
public:
    StyledTextPrinter(const QTextDocument &text, PrintPage &page, double blockWidth, double blockHeight);
    ~StyledTextPrinter();

    // Whether the whole text has been drawn (at once, for an empty text).
    bool atEnd() const { return m_next >= m_blocks; }
    // Draws the next block with its top-left corner at (x, y), in points.
    void drawBlock(double x, double y);

private:
    PrintPage &m_page;
    std::unique_ptr<QTextDocument> m_text;
    double m_blockWidth, m_blockHeight; // in printer pixels
    int m_blocks = 0;
    int m_next = 0;
};
