/*
 * These tests cover a bounded HTTP GET: which addresses and redirects its static checks accept,
 * that a refused address fails only from the event loop and that abort() drops that report, and
 * where the body size limit falls. watch() installs callbacks that turn each outcome into a line
 * in events, so every test compares those lines instead of inspecting replies.
 */
#include "platform/http_socket.h"
#include "support/event_wait.h"
#include "support/feed_server.h"

#include <QNetworkReply>
#include <QTest>

// The bounded GET under the update check: what it fetches at all, and the
// edge of its size limit. What each outcome shows the operator is tested with
// the update window.
class HttpSocketTest : public QObject
{
    Q_OBJECT

    QStringList events;

    void watch(HttpSocket &socket)
    {
        // Cleared first so a test sees only the outcomes of the socket it just watched; a page is
        // recorded by its size and an error by its code.
        events.clear();
        socket.PageReceived = [this](HttpSocket *, const QByteArray &content) {
            events << QStringLiteral("page %1").arg(content.size());
        };
        socket.Error = [this](HttpSocket *, int code) { events << QStringLiteral("error %1").arg(code); };
    }

private slots:
    void onlyHttpsOrLoopbackHttp_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://updates.example/Updates/tarvell.xml" << true;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("http ::1") << "http://[::1]:8080/x" << true;
        QTest::newRow("http localhost") << "http://localhost/x" << true;
        QTest::newRow("http elsewhere") << "http://updates.example/x" << false;
        // A host that merely begins with a loopback address is another host, so plain http to it
        // is refused.
        QTest::newRow("http lookalike") << "http://127.0.0.1.updates.example/x" << false;
        QTest::newRow("ftp") << "ftp://updates.example/x" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // The scheme alone is not enough: an https address without a host is refused.
        QTest::newRow("no host") << "https:///x" << false;
    }

    void onlyHttpsOrLoopbackHttp()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(HttpSocket::allowed(QUrl(url)), allowed);
    }

    // A redirect's target passes the same rule as an address, and never
    // leads from https to plain http.
    void redirects_data()
    {
        // clang-format off
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https to https elsewhere") << "https://a.example/x" << "https://b.example/y" << true;
        // Loopback http is allowed as an address, yet a redirect from https may not step down to
        // it.
        QTest::newRow("https to http on loopback") << "https://a.example/x" << "http://127.0.0.1/y" << false;
        QTest::newRow("loopback http to loopback http") << "http://127.0.0.1:80/x" << "http://localhost:81/y" << true;
        QTest::newRow("loopback http to https") << "http://127.0.0.1/x" << "https://b.example/y" << true;
        QTest::newRow("loopback http to http elsewhere") << "http://127.0.0.1/x" << "http://b.example/y" << false;
        QTest::newRow("loopback http to a file") << "http://127.0.0.1/x" << "file:///etc/passwd" << false;
        // clang-format on
    }

    void redirects()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(HttpSocket::allowedRedirect(QUrl(from), QUrl(to)), allowed);
    }

    // A refused address is reported from the event loop, like any other
    // failure, never inside get(); abort() silences it.
    void aRefusedAddressFailsLater()
    {
        HttpSocket socket;
        watch(socket);
        socket.get(QUrl(QStringLiteral("http://updates.example/x")));
        // get() has returned without any outcome, so the failure must still be queued.
        QVERIFY(events.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(
            events, QStringList{QStringLiteral("error %1").arg(QNetworkReply::ProtocolUnknownError)}, EventWaitLimitMs);

        socket.get(QUrl(QStringLiteral("http://updates.example/x")));
        socket.abort();
        // Delivers whatever get() posted to the socket right now; a report that survived abort()
        // would make events two long.
        QCoreApplication::sendPostedEvents(&socket); // where the report would have run
        QCOMPARE(events.size(), 1);
    }

    void theBodyLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        // A body of exactly BodyLimit bytes arrives whole; one byte more already gives the same
        // error as twenty times the limit.
        QTest::newRow("exactly the limit") << int(HttpSocket::BodyLimit) << "page 65536";
        QTest::newRow("one byte over") << int(HttpSocket::BodyLimit + 1) << "error -2";
        QTest::newRow("far over") << int(HttpSocket::BodyLimit * 20) << "error -2";
    }

    void theBodyLimit()
    {
        QFETCH(int, size);
        QFETCH(QString, expected);
        FeedServer server;
        server.answer("/big", FeedServer::ok(QByteArray(size, 'x')));
        HttpSocket socket;
        watch(socket);
        // Only the path is set, so the server's scheme, host and port are kept.
        QUrl url = server.host();
        url.setPath(QStringLiteral("/big"));
        socket.get(url);
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 1, EventWaitLimitMs);
        QCOMPARE(events.first(), expected);
        // After either outcome the socket is idle again, ready for another get().
        QVERIFY(!socket.isBusy());
    }
};

QTEST_MAIN(HttpSocketTest)
#include "tst_http_socket.moc"
