#include "platform/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace {
// Watches the events of the whole program until the first frame; it only
// looks, and removes itself once that frame is up.
class Watcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool shown = false;

signals:
    void frameShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painted || !watched->isWidgetType())
            return false;
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        const QWindow *handle = window->windowHandle();
        if (!window->isVisible() || window->testAttribute(Qt::WA_DontShowOnScreen) || !handle || !handle->isExposed())
            return false;
        m_painted = true;
        // The window hands its image over once its painting is done, in the
        // same turn of the event loop: the frame is up on the next turn.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QCoreApplication::instance()->removeEventFilter(this);
                shown = true;
                emit frameShown();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool m_painted = false;
};

QPointer<Watcher> watcher;
} // namespace

void FirstFrame::watch()
{
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new Watcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

void FirstFrame::whenShown(QObject *context, int atMostMs, std::function<void()> then)
{
    if (!watcher || watcher->shown) {
        then();
        return;
    }
    // Whichever comes first, the frame or the time, runs it; the other finds
    // it gone.
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    const auto run = [pending] {
        if (*pending)
            std::exchange(*pending, nullptr)();
    };
    QObject::connect(watcher, &Watcher::frameShown, context, run, Qt::SingleShotConnection);
    QTimer::singleShot(atMostMs, context, run);
}

#include "first_frame.moc"
