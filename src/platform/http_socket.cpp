#include "platform/http_socket.h"

#include "platform/handler.h"
#include "platform/timer.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
int statusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool success(int status)
{
    return status >= 200 && status <= 299;
}

// The statuses whose Location the client follows.
bool redirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}
} // namespace

HttpSocket::HttpSocket(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_timeLimit(new Timer(this))
{
    // Redirects are followed here, each target checked against the same
    // rule as the first address.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_timeLimit->setPeriod(TimeLimit);
    m_timeLimit->Action = [this](Timer *) { fail(QNetworkReply::TimeoutError); };
}

HttpSocket::~HttpSocket()
{
    stop();
}

bool HttpSocket::allowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http")
           && (url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback());
}

bool HttpSocket::allowedRedirect(const QUrl &from, const QUrl &to)
{
    return allowed(to) && (from.scheme() != QLatin1String("https") || to.scheme() == QLatin1String("https"));
}

void HttpSocket::get(const QUrl &url)
{
    stop();
    m_busy = true;
    m_body.clear();
    m_redirects = 0;
    m_timeLimit->setMode(Timer::Single);
    if (!allowed(url)) {
        // Reported from the event loop, like every other outcome.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_busy && !m_reply)
                    fail(QNetworkReply::ProtocolUnknownError);
            },
            Qt::QueuedConnection);
        return;
    }
    request(url);
}

void HttpSocket::request(const QUrl &url)
{
    m_reply = m_manager->get(QNetworkRequest(url));
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpSocket::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &HttpSocket::replyFinished);
}

void HttpSocket::followRedirect(const QUrl &target)
{
    const QUrl from = m_reply->url();
    const QUrl to = from.resolved(target);
    if (++m_redirects > MaxRedirects) {
        fail(QNetworkReply::TooManyRedirectsError);
        return;
    }
    if (!allowed(to)) {
        // A host the program may not fetch from is, for it, a host not found.
        fail(QNetworkReply::HostNotFoundError);
        return;
    }
    if (!allowedRedirect(from, to)) {
        fail(QNetworkReply::InsecureRedirectError);
        return;
    }
    dropReply();
    request(to);
}

void HttpSocket::abort()
{
    stop();
}

void HttpSocket::stop()
{
    m_busy = false;
    m_timeLimit->setMode(Timer::Off);
    dropReply();
}

void HttpSocket::dropReply()
{
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpSocket::fail(int code)
{
    stop();
    Handler::run(Error, this, code);
}

void HttpSocket::readBody()
{
    // Only a successful reply's body is kept, and only up to the limit; one
    // that is not a success is reported by its status when it ends.
    if (!success(statusOf(m_reply))) {
        m_reply->skip(m_reply->bytesAvailable());
        return;
    }
    m_body += m_reply->read(BodyLimit + 1 - m_body.size());
    if (m_body.size() > BodyLimit)
        fail(TooLarge);
}

void HttpSocket::replyFinished()
{
    const QNetworkReply::NetworkError error = m_reply->error();
    const int status = statusOf(m_reply);
    // Errors from 200 on are Qt's reading of an HTTP status; the status itself
    // is what the operator is shown then.
    if (error != QNetworkReply::NoError && (status == 0 || error < 200)) {
        fail(error);
        return;
    }
    const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (redirect(status) && target.isValid()) {
        followRedirect(target);
        return;
    }
    if (!success(status)) {
        fail(status);
        return;
    }
    readBody();
    if (!m_busy)
        return;
    const QByteArray body = m_body;
    stop();
    m_body.clear();
    Handler::run(PageReceived, this, body);
}
