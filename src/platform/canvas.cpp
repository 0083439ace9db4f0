#include "platform/canvas.h"

#include <QMouseEvent>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    m_pressTaken = MouseDown ? MouseDown(this, int(event->position().x()), int(event->position().y())) : false;
    event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_pressTaken)
        return;
    m_pressTaken = false;
    if (MouseUp)
        MouseUp(this, int(event->position().x()), int(event->position().y()));
}

void Canvas::enterEvent(QEnterEvent *)
{
    if (MouseEnter)
        MouseEnter(this);
}

void Canvas::leaveEvent(QEvent *)
{
    if (MouseExit)
        MouseExit(this);
}
