#include "platform/rectangle.h"

#include "platform/handler.h"

#include <QMouseEvent>
#include <QPainter>

Rectangle::Rectangle(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    colorsChanged();
}

// A rectangle of opaque colours covers every pixel of its place, so what lies
// beneath it need not be painted (the billboard over the flash board).
void Rectangle::colorsChanged()
{
    const bool opaque = m_fill.alpha() == 255 && m_topLeft.alpha() == 255 && m_bottomRight.alpha() == 255;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

void Rectangle::setFillColor(const QColor &color)
{
    // The pattern grid and the board set colours far more often than they
    // change them; an unchanged colour needs no repaint.
    if (color == m_fill)
        return;
    m_fill = color;
    colorsChanged();
}

void Rectangle::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void Rectangle::setTopLeftColor(const QColor &color)
{
    m_topLeft = color;
    colorsChanged();
}

void Rectangle::setBottomRightColor(const QColor &color)
{
    m_bottomRight = color;
    colorsChanged();
}

void Rectangle::setMouseDown(std::function<bool(Rectangle *, int, int)> handler)
{
    m_mouseDown = std::move(handler);
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_mouseDown);
}

void Rectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), m_fill);
    const int b = qMin(m_borderWidth, qMin(w, h) / 2);
    if (b <= 0)
        return;
    p.fillRect(0, 0, w, b, m_topLeft);
    p.fillRect(0, 0, b, h, m_topLeft);
    p.fillRect(0, h - b, w, b, m_bottomRight);
    p.fillRect(w - b, 0, b, h, m_bottomRight);
}

void Rectangle::mousePressEvent(QMouseEvent *event)
{
    if (Handler::ask(false, m_mouseDown, this, int(event->position().x()), int(event->position().y())))
        event->accept();
    else
        event->ignore();
}
