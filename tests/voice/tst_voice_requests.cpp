#include "support/event_wait.h"
#include "support/voice_client.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The real voice process reading what the program writes, with no engine to
// speak (one unheard of), so that only its reading is seen: a line longer
// than any request is skipped whole however it arrives, and never kept, and
// the next request is answered; what is not a request is logged under the
// speech category with its bytes shown escaped.
class VoiceRequestsTest : public QObject
{
    Q_OBJECT

    using Kind = VoiceClient::Kind;

    static QProcessEnvironment environment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
        return env;
    }

    // The most the process has had resident so far, in kB (VmHWM).
    static qint64 peakKb(qint64 pid)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    }

    // Writes `bytes` in pieces of `piece` bytes, each once the one before has
    // gone to the process.
    static bool writeInPieces(QProcess &process, const QByteArray &bytes, qsizetype piece)
    {
        for (qsizetype at = 0; at < bytes.size(); at += piece) {
            process.write(bytes.mid(at, piece));
            if (!QTest::qWaitFor([&] { return process.bytesToWrite() == 0 || process.state() != QProcess::Running; },
                                 EventWaitLimitMs)
                || process.state() != QProcess::Running)
                return false;
        }
        return true;
    }

private slots:
    void aLineTooLongIsSkippedWhole_data()
    {
        QTest::addColumn<qsizetype>("piece"); // 0: all there at once
        QTest::newRow("in pieces of 64 kB") << qsizetype(64 * 1024);
        QTest::newRow("in pieces of 100000 bytes") << qsizetype(100000);
        QTest::newRow("all there at once") << qsizetype(0);
    }

    void aLineTooLongIsSkippedWhole()
    {
        QFETCH(qsizetype, piece);
        // A request as the program would write it, but of 5 MiB (a text that
        // no engine is given), then two requests to be answered.
        constexpr qsizetype Long = qsizetype(5) * 1024 * 1024;
        const QByteArray tooLong = "say 1 " + QByteArray(Long, 'a') + '\n';
        const QByteArray next = VoiceProtocol::requestLine({VoiceProtocol::Request::Kind::Say, 2, "B, 12."})
                                + VoiceProtocol::requestLine({VoiceProtocol::Request::Kind::Stop, 3, {}});

        VoiceClient voice;
        voice.process().setProcessChannelMode(QProcess::SeparateChannels);
        QTemporaryDir dir;
        qint64 atRest = 0;
        if (piece == 0) {
            // Read from a file, all of it is there at every read, to its end.
            QVERIFY(dir.isValid());
            QFile input(dir.filePath(QStringLiteral("requests")));
            QVERIFY(input.open(QIODevice::WriteOnly) && input.write(tooLong + next) == tooLong.size() + next.size());
            input.close();
            voice.process().setStandardInputFile(input.fileName());
            QVERIFY(voice.start(QStringLiteral("none"), environment()));
            QVERIFY2(voice.process().waitForFinished(EventWaitLimitMs), qPrintable(voice.lines()));
        } else {
            QVERIFY(voice.start(QStringLiteral("none"), environment()));
            QVERIFY2(voice.waitFor(Kind::Error, 0), qPrintable(voice.lines()));
            atRest = peakKb(voice.process().processId());
            QVERIFY(atRest > 0);
            QVERIFY(writeInPieces(voice.process(), tooLong + next, piece));
        }
        QVERIFY2(voice.waitFor(Kind::Stopped, 3), qPrintable(voice.lines()));
        QVERIFY2(voice.has(Kind::Error, 2), qPrintable(voice.lines()));
        QVERIFY2(!voice.ended(1) && !voice.has(Kind::Begun, 1), qPrintable(voice.lines()));

        // Never kept whole: it grew by less than the line itself (measured
        // while it runs).
        if (piece != 0) {
            const qint64 peak = peakKb(voice.process().processId());
            qInfo("resident at most %lld kB, %lld kB at rest", peak, atRest);
#ifndef __SANITIZE_ADDRESS__
            // (A sanitized voice holds freed memory back for a while, so its
            // peak says nothing of what it keeps.)
            QVERIFY2(peak - atRest < Long / 1024 - 1024, qPrintable(QStringLiteral("%1 kB").arg(peak - atRest)));
#endif
            QVERIFY(voice.close());
        }
        const QString log = QString::fromUtf8(voice.process().readAllStandardError());
        QVERIFY2(log.contains(QLatin1String("tarvell.speech: tarvell-voice: a line of more than")), qPrintable(log));
        QVERIFY2(log.size() < 1000, "the line was logged whole");
    }

    // What is not a request is logged escaped (no control byte reaches the
    // log, nor bytes that are not text), and the next request is answered.
    void whatIsNotARequestIsLoggedEscaped()
    {
        VoiceClient voice;
        voice.process().setProcessChannelMode(QProcess::SeparateChannels);
        QVERIFY(voice.start(QStringLiteral("none"), environment()));
        QVERIFY2(voice.waitFor(Kind::Error, 0), qPrintable(voice.lines()));
        voice.process().write("say 1 \x1b[2J\x07\xff\xfe\\ bell\r\n");
        voice.stop(2);
        QVERIFY2(voice.waitFor(Kind::Stopped, 2), qPrintable(voice.lines()));
        QVERIFY(voice.close());
        const QByteArray log = voice.process().readAllStandardError();
        QVERIFY2(
            log.contains("tarvell.speech: tarvell-voice: not a request: say 1 \\x1b[2J\\x07\\xff\\xfe\\x5c bell\\x0d"),
            log.constData());
        for (const char c : log)
            QVERIFY2(c == '\n' || (uchar(c) >= 0x20 && uchar(c) < 0x7f), log.constData());
    }
};

QTEST_GUILESS_MAIN(VoiceRequestsTest)
#include "tst_voice_requests.moc"
