#include "platform/window.h"

#include "platform/combo_box.h"
#include "platform/push_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWindowStateChangeEvent>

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
    setAttribute(Qt::WA_DeleteOnClose);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    // One filter on the application sees both the content area's resizes and
    // the key presses of every control of the window.
    qApp->installEventFilter(this);
    registry().append(this);
}

Window::~Window()
{
    registry().removeAll(QPointer<Window>(this));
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
    if (m_opened)
        return;
    m_opened = true;
    for (ComboBox *box : m_content->findChildren<ComboBox *>())
        if (box->Open)
            box->Open(box);
    Event_Open();
}

int Window::left() const
{
    return m_content->mapToGlobal(QPoint(0, 0)).x();
}

int Window::top() const
{
    return m_content->mapToGlobal(QPoint(0, 0)).y();
}

void Window::setLeft(int x)
{
    QRect g = geometry();
    g.moveLeft(x - m_content->x());
    setGeometry(g);
}

void Window::setTop(int y)
{
    QRect g = geometry();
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

static int menuHeight(const QMainWindow *w)
{
    QMenuBar *bar = w->menuWidget() ? qobject_cast<QMenuBar *>(w->menuWidget()) : nullptr;
    return bar ? bar->sizeHint().height() : 0;
}

void Window::setContentSize(int width, int height)
{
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

PushButton *Window::defaultButton() const
{
    for (PushButton *b : m_content->findChildren<PushButton *>())
        if (b->isDefaultButton())
            return b;
    return nullptr;
}

void Window::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    Event_Close();
    m_closed = true;
    event->accept();
}

void Window::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && m_opened) {
        auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
            Event_Restore();
    }
    QMainWindow::changeEvent(event);
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        if (m_opened && !m_closed)
            Event_Resized();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == this && isActiveWindow()) {
            PushButton *button = defaultButton();
            if (button && button->isVisible() && button->isEnabled()) {
                button->push();
                return true;
            }
        }
    }
    return false;
}
