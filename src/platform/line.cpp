/*
 * Draws a line between two points in parent coordinates by sizing the widget to their bounding box
 * and painting relative to its own position. Each change of a point or the width re-places the
 * widget.
 */
#include "platform/line.h"

#include <QPainter>
#include <algorithm>

Line::Line(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    place();
}

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::setBorderWidth(int width)
{
    // Widths below 1 are raised to 1.
    m_borderWidth = std::max(1, width);
    place();
}

void Line::setColor(const QColor &color)
{
    m_color = color;
    update();
}

// The widget spans the two points, with room for the pen on every side.
void Line::place()
{
    // Half the pen width, rounded up: width 3 gives pad 2, so the points (10,10) and (20,10) give
    // a box from (8,8) to (22,12).
    const int pad = (m_borderWidth + 1) / 2;
    const QRect box =
        QRect(QPoint(std::min(m_x1, m_x2), std::min(m_y1, m_y2)), QPoint(std::max(m_x1, m_x2), std::max(m_y1, m_y2)))
            .adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only slanted lines are antialiased; horizontal and vertical ones are drawn unsmoothed.
    p.setRenderHint(QPainter::Antialiasing, m_x1 != m_x2 && m_y1 != m_y2);
    p.setPen(QPen(m_color, m_borderWidth, Qt::SolidLine, Qt::FlatCap));
    // The points are in parent coordinates; subtracting the widget's position turns them into
    // painter coordinates.
    const QPoint origin = pos();
    p.drawLine(QPoint(m_x1, m_y1) - origin, QPoint(m_x2, m_y2) - origin);
}
