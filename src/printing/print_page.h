#pragma once

#include <QFont>
#include <QPainter>
#include <optional>

class QPrinter;

// A print job drawn in points (1/72 inch) from the top-left corner of the
// printer's printable area, whatever the printer's resolution, so no
// printer's margin cuts into what is drawn. Texts are placed by the left end
// of their first baseline.
class PrintPage
{
public:
    // Begins the job; isActive() tells whether the printer could start it.
    explicit PrintPage(QPrinter *printer);
    ~PrintPage();

    bool isActive() const { return m_painter.isActive(); }
    // Ends the page in hand and starts the next; false when the printer fails.
    bool newPage();
    // Ends the job; false when the printer could not finish it.
    bool end();

    // The font by the design's name ("Helvetica", "Arial", "Courier").
    void setTextFont(const QString &name);
    void setTextSize(double points);
    void setBold(bool bold);
    void setTextColor(const QColor &color);
    // The width of the lines drawRect draws, in points. A page starts with
    // the thinnest line the printer can make, which some printers hardly show.
    void setLineWidth(double points);

    // Draws the text with its first baseline's left end at (x, baseline). A
    // text wider than wrapWidth (0: no limit) breaks at its blanks onto further
    // lines; a single word is never broken.
    void drawText(const QString &text, double x, double baseline, double wrapWidth = 0);
    // The outline of a rectangle, in the current colour.
    void drawRect(double x, double y, double width, double height);

    QPainter &painter() { return m_painter; }
    // Printer pixels per point.
    double scale() const { return m_scale; }

private:
    void applyFont();
    const QFontMetricsF &metrics();

    QPrinter *m_printer;
    QPainter m_painter;
    double m_scale = 1;
    QString m_fontName = QStringLiteral("Helvetica");
    double m_size = 12;
    bool m_bold = false;
    QFont m_font;
    std::optional<QFontMetricsF> m_metrics;
};
