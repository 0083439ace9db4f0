#include "voice/speechd_engine.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutex>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The engine the library's events go to: the library's callbacks carry no
// context of their own.
QMutex engineLock;
SpeechdEngine *eventTarget = nullptr;

constexpr short Closed = POLLRDHUP | POLLHUP | POLLERR | POLLNVAL;
} // namespace

bool SpeechdEngine::installed()
{
    char *error = nullptr;
    SPDConnectionAddress *address = spd_get_default_address(&error);
    bool socket = false;
    if (address && address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name) {
        struct stat info
        {
        };
        socket = ::stat(address->unix_socket_name, &info) == 0 && S_ISSOCK(info.st_mode);
    }
    SPDConnectionAddress__free(address);
    std::free(error);
    return socket || !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
}

SpeechdEngine::~SpeechdEngine()
{
    {
        const QMutexLocker locker(&engineLock);
        if (eventTarget == this)
            eventTarget = nullptr;
    }
    end();
    if (m_watch.joinable()) {
        const eventfd_t one = 1;
        eventfd_write(m_wake, one);
        m_watch.join();
    }
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_wake >= 0)
        ::close(m_wake);
}

void SpeechdEngine::end()
{
    // A dead connection is left as it is: the library has already closed its
    // socket, and closing the connection would close that number again. Its
    // watched copy tells whether it is dead, so it is asked first.
    if (!m_connection || m_lost || connectionClosed())
        return;
    m_lost = true; // never used again, and its end told to nobody
    if (m_message >= 0)
        spd_cancel(m_connection); // the library waits for the dispatcher's answer
    spd_close(m_connection);
    m_connection = nullptr;
    m_message = -1;
}

bool SpeechdEngine::open(QString *reason)
{
    if (!installed()) {
        *reason = QStringLiteral("speech-dispatcher is not installed");
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    char *error = nullptr;
    m_connection = spd_open2("tarvell", "voice", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!m_connection) {
        *reason =
            error ? QString::fromLocal8Bit(error).trimmed() : QStringLiteral("could not connect to speech-dispatcher");
        std::free(error);
        return false;
    }
    {
        const QMutexLocker locker(&engineLock);
        eventTarget = this;
    }
    m_connection->callback_begin = &SpeechdEngine::libraryEvent;
    m_connection->callback_end = &SpeechdEngine::libraryEvent;
    m_connection->callback_cancel = &SpeechdEngine::libraryEvent;
    QString refused;
    if (spd_set_notification_on(m_connection, SPD_BEGIN) != 0 || spd_set_notification_on(m_connection, SPD_END) != 0
        || spd_set_notification_on(m_connection, SPD_CANCEL) != 0)
        refused = QStringLiteral("speech-dispatcher does not tell when a text begins and ends");
    // Every text the program speaks is English, whatever the session's locale.
    else if (spd_set_language(m_connection, "en") != 0)
        refused = QStringLiteral("speech-dispatcher has no English voice");
    if (!refused.isEmpty()) {
        // Most likely the dispatcher has just gone: the connection is left
        // as it is, never used again.
        m_lost = true;
        *reason = refused;
        return false;
    }
    watch();
    qCInfo(lcVoice).noquote() << "speech engine: speechd, language en; connected in" << clock.elapsed() << "ms";
    return true;
}

void SpeechdEngine::libraryEvent(std::size_t message, std::size_t /*client*/, SPDNotificationType type)
{
    const QMutexLocker locker(&engineLock);
    if (!eventTarget)
        return;
    QMetaObject::invokeMethod(
        eventTarget, [engine = eventTarget, message = int(message), type] { engine->dispatcherEvent(message, type); },
        Qt::QueuedConnection);
}

// The dispatcher's socket, watched on a descriptor of our own (the library
// closes its own when it sees the end), until it closes or the engine ends.
void SpeechdEngine::watch()
{
    m_socket = ::fcntl(m_connection->socket, F_DUPFD_CLOEXEC, 0);
    m_wake = ::eventfd(0, EFD_CLOEXEC);
    if (m_socket < 0 || m_wake < 0) {
        qCWarning(lcVoice) << "speech-dispatcher: its connection cannot be watched:" << strerror(errno);
        return;
    }
    m_watch = std::thread([this, socket = m_socket, wake = m_wake] {
        pollfd watched[2] = {{socket, POLLRDHUP, 0}, {wake, POLLIN, 0}};
        for (;;) {
            const int ready = ::poll(watched, 2, -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready > 0 && watched[1].revents != 0)
                return; // the engine ends
            if (ready < 0 || (watched[0].revents & Closed) != 0)
                break;
        }
        m_closed = true;
        loseConnectionLater();
    });
}

bool SpeechdEngine::connectionClosed() const
{
    if (m_closed)
        return true;
    if (m_socket < 0)
        return false;
    pollfd socket{m_socket, POLLRDHUP, 0};
    return ::poll(&socket, 1, 0) > 0 && (socket.revents & Closed) != 0;
}

void SpeechdEngine::loseConnection()
{
    if (m_lost)
        return;
    m_lost = true;
    m_closed = true;
    m_message = -1;
    qCWarning(lcVoice) << "speech-dispatcher went away";
    if (listener())
        listener()->lost(QStringLiteral("speech-dispatcher went away"));
}

// From any thread.
void SpeechdEngine::loseConnectionLater()
{
    QMetaObject::invokeMethod(
        this, [this] { loseConnection(); }, Qt::QueuedConnection);
}

void SpeechdEngine::say(int id, const QString &text)
{
    m_id = id;
    m_message = -1;
    if (m_lost || connectionClosed()) {
        // The lost connection is told instead, and the text with it.
        loseConnectionLater();
        return;
    }
    QByteArray bytes = text.toUtf8();
    bytes.replace('\0', ' '); // a C string ends at the first
    if (bytes.isEmpty()) {
        // The dispatcher takes no empty message (and the library loses its
        // place in the conversation if it is sent one): nothing to say.
        tellLater([this, id](Listener &listener) {
            if (!m_lost)
                listener.done(id);
        });
        return;
    }
    // Important: another client's speech (a screen reader's) never cuts it,
    // nor keeps it waiting; its own cancel still stops it.
    const int message = spd_say(m_connection, SPD_IMPORTANT, bytes.constData());
    if (message < 0) {
        if (connectionClosed()) {
            loseConnectionLater();
            return;
        }
        tellLater([this, id](Listener &listener) {
            if (!m_lost)
                listener.failed(id, QStringLiteral("speech-dispatcher did not take the text"));
        });
        return;
    }
    // Its events are posted to this thread, so none of them is seen before
    // its number is known.
    m_message = message;
}

void SpeechdEngine::stop()
{
    if (m_lost || m_message < 0)
        return;
    if (connectionClosed()) {
        loseConnectionLater();
        return;
    }
    // Its cancel event (or its end, if it ended first) lets it go.
    if (spd_cancel(m_connection) != 0 && connectionClosed())
        loseConnectionLater();
}

void SpeechdEngine::dispatcherEvent(int message, SPDNotificationType type)
{
    if (m_lost || message != m_message || !listener())
        return;
    switch (type) {
    case SPD_EVENT_BEGIN:
        listener()->begun(m_id);
        break;
    case SPD_EVENT_END:
        m_message = -1;
        listener()->done(m_id);
        break;
    case SPD_EVENT_CANCEL:
        m_message = -1;
        listener()->stopped(m_id);
        break;
    default:
        break;
    }
}
