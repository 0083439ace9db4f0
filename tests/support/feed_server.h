#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A web server of the test on loopback. Each path answers with a response
// given as raw bytes; a path without one is never answered (its connection
// stays open until the client goes).
class FeedServer : public QTcpServer
{
    Q_OBJECT
public:
    FeedServer();

    // http://127.0.0.1:port, the host to point the update check at.
    QUrl host() const;

    void answer(const QByteArray &path, const QByteArray &response) { m_responses.insert(path, response); }

    static QByteArray ok(const QByteArray &body);
    static QByteArray status(int code, const QByteArray &reason, const QByteArray &extraHeaders = QByteArray());
    static QByteArray redirect(const QByteArray &location);

    // The paths asked for, in order.
    QList<QByteArray> requested;
    // Connections still open of requests that were not answered.
    int heldOpen() const;

private:
    void serve(QTcpSocket *socket);

    QHash<QByteArray, QByteArray> m_responses;
    QList<QPointer<QTcpSocket>> m_held;
};
