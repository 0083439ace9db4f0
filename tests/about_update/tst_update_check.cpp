/*
 * Runs the update check from start to finish against a FeedServer on loopback, with a
 * FixedUpdateHost built from that server's host. App's Check Now action opens the version window
 * (selfTest), whose button opens the modal update window, and the update window's HttpSocket
 * fetches FeedPath. The answer ends as a beep and notice, a question, or nothing. story() flattens
 * what TestEnvironment recorded into lines, and each data row compares those lines whole. init
 * builds the environment, the server and the host in that order, and cleanup deletes them in
 * reverse after closing every window.
 */
#include "about_update/self_test.h"
#include "about_update/update_window.h"
#include "app/app.h"
#include "build_settings.h"
#include "platform/http_socket.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/timer.h"
#include "support/event_wait.h"
#include "support/feed_server.h"
#include "support/fixed_update_host.h"
#include "support/test_environment.h"

#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

using Answer = MessageBoxes::Answer;
// Lets Answer be a QTest data column.
Q_DECLARE_METATYPE(MessageBoxes::Answer)

namespace {
const QByteArray FeedPath = "/Updates/tarvell.xml";

// Fills up to three placeholders with the running version, with majorStep added to the major part:
// for a running 3.1.4, running("%1.%2.%3", 1) gives "4.1.4" and running("00%1.0%2.000%3") gives
// "003.01.0004".
QString running(const char *format = "%1.%2.%3", int majorStep = 0)
{
    return QString::fromLatin1(format)
        .arg(App::MajorVersion() + majorStep)
        .arg(App::MinorVersion())
        .arg(App::BugVersion());
}

// The values go into the XML unescaped, so markup in a description reaches the check as it is. The
// default description matches offer()'s default explanation.
QByteArray feed(const QString &version, const QString &description = QStringLiteral("What is new."),
                const QString &free = QStringLiteral("Yes"))
{
    return FeedServer::ok(("<Update><CurrentVersion>" + version + "</CurrentVersion><Description>" + description
                           + "</Description><Free>" + free + "</Free></Update>")
                              .toUtf8());
}

// What the operator is shown, line by line, as the stories below expect it.
QString current()
{
    return QStringLiteral("notice: You are using the current version. No update is available.");
}

// The code is whatever the rows expect: an HTTP status, a QNetworkReply error value, -1 for a feed
// without a usable CurrentVersion, or -2 for a body over 64 KiB.
QString failure(int code)
{
    return QStringLiteral("notice: There was a communication error with the website. Please try again later. "
                          "(Code: %1)")
        .arg(code);
}

// Written in the form story() gives a question: its text, then " | " and the explanation. %2 is
// the running short version, and `free` picks the wording.
QString offer(const QString &version, bool free, const QString &explanation = QStringLiteral("What is new."))
{
    return QStringLiteral("question: Version %1 is now available. (You are using version %2.) %3 | %4")
        .arg(version, App::ShortVersion(),
             free ? QStringLiteral("This is a free upgrade. Would you like to automatically download this update "
                                   "(using your web browser)?")
                  : QStringLiteral("This is a paid upgrade. Would you like to automatically download the trial "
                                   "version (using your web browser)?"),
             explanation);
}
} // namespace

// The update check, run against a web server of the test on loopback: from
// "Check for Updates" to what the operator sees and which address opens.
class UpdateCheckTest : public QObject
{
    Q_OBJECT

    TestEnvironment *env = nullptr;
    FeedServer *server = nullptr;
    FixedUpdateHost *host = nullptr;

    // The check as the operator saw it: the beep, the boxes, the addresses
    // opened, and whether the update window is still open.
    QStringList story() const
    {
        // All beeps come first, however they interleave with the boxes, so a row checks how many
        // beeps there were but not when they came.
        QStringList lines;
        for (int i = 0; i < env->messages.beeps; ++i)
            lines << QStringLiteral("beep");
        int question = 0;
        // The nth question record is paired with the nth recorded question by the counter; value()
        // gives an empty explanation if there are fewer questions than records.
        for (const ScriptedMessageBoxes::Record &record : env->messages.records) {
            if (record.kind == ScriptedMessageBoxes::Kind::Question)
                lines << QStringLiteral("question: ") + record.text + QStringLiteral(" | ")
                             + env->messages.questions.value(question++).explanation;
            else
                lines << QStringLiteral("notice: ") + record.text;
        }
        for (const QUrl &url : env->links.opened)
            lines << QStringLiteral("open: ") + url.toString();
        // A row ends with this line only when the update window outlives the check, and it says
        // whether the progress bar was hidden.
        if (updateWindow *open = updateWindow::existing())
            lines << QStringLiteral("left open: ") + open->StaticText1()->text()
                         + (open->ProgressBar1()->isHidden() ? QStringLiteral(", bar hidden") : QString());
        return lines;
    }

    // A check whose window stays open (Go to Website) ends with its first message, so either
    // condition ends the wait.
    bool checkIsOver() const { return !updateWindow::existing() || !env->messages.records.isEmpty(); }

    // "Check Now", then "Check for Updates".
    updateWindow *startCheck()
    {
        // Gives nullptr when Check Now brought up no version window, and callers then fail on
        // QVERIFY(window).
        App::instance()->_CheckforUpdateCheckNow_Action();
        selfTest *versionWindow = selfTest::existing();
        if (!versionWindow)
            return nullptr;
        versionWindow->PushButton1()->click();
        return updateWindow::existing();
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        server = new FeedServer;
        host = new FixedUpdateHost(server->host());
    }

    // Deleted in the reverse of the order init built them.
    void cleanup()
    {
        for (Window *window : Window::openWindows())
            window->close();
        delete host;
        delete server;
        delete env;
    }

    void outcomes_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("expected");

        const QString newer = running("%1.%2.%3", 1);
        const QString older = running("%1.%2.%3", -1);
        const QString site = QStringLiteral("open: ") + QUrl(QStringLiteral(TARVELL_WEB_SITE)).toString();
        const QString download = QStringLiteral("open: ") + QUrl(QStringLiteral(TARVELL_DOWNLOAD_URL)).toString();

        QTest::newRow("same version") << feed(running()) << Answer::Cancel << QStringList{current()};
        // A fourth version field is ignored in the comparison.
        QTest::newRow("four fields") << feed(running("%1.%2.%3.77")) << Answer::Cancel << QStringList{current()};
        // "x.y" equals the running version only when its third part is 0, so this row exists only
        // then.
        if (App::BugVersion() == 0)
            QTest::newRow("two fields") << feed(QStringLiteral("%1.%2").arg(App::MajorVersion()).arg(App::MinorVersion()))
                                        << Answer::Cancel << QStringList{current()};
        // Parts are compared as numbers, so leading zeros make no difference.
        QTest::newRow("leading zeros") << feed(running("00%1.0%2.000%3")) << Answer::Cancel << QStringList{current()};
        QTest::newRow("newer, free") << feed(newer) << Answer::Cancel << QStringList{offer(newer, true)};
        // Any version other than the running one is offered, an older one too.
        QTest::newRow("older is offered too") << feed(older) << Answer::Cancel << QStringList{offer(older, true)};
        // Yes is matched without regard to case, but blanks around it make the upgrade paid.
        QTest::newRow("lower-case yes is free") << feed(newer, "x", "yes") << Answer::Cancel
                                                << QStringList{offer(newer, true, "x")};
        QTest::newRow("blanks around Yes: paid") << feed(newer, "x", " Yes ") << Answer::Cancel
                                                 << QStringList{offer(newer, false, "x")};
        // Without Free the upgrade is paid; without Description the explanation is empty.
        QTest::newRow("no Free tag: paid")
            << FeedServer::ok(("<CurrentVersion>" + newer + "</CurrentVersion>").toUtf8()) << Answer::Cancel
            << QStringList{offer(newer, false, "")};
        // The elements are found by name anywhere in the page, in any order.
        QTest::newRow("tags in any order, inside other elements")
            << FeedServer::ok(("<rss><channel><Free>Yes</Free>\n<item><Description>Faster.</Description></item>"
                               "<x><CurrentVersion>" + newer + "</CurrentVersion></x></channel></rss>")
                                  .toUtf8())
            << Answer::Cancel << QStringList{offer(newer, true, "Faster.")};
        // Only the first CurrentVersion counts.
        QTest::newRow("two CurrentVersion elements: the first counts")
            << FeedServer::ok(("<CurrentVersion>" + running() + "</CurrentVersion><CurrentVersion>" + newer
                               + "</CurrentVersion>")
                                  .toUtf8())
            << Answer::Cancel << QStringList{current()};
        // The description is shown as raw text: tags and the entity stay exactly as written, and
        // no link is opened.
        QTest::newRow("markup and links in the description stay text")
            << feed(newer, "<b>Bold</b> &amp; <a href=\"https://evil.example\">here</a>") << Answer::Cancel
            << QStringList{offer(newer, true, "<b>Bold</b> &amp; <a href=\"https://evil.example\">here</a>")};

        QTest::newRow("OK opens the download page") << feed(newer) << Answer::Action
                                                    << QStringList{offer(newer, true), download};
        // Alternate opens the site, and the window stays open with its bar hidden, which is the
        // last line of the story.
        QTest::newRow("Go to Website leaves the window open")
            << feed(newer) << Answer::Alternate
            << QStringList{offer(newer, true), site, "left open: Checking for updates..., bar hidden"};

        // An empty story has no left-open line either, so the window closed without a message.
        QTest::newRow("empty page: closes silently") << FeedServer::ok("") << Answer::Cancel << QStringList{};
        QTest::newRow("404") << FeedServer::status(404, "Not Found") << Answer::Cancel
                             << QStringList{"beep", failure(404)};
        // A status that is not a success fails the check even when the body holds a valid feed.
        QTest::newRow("500 with a feed as its body")
            << FeedServer::status(500, ("<CurrentVersion>" + running() + "</CurrentVersion>").toUtf8())
            << Answer::Cancel << QStringList{"beep", failure(500)};
        // A relative redirect is followed; outcomes() answers /elsewhere.xml with the current
        // version.
        QTest::newRow("302 to the same server") << FeedServer::redirect("/elsewhere.xml") << Answer::Cancel
                                                << QStringList{current()};
        // A redirect's target must pass the address's own rule: plain http
        // only on a loopback host.
        QTest::newRow("302 to plain http elsewhere")
            << FeedServer::redirect("http://updates.example" + FeedPath) << Answer::Cancel
            << QStringList{"beep", failure(QNetworkReply::HostNotFoundError)};
        // A redirect to the same path repeats until the reply gives up with TooManyRedirectsError.
        QTest::newRow("redirect loop") << FeedServer::redirect(FeedPath) << Answer::Cancel
                                       << QStringList{"beep", failure(QNetworkReply::TooManyRedirectsError)};
        // An empty CurrentVersion counts as none.
        QTest::newRow("no CurrentVersion") << feed("", "x") << Answer::Cancel << QStringList{"beep", failure(-1)};
        QTest::newRow("a page without tags") << FeedServer::ok("<html>Hello</html>") << Answer::Cancel
                                             << QStringList{"beep", failure(-1)};
        QTest::newRow("CurrentVersion never closed")
            << FeedServer::ok(("<CurrentVersion>" + newer).toUtf8()) << Answer::Cancel
            << QStringList{"beep", failure(-1)};
        // 70 * 1024 bytes of description pushes the body past 64 KiB, and it fails with -2 even
        // though its version is current.
        QTest::newRow("body over 64 KiB") << feed(running(), QString(qsizetype(70) * 1024, QLatin1Char('x'))) << Answer::Cancel
                                          << QStringList{"beep", failure(-2)};
        // clang-format on
    }

    void outcomes()
    {
        QFETCH(QByteArray, response);
        QFETCH(Answer, answer);
        QFETCH(QStringList, expected);
        server->answer(FeedPath, response);
        server->answer("/elsewhere.xml", feed(running()));
        // The queued answer is used only if a question is asked; rows that end in a notice leave
        // it unused.
        env->messages.queueQuestion(answer);

        updateWindow *window = startCheck();
        QVERIFY(window);
        QVERIFY(window->isModal());
        QVERIFY(!selfTest::existing());
        QTRY_VERIFY_WITH_TIMEOUT(checkIsOver(), EventWaitLimitMs);
        QCOMPARE(story(), expected);
        QVERIFY(!selfTest::existing());
        // The first request is always for FeedPath, whatever the server's answer redirects to.
        QCOMPARE(server->requested.first(), FeedPath);

        // A window still open after the story is closed with its Cancel button, which must leave
        // neither window behind.
        if (updateWindow *open = updateWindow::existing()) {
            open->PushButton1()->click();
            QVERIFY(!updateWindow::existing());
            QVERIFY(!selfTest::existing());
        }
    }

    // Empty captions stand for the message box's standard buttons.
    void theUpgradeQuestion()
    {
        server->answer(FeedPath, feed(running("%1.%2.%3", 1)));
        startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(env->messages.questions.size(), 1, EventWaitLimitMs);
        const MessageBoxes::Question &q = env->messages.questions.first();
        QCOMPARE(q.title, QStringLiteral("New version available!"));
        QCOMPARE(q.icon, MessageBoxes::Icon::Question);
        QVERIFY(q.actionCaption.isEmpty()); // the standard "OK"
        QVERIFY(q.cancelVisible);
        QVERIFY(q.cancelCaption.isEmpty()); // the standard "Cancel"
        QCOMPARE(q.alternateCaption, QStringLiteral("Go to Website"));
    }

    // No answer is set for FeedPath; heldOpen() reaching 1 shows the server has the request and is
    // keeping it open. fire() below sets off the 15000 ms limit at once, and the connection must
    // then be dropped.
    void aServerThatNeverAnswers()
    {
        updateWindow *window = startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(server->heldOpen(), 1, EventWaitLimitMs);
        QCOMPARE(window->StaticText1()->text(), QStringLiteral("Checking for updates..."));
        QCOMPARE(window->ProgressBar1()->maximum(), 0); // busy
        QVERIFY(window->hp()->timeLimit()->isRunning());
        QCOMPARE(window->hp()->timeLimit()->period(), 15000);
        window->hp()->timeLimit()->fire();
        QCOMPARE(story(), (QStringList{"beep", failure(QNetworkReply::TimeoutError)}));
        QTRY_COMPARE_WITH_TIMEOUT(server->heldOpen(), 0, EventWaitLimitMs);
    }

    // Cancel or the close button stops the request; nothing that would
    // arrive later reaches the closed window.
    void closingDuringTheRequest_data()
    {
        QTest::addColumn<bool>("viaCancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("close button") << false;
    }

    // Either way the window is gone at once and its socket idle, the server sees the connection
    // closed, and nothing at all is shown.
    void closingDuringTheRequest()
    {
        QFETCH(bool, viaCancel);
        updateWindow *window = startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(server->heldOpen(), 1, EventWaitLimitMs);
        HttpSocket *socket = window->hp();
        if (viaCancel)
            window->PushButton1()->click();
        else
            window->close();
        QVERIFY(!updateWindow::existing());
        QVERIFY(!selfTest::existing());
        QVERIFY(!socket->isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(server->heldOpen(), 0, EventWaitLimitMs);
        QCOMPARE(story(), QStringList{});
    }

    // The first window is closed while its request is still held; a new check then makes a request
    // of its own, and only the second one, now answered, shows the notice.
    void oneRequestPerWindow()
    {
        updateWindow *window = startCheck();
        QTRY_COMPARE_WITH_TIMEOUT(server->requested.size(), 1, EventWaitLimitMs);
        QCOMPARE(updateWindow::instance(), window);
        window->close();
        server->answer(FeedPath, feed(running()));
        startCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!updateWindow::existing(), EventWaitLimitMs);
        QCOMPARE(server->requested.size(), 2);
        QCOMPARE(story(), QStringList{current()});
    }

    void automaticCheckSkipsTheNotice()
    {
        server->answer(FeedPath, feed(running()));
        updateWindow *window = startCheck();
        // Set after startCheck has already sent the request, so the flag is read only when the
        // answer arrives; the current version then closes the window with no notice.
        window->automaticCheck = true;
        QTRY_VERIFY_WITH_TIMEOUT(!updateWindow::existing(), EventWaitLimitMs);
        QCOMPARE(story(), QStringList{});
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    // Return and Escape both press Cancel.
    void keys()
    {
        QFETCH(int, key);
        updateWindow *window = startCheck();
        // Each of the three keys closes the window, as Cancel does.
        QTest::keyClick(window, Qt::Key(key));
        QVERIFY(!updateWindow::existing());
    }

    // Not modal, fixed in size and with only a close button; a second Check Now returns the same
    // window from both accessors.
    void theVersionWindow()
    {
        App::instance()->_CheckforUpdateCheckNow_Action();
        selfTest *window = selfTest::existing();
        QVERIFY(window && window->isVisible() && !window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Self Test"));
        QCOMPARE(window->StaticText1()->text(), QStringLiteral("Version:"));
        QCOMPARE(window->StaticText2()->text(), App::LongVersion());
        QCOMPARE(window->StaticText2()->geometry(), QRect(99, 19, 76, 20));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Check for Updates"));
        QCOMPARE(window->contentWidth(), 212);
        QCOMPARE(window->contentHeight(), 103);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowFlags()
                     & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
                 Qt::WindowCloseButtonHint);

        // "Check Now" again brings up the same window.
        App::instance()->_CheckforUpdateCheckNow_Action();
        QCOMPARE(selfTest::existing(), window);
        QCOMPARE(selfTest::instance(), window);
    }

    // After a check, "Check Now" builds a fresh version window.
    void aFreshVersionWindowAfterACheck()
    {
        // After a check the version window is deleted, not hidden, and the next Check Now builds a
        // new one showing the true version.
        server->answer(FeedPath, feed(running()));
        App::instance()->_CheckforUpdateCheckNow_Action();
        QPointer<selfTest> first = selfTest::existing();
        first->PushButton1()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!updateWindow::existing(), EventWaitLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!first, EventWaitLimitMs); // gone, not just hidden
        App::instance()->_CheckforUpdateCheckNow_Action();
        QVERIFY(selfTest::existing());
        QCOMPARE(selfTest::existing()->StaticText2()->text(), App::LongVersion());
    }

    // Return presses "Check for Updates"; Escape presses nothing.
    void versionWindowKeys()
    {
        App::instance()->_CheckforUpdateCheckNow_Action();
        // Escape leaves the version window open, while Return on its button starts the check and
        // closes it.
        QTest::keyClick(selfTest::existing(), Qt::Key_Escape);
        QVERIFY(selfTest::existing());
        QVERIFY(!updateWindow::existing());
        QTest::keyClick(selfTest::existing()->PushButton1(), Qt::Key_Return);
        QVERIFY(updateWindow::existing());
        QVERIFY(!selfTest::existing());
    }

    void theUpdateWindow()
    {
        updateWindow *window = startCheck();
        QCOMPARE(window->windowTitle(), QStringLiteral("Update"));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->contentWidth(), 300);
        QCOMPARE(window->contentHeight(), 120);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        // Unlike the other two windows, the update window can be minimized, but not maximized.
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->PushButton1()->text(), QStringLiteral("Cancel"));
        QCOMPARE(window->PushButton1()->geometry(), QRect(208, 80, 72, 20));
        QCOMPARE(window->ProgressBar1()->geometry(), QRect(20, 46, 260, 12));
    }
};

int main(int argc, char **argv)
{
    // App comes first, so that App::instance() has a program behind it in every test.
    App app(argc, argv);
    UpdateCheckTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_update_check.moc"
