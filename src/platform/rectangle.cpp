#include "platform/rectangle.h"

#include "platform/handler.h"

#include <QMouseEvent>
#include <QPainter>

Rectangle::Rectangle(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rectangle::setFillColor(const QColor &color)
{
    m_fill = color;
    update();
}

void Rectangle::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void Rectangle::setTopLeftColor(const QColor &color)
{
    m_topLeft = color;
    update();
}

void Rectangle::setBottomRightColor(const QColor &color)
{
    m_bottomRight = color;
    update();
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
