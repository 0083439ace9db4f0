#include "printing/print_page.h"

#include "platform/control_style.h"

#include <QPrinter>

PrintPage::PrintPage(QPrinter *printer)
    : m_printer(printer)
{
    if (!m_painter.begin(printer))
        return;
    // Qt sizes a font's points at the device's resolution; the painter is
    // scaled to points, so sizes are given in the painter's own units.
    m_scale = printer->logicalDpiY() / 72.0;
    m_painter.scale(printer->logicalDpiX() / 72.0, m_scale);
    applyFont();
}

PrintPage::~PrintPage()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PrintPage::newPage()
{
    return m_printer->newPage();
}

bool PrintPage::end()
{
    return m_painter.end() && m_printer->printerState() != QPrinter::Error;
}

void PrintPage::setTextFont(const QString &name)
{
    m_fontName = name;
    applyFont();
}

void PrintPage::setTextSize(double points)
{
    m_size = points;
    applyFont();
}

void PrintPage::setBold(bool bold)
{
    m_bold = bold;
    applyFont();
}

void PrintPage::setTextColor(const QColor &color)
{
    QPen pen = m_painter.pen();
    pen.setColor(color);
    m_painter.setPen(pen);
}

void PrintPage::setLineWidth(double points)
{
    // The painter starts with the default pen, which a printer draws as its
    // thinnest line, and a pen equal to it (width 1, bevelled corners) would
    // not even replace it: these lines have square corners. The painter is
    // scaled to points.
    QPen pen(m_painter.pen().brush(), points, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    m_painter.setPen(pen);
}

void PrintPage::applyFont()
{
    m_font = QFont();
    m_font.setFamilies(ControlStyle::families(m_fontName));
    m_font.setPointSizeF(m_size / m_scale);
    m_font.setBold(m_bold);
    m_font.setStretch(QFont::Unstretched);
    m_metrics.reset();
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

const QFontMetricsF &PrintPage::metrics()
{
    if (!m_metrics)
        m_metrics.emplace(m_font, m_painter.device());
    return *m_metrics;
}

void PrintPage::drawText(const QString &text, double x, double baseline, double wrapWidth)
{
    if (wrapWidth <= 0 || !text.contains(QLatin1Char(' ')) || metrics().horizontalAdvance(text) <= wrapWidth) {
        m_painter.drawText(QPointF(x, baseline), text);
        return;
    }
    // Greedy: as many words as fit on each line, at least one.
    const QStringList words = text.split(QLatin1Char(' '));
    QString line;
    double y = baseline;
    for (const QString &word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics().horizontalAdvance(candidate) > wrapWidth) {
            m_painter.drawText(QPointF(x, y), line);
            y += metrics().lineSpacing();
            line = word;
        } else {
            line = candidate;
        }
    }
    m_painter.drawText(QPointF(x, y), line);
}

void PrintPage::drawRect(double x, double y, double width, double height)
{
    m_painter.drawRect(QRectF(x, y, width, height));
}
