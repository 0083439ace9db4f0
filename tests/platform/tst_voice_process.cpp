/*
 * Checks the voice protocol's line format and the program's handling of real child processes. The
 * first tests encode and parse requests and reports: they check that each one round-trips byte for
 * byte and that malformed lines are refused. The process tests run shell scripts written into one
 * temporary directory. Each one wires the Reported and EnginesInstalled callbacks before start(),
 * then polls with QTRY macros bounded by EventWaitLimitMs. Failure tests wait again after the
 * first Failed report to prove that no second one follows. Teardown tests check that destroying a
 * VoiceProcess or calling endAll() neither blocks nor leaves an unresponsive child alive.
 */
#include "platform/voice_process.h"
#include "support/event_wait.h"
#include "voice/voice_protocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>

// The voice process's protocol, and the program's side of the voice process:
// its reports come through with the numbers of their texts, and whatever the
// process does, the program hears one failure of that engine, never more,
// and never waits for it.
class VoiceProcessTest : public QObject
{
    Q_OBJECT

    using Request = VoiceProtocol::Request;
    using Report = VoiceProtocol::Report;
    using Heard = SpeechEngine::Report;

    // Holds every script and marker file for the whole test object, so script names must differ
    // between tests that share it.
    QTemporaryDir m_dir;

    // A stand-in for the voice process: a shell script.
    QString script(const QString &name, const QByteArray &body)
    {
        QString path = QDir(m_dir.path()).filePath(name);
        QFile file(path);
        // An unopenable file yields an empty path, not a failed test.
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The shebang lets the kernel hand the body to /bin/sh when the process is started.
        file.write("#!/bin/sh\n" + body);
        file.close();
        // Without ExeOwner the file could not be executed.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

private slots:
    // No text can break a line or pass for another message.
    void everyTextTravelsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a call") << QStringLiteral("G-52. G5,2");
        QTest::newRow("empty") << QString();
        // Each of LF, CRLF and CR must be escaped, or the encoded line would contain more than one
        // newline.
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\rfour");
        // Unescaped, the embedded "stop" would read as a separate request.
        QTest::newRow("a request inside") << QStringLiteral("x\nstop\nsay y");
        // The percent sign must itself be escaped, or "%0A" in the text would come back as a
        // newline.
        QTest::newRow("blanks, percent, tab") << QStringLiteral("  50% \t off %0A ");
        // Covers a character outside the Basic Multilingual Plane and an embedded NUL, which
        // QStringLiteral keeps because its length comes from the literal's size.
        QTest::newRow("any character") << QStringLiteral("Bingo! \u00e9\u00df\u4e2d\U0001F600 \u0000 end");
    }

    void everyTextTravelsWhole()
    {
        QFETCH(QString, text);
        const QByteArray line = VoiceProtocol::requestLine({Request::Kind::Say, 12, text});
        // The only newline allowed is the terminator.
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.endsWith('\n'));
        // The parsers take a line without its terminator, hence chopped(1).
        const std::optional<Request> request = VoiceProtocol::parseRequest(QByteArrayView(line).chopped(1));
        QVERIFY(request);
        QCOMPARE(request->kind, Request::Kind::Say);
        QCOMPARE(request->id, 12);
        QCOMPARE(request->text, text);

        // An error report carries the text as its reason; the braces are its empty engine list.
        const QByteArray error = VoiceProtocol::reportLine({Report::Kind::Error, 12, {}, text});
        QCOMPARE(error.count('\n'), 1);
        const std::optional<Report> report = VoiceProtocol::parseReport(QByteArrayView(error).chopped(1));
        QVERIFY(report && report->kind == Report::Kind::Error);
        QCOMPARE(report->id, 12);
        QCOMPARE(report->reason, text);
    }

    // Every request and report about a text names it, and reads back as it
    // was written.
    void everyMessageNamesItsText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("request");
        QTest::newRow("stop") << QByteArray("stop 7") << 7 << true;
        // The largest accepted id is INT_MAX, and a blank inside the text travels as %20.
        QTest::newRow("say") << QByteArray("say 2147483647 B-1.%20B1") << 2147483647 << true;
        QTest::newRow("begun") << QByteArray("begun 1") << 1 << false;
        QTest::newRow("done") << QByteArray("done 30") << 30 << false;
        QTest::newRow("stopped") << QByteArray("stopped 4") << 4 << false;
        QTest::newRow("a text failed") << QByteArray("error 5 Audio%20streaming%20error") << 5 << false;
        // Id 0 is allowed in an error and marks a failure of the engine itself, while a done with
        // id 0 is refused.
        QTest::newRow("the engine failed") << QByteArray("error 0 no%20sound%20server") << 0 << false;
    }

    void everyMessageNamesItsText()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, id);
        QFETCH(bool, request);
        if (request) {
            const std::optional<Request> message = VoiceProtocol::parseRequest(line);
            QVERIFY(message);
            QCOMPARE(message->id, id);
            // Re-encoding must reproduce the exact bytes, so there is one encoding per message;
            // lower-case escapes, for instance, are refused.
            QCOMPARE(VoiceProtocol::requestLine(*message), line + '\n');
        } else {
            const std::optional<Report> message = VoiceProtocol::parseReport(line);
            QVERIFY(message);
            QCOMPARE(message->id, id);
            QCOMPARE(VoiceProtocol::reportLine(*message), line + '\n');
        }
    }

    void whatIsNotAMessage_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("request");
        QTest::newRow("nothing") << QByteArray() << true;
        QTest::newRow("unknown word") << QByteArray("shout 1 hello") << true;
        QTest::newRow("say without a number") << QByteArray("say hello") << true;
        QTest::newRow("say without a text") << QByteArray("say 1") << true;
        // Blanks inside a text must arrive escaped.
        QTest::newRow("raw blank in a text") << QByteArray("say 1 a b") << true;
        QTest::newRow("broken escape") << QByteArray("say 1 a%2") << true;
        QTest::newRow("lower-case escape") << QByteArray("say 1 %0a") << true;
        // Escapes are decoded to bytes that must form valid UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("say 1 %FF%FE") << true;
        QTest::newRow("stop without a number") << QByteArray("stop") << true;
        QTest::newRow("stop with more") << QByteArray("stop 1 now") << true;
        // Ids must be positive decimal numbers without a sign or leading zero, and no larger than
        // 2147483647.
        QTest::newRow("text 0") << QByteArray("stop 0") << true;
        QTest::newRow("a leading zero") << QByteArray("stop 01") << true;
        QTest::newRow("a sign") << QByteArray("stop +1") << true;
        QTest::newRow("past the largest number") << QByteArray("stop 2147483648") << true;
        QTest::newRow("a report as a request") << QByteArray("ready") << true;
        // Request and report keywords are kept apart; neither parser accepts the other's.
        QTest::newRow("a request as a report") << QByteArray("stop 1") << false;
        QTest::newRow("ready with more") << QByteArray("ready!") << false;
        QTest::newRow("begun without a number") << QByteArray("begun") << false;
        QTest::newRow("done of text 0") << QByteArray("done 0") << false;
        QTest::newRow("stopped, not a number") << QByteArray("stopped x") << false;
        QTest::newRow("error without a reason") << QByteArray("error 3") << false;
        QTest::newRow("error without a number") << QByteArray("error no%20socket") << false;
        // Two blanks in a row would make an empty engine name.
        QTest::newRow("an empty engine name") << QByteArray("engines flite  speechd") << false;
        QTest::newRow("a crash message") << QByteArray("Segmentation fault") << false;
    }

    void whatIsNotAMessage()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, request);
        if (request)
            QVERIFY(!VoiceProtocol::parseRequest(line));
        else
            QVERIFY(!VoiceProtocol::parseReport(line));
    }

    void theEnginesInstalled()
    {
        // Engine names follow the keyword in the order given, separated by single blanks.
        const QByteArray line = VoiceProtocol::reportLine({Report::Kind::Engines, 0, {"speechd", "flite"}, {}});
        QCOMPARE(line, QByteArray("engines speechd flite\n"));
        const std::optional<Report> report = VoiceProtocol::parseReport(QByteArrayView(line).chopped(1));
        QVERIFY(report);
        QCOMPARE(report->engines, (QStringList{"speechd", "flite"}));
        // A bare "engines" is an empty list, unlike an empty name inside the list.
        const std::optional<Report> none = VoiceProtocol::parseReport("engines");
        QVERIFY(none && none->kind == Report::Kind::Engines && none->engines.isEmpty());
    }

    // What the voice process says comes through, each report with the
    // number of its text.
    void reportsComeThroughWithTheirNumbers()
    {
        // The script answers in request order: the first say with begun and done, the stop with
        // stopped, the second say with an error. It then execs sleep so the process stays alive
        // and no end-of-process failure follows.
        const QString program =
            script(QStringLiteral("talks"), "echo 'engines speechd flite'; echo ready\n"
                                            "read word n text; echo \"begun $n\"; echo \"done $n\"\n"
                                            "read word n; echo \"stopped $n\"\n"
                                            "read word n text; echo \"error $n no%20audio\"\n"
                                            "exec sleep 30\n");
        QList<Heard> heard;
        QStringList installed;
        VoiceProcess voice(program, QStringLiteral("flite"));
        voice.Reported = [&](const Heard &report) { heard << report; };
        voice.EnginesInstalled = [&](const QStringList &engines) { installed = engines; };
        voice.start();
        // Ready is the first report passed through Reported; the engines line before it goes only
        // to EnginesInstalled.
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 1, EventWaitLimitMs);
        QCOMPARE(installed, (QStringList{"speechd", "flite"}));
        // Requests are sent straight after ready, and the script reads them one line at a time.
        voice.say(7, QStringLiteral("B-1. B1"));
        voice.stop(8);
        voice.say(9, QStringLiteral("B-2. B2"));
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 5, EventWaitLimitMs);
        using Kind = Heard::Kind;
        const QList<std::pair<Kind, int>> expected{
            {Kind::Ready, 0}, {Kind::Begun, 7}, {Kind::Done, 7}, {Kind::Stopped, 8}, {Kind::Failed, 9}};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(heard.at(i).kind, expected.at(i).first);
            QCOMPARE(heard.at(i).text, expected.at(i).second);
        }
        // The reason arrives with its %20 decoded.
        QCOMPARE(heard.last().reason, QStringLiteral("no audio"));
    }

    // Whatever goes wrong with the voice process is one failure of its
    // engine (about no text), and it is gone.
    void aVoiceProcessThatFailsIsOneFailure_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        // An empty body means no script is written, so the program path names a file that does not
        // exist.
        QTest::newRow("cannot be started") << QByteArray() << "the voice process could not start";
        QTest::newRow("ends") << QByteArray("echo 'engines flite'; echo ready; exit 3\n")
                              << "the voice process ended (code 3)";
        // The shell sends SIGSEGV to itself.
        QTest::newRow("crashes") << QByteArray("echo 'engines flite'; echo ready; kill -SEGV $$\n")
                                 << "the voice process crashed";
        // An unparseable line counts as a failure even though the process keeps running.
        QTest::newRow("talks nonsense") << QByteArray(
            "echo 'engines flite'; echo ready; echo 'Segmentation fault'; exec sleep 30\n")
                                        << "the voice process said what it should not";
        // tr writes x without end and never a newline, so the process's output is one endless
        // line.
        QTest::newRow("an endless line") << QByteArray("echo ready; exec tr '\\0' x < /dev/zero\n")
                                         << "the voice process said what it should not";
        // An engine error with id 0 is passed on with its own decoded reason.
        QTest::newRow("its engine fails")
            << QByteArray("echo 'engines flite'; echo 'error 0 no%20sound%20server'; exec sleep 30\n")
            << "no sound server";
    }

    void aVoiceProcessThatFailsIsOneFailure()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        // Each data row gets its own script, named by its data tag.
        const QString program = body.isEmpty() ? m_dir.filePath(QStringLiteral("missing"))
                                               : script(QString::fromLatin1(QTest::currentDataTag()), body);
        QList<Heard> failures;
        QStringList installed;
        {
            // Destroyed at the end of the block, letting go of any script still sleeping within
            // this row.
            VoiceProcess voice(program, QStringLiteral("flite"));
            // Wired before it starts, and told with the event loop: a voice
            // that cannot even start is heard.
            voice.Reported = [&](const Heard &report) {
                if (report.kind == Heard::Kind::Failed)
                    failures << report;
            };
            voice.EnginesInstalled = [&](const QStringList &engines) { installed = engines; };
            voice.start();
            QVERIFY(failures.isEmpty()); // never from inside start()
            QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty(), EventWaitLimitMs);
            // The extra 200 ms gives a second failure time to arrive; an end or crash following a
            // failure, for instance, must not be reported again.
            QTest::qWait(200);
            QCOMPARE(failures.size(), 1);
            QCOMPARE(failures.first().text, 0);
            QVERIFY2(failures.first().reason.startsWith(reason), qPrintable(failures.first().reason));
            // Rows with no script, or whose script starts with "echo ready" and never names
            // engines, have nothing to compare.
            if (!body.isEmpty() && !body.startsWith("echo ready"))
                QCOMPARE(installed, QStringList{QStringLiteral("flite")});
        }
    }

    // A voice process let go of is told to end (its input closed), so that it
    // can let go of what its engine holds; one that does not end is killed a
    // little later. The program never waits for it.
    void aVoiceProcessLetGoOfIsToldToEnd()
    {
        const QString ended = m_dir.filePath(QStringLiteral("ended"));
        const QString polite = script(QStringLiteral("letgo-polite"),
                                      "echo ready; cat > /dev/null; echo yes > '" + ended.toUtf8() + "'\n");
        const QString deafPid = m_dir.filePath(QStringLiteral("deaf.pid"));
        // exec keeps the shell's PID for sleep, and reading /dev/null makes the closed pipe go
        // unnoticed.
        const QString deaf = script(QStringLiteral("letgo-deaf"),
                                    "echo $$ > '" + deafPid.toUtf8() + "'; echo ready; exec sleep 30 < /dev/null\n");
        int ready = 0;
        auto politeVoice = std::make_unique<VoiceProcess>(polite, QStringLiteral("speechd"));
        auto deafVoice = std::make_unique<VoiceProcess>(deaf, QStringLiteral("speechd"));
        for (VoiceProcess *voice : {politeVoice.get(), deafVoice.get()}) {
            // Counts Ready reports from both processes, so the test can wait until both are up.
            voice->Reported = [&](const Heard &report) { ready += report.kind == Heard::Kind::Ready; };
            voice->start();
        }
        QTRY_COMPARE_WITH_TIMEOUT(ready, 2, EventWaitLimitMs);
        QFile pidFile(deafPid);
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        // The PID is read only for liveness checks with kill(pid, 0).
        const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
        QVERIFY(pid > 0);
        // QPointer turns null when its QProcess is deleted, so the test can see every child being
        // collected.
        QList<QPointer<QProcess>> processes;
        for (QProcess *process : QCoreApplication::instance()->findChildren<QProcess *>())
            processes << process;

        // Both destructors must return at once.
        politeVoice.reset();
        deafVoice.reset();
        // Signal 0 only tests existence, so success shows the deaf child still alive right after
        // its VoiceProcess is gone.
        QVERIFY(::kill(pid, 0) == 0); // not waited for
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ended), EventWaitLimitMs);
        // Both gone, the deaf one killed, and their processes collected.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(processes.begin(), processes.end(),
                                             [](const QPointer<QProcess> &process) { return process.isNull(); }),
                                 EventWaitLimitMs);
        // Only after the kill does the existence check fail.
        QVERIFY(::kill(pid, 0) != 0);
    }

    // The voice process taken away while the program runs: its engine fails
    // once, as gone (not as a program that could not be named).
    void aVoiceProcessTakenAwayIsGone()
    {
        QList<Heard> failures;
        // An empty program path is reported as the process being gone, not as a start failure.
        VoiceProcess voice(QString(), QStringLiteral("speechd"));
        voice.Reported = [&](const Heard &report) { failures << report; };
        voice.start();
        QVERIFY(failures.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), 1, EventWaitLimitMs);
        QCOMPARE(failures.first().kind, Heard::Kind::Failed);
        QCOMPARE(failures.first().text, 0);
        QCOMPARE(failures.first().reason,
                 QStringLiteral("the voice process is gone: tarvell-voice is no longer installed"));
    }

    // What the voice process says that is not a report is logged under the
    // speech category, its bytes escaped.
    void nonsenseIsLoggedEscaped()
    {
        // printf writes B, an escape sequence, a 0xFF byte and a newline.
        const QString program =
            script(QStringLiteral("garbles"), "echo ready; printf 'B\\033[2J\\377\\n'; exec sleep 30\n");
        // A captureless lambda is needed to convert to a QtMessageHandler pointer, so the log it
        // fills must be static and is cleared first.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
                logged << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
            });
        bool failed = false;
        {
            VoiceProcess voice(program, QStringLiteral("flite"));
            // Any Failed report ends the wait, including the one for the line that is not a
            // report.
            voice.Reported = [&](const Heard &report) { failed |= report.kind == Heard::Kind::Failed; };
            voice.start();
            failed = QTest::qWaitFor([&] { return failed; }, EventWaitLimitMs);
        }
        // Restores the previous handler so later tests log normally.
        qInstallMessageHandler(before);
        QVERIFY(failed);
        // The control byte and the invalid byte appear as \x1b and \xff, and the line's newline is
        // not part of the message.
        QVERIFY2(logged.contains(QStringLiteral("tarvell.speech: the voice process said: B\\x1b[2J\\xff")),
                 qPrintable(logged.join('\n')));
    }

    // At quit every voice process is told at once to end, and those that do
    // not are killed together after one shared second, not a second each.
    void atQuitEveryVoiceProcessEndsWithinOneSharedSecond()
    {
        const QString deaf = script(QStringLiteral("deaf"), "echo ready; exec sleep 30 < /dev/null\n");
        const QString polite = script(QStringLiteral("polite"), "echo ready; cat > /dev/null; exit 0\n");
        std::vector<std::unique_ptr<VoiceProcess>> voices;
        int ready = 0;
        // The loop runs to Deaf inclusive, giving five deaf scripts and, at index Deaf, one polite
        // script.
        constexpr int Deaf = 5;
        for (int i = 0; i <= Deaf; ++i) {
            voices.push_back(std::make_unique<VoiceProcess>(i < Deaf ? deaf : polite, QStringLiteral("speechd")));
            voices.back()->Reported = [&](const Heard &report) { ready += report.kind == Heard::Kind::Ready; };
            voices.back()->start();
        }
        QTRY_COMPARE_WITH_TIMEOUT(ready, Deaf + 1, EventWaitLimitMs);
        QList<QProcess *> processes;
        for (QProcess *process : QCoreApplication::instance()->findChildren<QProcess *>())
            if (process->state() == QProcess::Running)
                processes << process;
        // Exactly six running children shows that none is left over from earlier tests.
        QCOMPARE(processes.size(), Deaf + 1);
        QElapsedTimer clock;
        clock.start();
        VoiceProcess::endAll();
        const qint64 took = clock.elapsed();
        // A second each would be five; one shared second and the kills are
        // far less, however busy the machine.
        QVERIFY2(took < qint64(Deaf - 1) * VoiceProcess::QuitWaitMs, qPrintable(QString::number(took)));
        // Kills and collection may finish after endAll() returns, so each process is polled.
        for (QProcess *process : processes)
            QTRY_COMPARE_WITH_TIMEOUT(process->state(), QProcess::NotRunning, EventWaitLimitMs);
        int ended = 0;
        for (QProcess *process : processes)
            ended += process->exitStatus() == QProcess::NormalExit;
        QCOMPARE(ended, 1); // the one that ends at the end of its input ends by itself; the others are killed
    }
};

// Creates a QCoreApplication without a GUI, whose instance owns the QProcess children found above.
QTEST_GUILESS_MAIN(VoiceProcessTest)
#include "tst_voice_process.moc"
