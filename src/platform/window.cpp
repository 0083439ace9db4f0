/*
 * Builds the program's top-level window around a content widget under the menu bar. A list of live
 * windows answers openWindows. An event filter on the content area and on each control added to it
 * raises Resized events and keeps OutsideControls up to date. closeEvent, changeEvent and
 * keyPressEvent turn Qt's events into Close and Restore events and into pushes of the default or
 * cancel button. No Resized or Restore event is raised until openWindow has run.
 */
#include "platform/window.h"

#include "platform/combo_box.h"
#include "platform/handler.h"
#include "platform/list_box.h"
#include "platform/outside_controls.h"
#include "platform/push_button.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>

namespace {
QList<QPointer<Window>> &registry()
{
    static QList<QPointer<Window>> windows;
    return windows;
}
} // namespace

Window::Window(QWidget *parent)
    : QMainWindow(parent)
    , m_content(new QWidget(this))
{
    // A closed window is deleted; the list holds QPointers, so a deleted one reads as null.
    setAttribute(Qt::WA_DeleteOnClose);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    // The content area's resizes are the window's Resized events. Key presses
    // that no control takes (a multi-line text area takes Return) come up to
    // the window itself (keyPressEvent).
    m_content->installEventFilter(this);
    registry().append(this);
}

Window::~Window()
{
    registry().removeAll(QPointer<Window>(this));
    // Also clears entries of windows already gone.
    registry().removeAll(QPointer<Window>());
}

QList<Window *> Window::openWindows()
{
    QList<Window *> list;
    for (const QPointer<Window> &w : registry())
        if (w && !w->m_closed)
            list.append(w.data());
    return list;
}

void Window::openWindow()
{
    // A second call does nothing, so the Open events run once.
    if (m_opened)
        return;
    m_opened = true;
    // The controls' Open handlers run before Event_Open, so the window's handler finds them
    // already opened.
    for (ComboBox *box : m_content->findChildren<ComboBox *>())
        Handler::run(box->Open, box);
    for (ListBox *list : m_content->findChildren<ListBox *>())
        Handler::run(list->Open, list);
    Event_Open();
}

int Window::left() const
{
    // The content area's screen position, not the frame's: the menu bar's height counts into top.
    return m_content->mapToGlobal(QPoint(0, 0)).x();
}

int Window::top() const
{
    return m_content->mapToGlobal(QPoint(0, 0)).y();
}

void Window::setLeft(int x)
{
    QRect g = geometry();
    // Moves the frame so that the content area lands at x.
    g.moveLeft(x - m_content->x());
    setGeometry(g);
}

void Window::setTop(int y)
{
    QRect g = geometry();
    // For example, with the content at y 22 under the menu bar, setTop(200) puts the window's top
    // at 178.
    g.moveTop(y - m_content->y());
    setGeometry(g);
}

int Window::contentWidth() const
{
    return m_content->width();
}

int Window::contentHeight() const
{
    return m_content->height();
}

// The height the menu bar takes: its own, or more where a notice lies on it.
static int menuHeight(const QMainWindow *w)
{
    QMenuBar *bar = w->menuWidget() ? qobject_cast<QMenuBar *>(w->menuWidget()) : nullptr;
    // The larger of the bar's hint and its minimum, so a bar made taller is counted at its full
    // height; 0 when the menu widget is not a QMenuBar.
    return bar ? std::max(bar->sizeHint().height(), bar->minimumHeight()) : 0;
}

void Window::setContentSize(int width, int height)
{
    // For example, 400 by 300 with a 22-pixel bar resizes the window to 400 by 322, leaving the
    // content area 400 by 300.
    resize(width, height + menuHeight(this));
}

void Window::setContentMinimumSize(int width, int height)
{
    setMinimumSize(width, height + menuHeight(this));
}

void Window::setContentMaximumSize(int width, int height)
{
    setMaximumSize(width, height + menuHeight(this));
}

void Window::setFixedContentSize(int width, int height, bool minimiseButton)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    // With the minimum and maximum equal to the size, the window cannot be resized.
    setContentSize(width, height);
    setContentMinimumSize(width, height);
    setContentMaximumSize(width, height);
}

PushButton *Window::defaultButton() const
{
    // The first default button among the content's descendants; null when there is none.
    for (PushButton *b : m_content->findChildren<PushButton *>())
        if (b->isDefaultButton())
            return b;
    return nullptr;
}

PushButton *Window::cancelButton() const
{
    for (PushButton *b : m_content->findChildren<PushButton *>())
        if (b->isCancelButton())
            return b;
    return nullptr;
}

void Window::showModal(std::function<void()> whenClosed)
{
    m_whenClosed = std::move(whenClosed);
    setWindowModality(Qt::ApplicationModal);
    show();
}

void Window::closeEvent(QCloseEvent *event)
{
    // A close that arrives again is accepted at once, so Event_Close and whenClosed do not run
    // twice.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    // A cell edit still open is the operator's last change: it counts.
    for (ListBox *list : m_content->findChildren<ListBox *>())
        list->finishEdit();
    Event_Close();
    // Set after Event_Close, so the window still counts among openWindows while its handler runs.
    m_closed = true;
    event->accept();
    // exchange empties the member before the call, so the callback runs at most once.
    if (auto whenClosed = std::exchange(m_whenClosed, {}))
        whenClosed();
}

void Window::changeEvent(QEvent *event)
{
    // Before openWindow, coming back from minimised raises nothing.
    if (event->type() == QEvent::WindowStateChange && m_opened) {
        auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
            Event_Restore();
    }
    QMainWindow::changeEvent(event);
}

void Window::keyPressEvent(QKeyEvent *event)
{
    PushButton *button = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button = defaultButton();
        break;
    case Qt::Key_Escape:
        button = cancelButton();
        break;
    default:
        break;
    }
    // A hidden or disabled button lets the key go on to QMainWindow, as if there were none.
    if (button && button->isVisible() && button->isEnabled()) {
        button->push();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_content) {
        if (type == QEvent::Resize) {
            // Resizes before openWindow or after the close raise no event, but the outside
            // controls are still updated.
            if (m_opened && !m_closed)
                Event_Resized();
            // The content area has its size once it is first shown; from then
            // on the controls that lie outside it are set aside.
            m_areaKnown = true;
            OutsideControls::update(m_content);
        } else if (type == QEvent::ChildAdded) {
            // A control's own moves are watched too.
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        }
    } else if (m_areaKnown && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        auto *control = qobject_cast<QWidget *>(watched);
        // Only controls standing directly on the content area are checked.
        if (control && control->parentWidget() == m_content)
            OutsideControls::updateControl(control);
    }
    // Always false: every event still reaches its target.
    return false;
}
