/*
 * A widget that paints no background and forwards mouse presses, releases, entries and exits to
 * its handler members. It remembers whether the press handler took the press, so that only a taken
 * press reports its release. Its visibility and enabled settings go through ControlHolder first.
 */
#include "platform/canvas.h"

#include "platform/control_holder.h"
#include "platform/handler.h"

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
    m_pressTaken = Handler::ask(false, MouseDown, this, int(event->position().x()), int(event->position().y()));
    event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // An untaken press reports no release, and clearing the flag allows at most one MouseUp for
    // each taken press.
    if (!m_pressTaken)
        return;
    m_pressTaken = false;
    Handler::run(MouseUp, this, int(event->position().x()), int(event->position().y()));
}

void Canvas::enterEvent(QEnterEvent *)
{
    Handler::run(MouseEnter, this);
}

void Canvas::leaveEvent(QEvent *)
{
    Handler::run(MouseExit, this);
}

void Canvas::setVisible(bool visible)
{
    // While a holder keeps this cell hidden, ownVisible returns false: the setting is only
    // recorded.
    if (ControlHolder::ownVisible(this, visible))
        QWidget::setVisible(visible);
}

void Canvas::setEnabled(bool enabled)
{
    if (ControlHolder::ownEnabled(this, enabled))
        QWidget::setEnabled(enabled);
}
