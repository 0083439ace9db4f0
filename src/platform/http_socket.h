#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class Timer;

// The GET of one small document, bounded: at most MaxRedirects redirects and
// never from https to http, at most BodyLimit bytes, TimeLimit in all. Only
// https addresses are fetched, and plain http ones on a loopback host: the
// first address and each redirect's target alike.
//
// get() returns at once; later exactly one of the two events runs:
//   PageReceived: a reply with a status of 200 to 299 came whole;
//   Error: the request failed; the code is the QNetworkReply::NetworkError
//     of a failure of the network (no connection, TLS, too many redirects,
//     a redirect to a host not allowed (HostNotFoundError), one from https
//     to http (InsecureRedirectError), the time limit), else the
//     HTTP status of a reply outside 200..299, else TooLarge for a body over
//     the limit.
// abort() stops the request; nothing is reported after it, nor after the
// socket is gone.
class HttpSocket : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxRedirects = 5;
    static constexpr qint64 BodyLimit = qint64(64) * 1024;
    static constexpr int TimeLimit = 15000; // milliseconds
    static constexpr int TooLarge = -2;

    explicit HttpSocket(QObject *parent = nullptr);
    ~HttpSocket() override;

    std::function<void(HttpSocket *, const QByteArray &content)> PageReceived;
    std::function<void(HttpSocket *, int code)> Error;

    void get(const QUrl &url);
    void abort();
    bool isBusy() const { return m_busy; }

    // The time limit of the request in progress (tests fire it by hand).
    Timer *timeLimit() const { return m_timeLimit; }

    static bool allowed(const QUrl &url);
    // A redirect is followed when its target is allowed and it does not lead
    // from https to plain http.
    static bool allowedRedirect(const QUrl &from, const QUrl &to);

private:
    void request(const QUrl &url);
    void followRedirect(const QUrl &target);
    void readBody();
    void replyFinished();
    void fail(int code);
    void stop();
    void dropReply();

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    Timer *m_timeLimit;
    QByteArray m_body;
    int m_redirects = 0; // followed so far in the request in hand
    bool m_busy = false;
};
