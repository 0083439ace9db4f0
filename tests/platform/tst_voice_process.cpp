#include "platform/voice_process.h"
#include "voice/flite_retry.h"
#include "voice/voice_protocol.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The voice process's protocol, flite's work-around, and the program's side
// of the voice process: whatever that process does, the program hears one
// failure of that engine, never more, and never waits for it.
class VoiceProcessTest : public QObject
{
    Q_OBJECT

    using Request = VoiceProtocol::Request;
    using Report = VoiceProtocol::Report;
    using State = SpeechEngine::State;

    QTemporaryDir m_dir;

    // A stand-in for the voice process: a shell script.
    QString script(const QString &name, const QByteArray &body)
    {
        QString path = QDir(m_dir.path()).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("#!/bin/sh\n" + body);
        file.close();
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
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree\rfour");
        QTest::newRow("a request inside") << QStringLiteral("x\nstop\nsay y");
        QTest::newRow("blanks, percent, tab") << QStringLiteral("  50% \t off %0A ");
        QTest::newRow("any character") << QStringLiteral("Bingo! \u00e9\u00df\u4e2d\U0001F600 \u0000 end");
    }

    void everyTextTravelsWhole()
    {
        QFETCH(QString, text);
        const QByteArray line = VoiceProtocol::requestLine({Request::Kind::Say, text});
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.endsWith('\n'));
        const std::optional<Request> request = VoiceProtocol::parseRequest(QByteArrayView(line).chopped(1));
        QVERIFY(request);
        QCOMPARE(request->kind, Request::Kind::Say);
        QCOMPARE(request->text, text);

        const QByteArray error = VoiceProtocol::reportLine({Report::Kind::Error, {}, text});
        QCOMPARE(error.count('\n'), 1);
        const std::optional<Report> report = VoiceProtocol::parseReport(QByteArrayView(error).chopped(1));
        QVERIFY(report && report->kind == Report::Kind::Error);
        QCOMPARE(report->reason, text);
    }

    void whatIsNotAMessage_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("request");
        QTest::newRow("nothing") << QByteArray() << true;
        QTest::newRow("unknown word") << QByteArray("shout hello") << true;
        QTest::newRow("say without a text") << QByteArray("say") << true;
        QTest::newRow("raw blank in a text") << QByteArray("say a b") << true;
        QTest::newRow("broken escape") << QByteArray("say a%2") << true;
        QTest::newRow("lower-case escape") << QByteArray("say %0a") << true;
        QTest::newRow("not UTF-8") << QByteArray("say %FF%FE") << true;
        QTest::newRow("stop with more") << QByteArray("stop now") << true;
        QTest::newRow("a report as a request") << QByteArray("ready") << true;
        QTest::newRow("a request as a report") << QByteArray("stop") << false;
        QTest::newRow("ready with more") << QByteArray("ready!") << false;
        QTest::newRow("error without a reason") << QByteArray("error") << false;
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
        const QByteArray line = VoiceProtocol::reportLine({Report::Kind::Engines, {"speechd", "flite"}, {}});
        QCOMPARE(line, QByteArray("engines speechd flite\n"));
        const std::optional<Report> report = VoiceProtocol::parseReport(QByteArrayView(line).chopped(1));
        QVERIFY(report);
        QCOMPARE(report->engines, (QStringList{"speechd", "flite"}));
        const std::optional<Report> none = VoiceProtocol::parseReport("engines");
        QVERIFY(none && none->kind == Report::Kind::Engines && none->engines.isEmpty());
    }

    // A text flite dropped is handed over again a hair faster or slower,
    // up to four times; any other failure stands.
    void fliteHandsADroppedTextOverAgain_data()
    {
        QTest::addColumn<bool>("playbackFailed");
        QTest::addColumn<bool>("spoke");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<double>("nextRate"); // NaN: the failure stands
        const double stands = qQNaN();
        QTest::newRow("first hand-over dropped") << true << true << 0 << 0.01;
        QTest::newRow("second") << true << true << 1 << -0.01;
        QTest::newRow("third") << true << true << 2 << 0.02;
        QTest::newRow("fourth") << true << true << 3 << -0.02;
        QTest::newRow("fifth: it has failed") << true << true << 4 << stands;
        QTest::newRow("never began") << true << false << 0 << stands;
        QTest::newRow("not a playback failure") << false << true << 0 << stands;
    }

    void fliteHandsADroppedTextOverAgain()
    {
        QFETCH(bool, playbackFailed);
        QFETCH(bool, spoke);
        QFETCH(int, attempt);
        QFETCH(double, nextRate);
        const std::optional<double> again = FliteRetry::again(playbackFailed, spoke, attempt);
        if (qIsNaN(nextRate)) {
            QVERIFY(!again);
            return;
        }
        QVERIFY(again);
        QCOMPARE(*again, nextRate);
        QCOMPARE(FliteRetry::rate(attempt + 1), nextRate);
        QCOMPARE(FliteRetry::rate(0), 0.0);
    }

    // What the voice process says comes through; whatever goes wrong with it
    // is one failure of its engine, and it is gone.
    void aVoiceProcessThatFailsIsOneFailure_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cannot be started") << QByteArray() << "the voice process could not start";
        QTest::newRow("ends") << QByteArray("echo 'engines flite'; echo ready; exit 3\n")
                              << "the voice process ended (code 3)";
        QTest::newRow("crashes") << QByteArray("echo 'engines flite'; echo ready; kill -SEGV $$\n")
                                 << "the voice process crashed";
        QTest::newRow("talks nonsense") << QByteArray(
            "echo 'engines flite'; echo ready; echo 'Segmentation fault'; exec sleep 30\n")
                                        << "the voice process said what it should not";
        QTest::newRow("an endless line") << QByteArray("echo ready; exec tr '\\0' x < /dev/zero\n")
                                         << "the voice process said what it should not";
        QTest::newRow("its engine fails")
            << QByteArray("echo 'engines flite'; echo 'error no%20sound%20server'; exec sleep 30\n")
            << "no sound server";
    }

    void aVoiceProcessThatFailsIsOneFailure()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        const QString program = body.isEmpty() ? m_dir.filePath(QStringLiteral("missing"))
                                               : script(QString::fromLatin1(QTest::currentDataTag()), body);
        QList<std::pair<State, QString>> states;
        QStringList installed;
        QElapsedTimer clock;
        clock.start();
        {
            VoiceProcess voice(program, QStringLiteral("flite"));
            voice.StateChanged = [&](State state, const QString &error) { states.append({state, error}); };
            voice.EnginesInstalled = [&](const QStringList &engines) { installed = engines; };
            QVERIFY(clock.elapsed() < 1000); // nothing waits for it
            QTRY_VERIFY(!states.isEmpty() && states.last().first == State::Error);
            QTest::qWait(200);
            QCOMPARE(states.last().second.startsWith(reason), true);
            QCOMPARE(std::count_if(states.begin(), states.end(), [](const auto &s) { return s.first == State::Error; }),
                     1);
            if (!body.isEmpty() && !body.startsWith("echo ready"))
                QCOMPARE(installed, QStringList{QStringLiteral("flite")});
        }
        QVERIFY(clock.elapsed() < 10000);
    }

    // Without a sound server flite could not play: the voice process says
    // so at once and does not load it.
    void fliteWithoutASoundServerIsNotLoaded()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"),
                   QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("no-server")));
        QProcess voice;
        voice.setProcessEnvironment(env);
        voice.start(QStringLiteral(TARVELL_VOICE_BINARY), {QStringLiteral("flite")});
        QVERIFY(voice.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(voice.canReadLine() && voice.peek(4096).count('\n') >= 2, 10000);
        voice.readLine(); // the engines
        const std::optional<Report> report = VoiceProtocol::parseReport(voice.readLine().trimmed());
        QVERIFY(report);
        QCOMPARE(report->kind, Report::Kind::Error);
        QVERIFY2(report->reason.startsWith(QLatin1String("no sound server: ")), qPrintable(report->reason));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(voice.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("libqtexttospeech_flite"));
        voice.closeWriteChannel(); // the program is done: it ends at once
        QVERIFY(voice.waitForFinished(1000));
        QCOMPARE(voice.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(VoiceProcessTest)
#include "tst_voice_process.moc"
