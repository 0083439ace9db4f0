/*
 * Answers HTTP requests on loopback with canned raw bytes. Each connection's bytes are gathered
 * until the headers end, the path is looked up among the responses given to answer(), and the
 * match is written before the connection closes. An unanswered path is still recorded and its
 * socket is kept open, which heldOpen() counts.
 */
#include "support/feed_server.h"

#include <QTcpSocket>

FeedServer::FeedServer()
{
    // Port 0 lets the system pick a free port, which host() reads back.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            // A socket deletes itself when the client leaves, so its QPointer in m_held turns
            // null.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl FeedServer::host() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serverPort()));
}

QByteArray FeedServer::ok(const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

// status(404, "Not Found") sends the body "Not Found" with Content-Length 9.
QByteArray FeedServer::status(int code, const QByteArray &reason, const QByteArray &extraHeaders)
{
    // The reason is the body as well.
    return "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n" + extraHeaders
           + "Content-Length: " + QByteArray::number(reason.size()) + "\r\nConnection: close\r\n\r\n" + reason;
}

QByteArray FeedServer::redirect(const QByteArray &location)
{
    return status(302, "Found", "Location: " + location + "\r\n");
}

void FeedServer::serve(QTcpSocket *socket)
{
    // A request may come over several readyRead calls, so its bytes are kept on the socket until
    // the blank line arrives.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    // The path is the second word of the request line: "GET /feed.xml HTTP/1.1" gives "/feed.xml".
    const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
    requested.append(path);
    const auto response = m_responses.constFind(path);
    if (response == m_responses.cend()) {
        m_held.append(socket);
        return;
    }
    socket->write(*response);
    socket->disconnectFromHost();
}

int FeedServer::heldOpen() const
{
    int open = 0;
    for (const QPointer<QTcpSocket> &socket : m_held)
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++open;
    return open;
}
