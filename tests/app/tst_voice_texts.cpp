#include "core/game/call_back_texts.h"
#include "core/game/call_texts.h"
#include "hall_audio.h"
#include "voice/voice_protocol.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

// Everything the caller can say is heard through flite: the voice process,
// as the program starts it, says each text into a null sink of its own, and
// the sink's monitor must hear it. Flite drops some texts at its normal rate
// (their sound ends on a block boundary of the audio stream): the voice
// process hands those over again, and not one may be lost. Four voices speak
// at once, each into a sound server of its own (Qt's audio output plays to
// the server's default sink), to keep the test short.
class VoiceTextsTest : public QObject
{
    Q_OBJECT

    static constexpr int Voices = 4;

    struct Voice
    {
        QProcess process;
        QStringList texts;
        int next = 0;
        qsizetype from = 0;    // the sample the text in hand began at
        bool speaking = false; // the text in hand has begun
        QByteArray buffer;
    };

    static QStringList everyText()
    {
        QStringList texts{QStringLiteral("Hello! Let's play Bingo!"),
                          QStringLiteral("Game Paused."),
                          QStringLiteral("Game cleared."),
                          QStringLiteral("Callback of numbers was stopped!"),
                          CallBackTexts::header(true),
                          CallBackTexts::header(false)};
        for (int index = 0; index < 75; ++index) {
            const CallTexts call = CallTexts::of(index);
            texts << call.speech << call.speedy;
        }
        return texts;
    }

private slots:
    void everyTextIsHeard()
    {
        HallAudio halls[Voices];
        for (HallAudio &hall : halls)
            QVERIFY(hall.start());
        const QStringList texts = everyText();
        QCOMPARE(texts.size(), 156);

        QStringList unheard;
        QStringList failed;
        Voice voices[Voices];
        int done = 0;
        const auto sayNext = [&](int i) {
            Voice &v = voices[i];
            if (v.next == v.texts.size()) {
                ++done;
                return;
            }
            v.from = halls[i].heardSamples();
            v.speaking = false;
            v.process.write(VoiceProtocol::requestLine({VoiceProtocol::Request::Kind::Say, v.texts.at(v.next)}));
        };
        // The text in hand is over: what its sink heard is checked once the
        // sink has gone quiet, then the next one is said.
        const auto over = [&](int i, const QString &error) {
            Voice &v = voices[i];
            const QString text = v.texts.at(v.next);
            if (!error.isEmpty())
                failed << text + QStringLiteral(": ") + error;
            QTimer::singleShot(0, this, [&, i, text] {
                Voice &v = voices[i];
                QTRY_VERIFY_WITH_TIMEOUT(halls[i].quietFor(250), 5000);
                const double loud = halls[i].loudSeconds(v.from);
                if (loud < 0.1)
                    unheard << QStringLiteral("%1 (%2 s)").arg(text).arg(loud);
                ++v.next;
                sayNext(i);
            });
        };
        for (int i = 0; i < Voices; ++i) {
            for (int t = i; t < texts.size(); t += Voices)
                voices[i].texts << texts.at(t);
            Voice &v = voices[i];
            v.process.setProcessEnvironment(halls[i].environment(QStringLiteral("voice")));
            v.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            connect(&v.process, &QProcess::readyReadStandardOutput, this, [&, i] {
                Voice &v = voices[i];
                v.buffer += v.process.readAllStandardOutput();
                for (qsizetype end; (end = v.buffer.indexOf('\n')) >= 0;) {
                    const std::optional<VoiceProtocol::Report> report =
                        VoiceProtocol::parseReport(QByteArrayView(v.buffer).first(end));
                    v.buffer.remove(0, end + 1);
                    QVERIFY(report);
                    switch (report->kind) {
                    case VoiceProtocol::Report::Kind::Engines:
                        break;
                    case VoiceProtocol::Report::Kind::Speaking:
                        v.speaking = true;
                        break;
                    case VoiceProtocol::Report::Kind::Ready:
                        if (v.speaking)
                            over(i, {});
                        else if (v.next == 0 && v.from == 0)
                            sayNext(i); // the engine is up
                        break;
                    case VoiceProtocol::Report::Kind::Error:
                        QVERIFY2(v.speaking, qPrintable(report->reason)); // it did not start
                        over(i, report->reason);
                        break;
                    }
                }
            });
            v.process.start(QStringLiteral(TARVELL_VOICE_BINARY), {QStringLiteral("flite")});
            QVERIFY(v.process.waitForStarted(5000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(done == Voices || !failed.isEmpty(), 240000);
        for (Voice &v : voices) {
            v.process.closeWriteChannel();
            QVERIFY(v.process.waitForFinished(2000));
            QCOMPARE(v.process.exitCode(), 0);
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
        QVERIFY2(unheard.isEmpty(), qPrintable(unheard.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(VoiceTextsTest)
#include "tst_voice_texts.moc"
