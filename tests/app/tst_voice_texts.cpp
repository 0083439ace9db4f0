#include "app/hall_audio.h"
#include "core/game/call_back_texts.h"
#include "core/game/call_texts.h"
#include "support/event_wait.h"
#include "support/voice_client.h"

#include <QTest>

#include <memory>

// Everything the caller can say is heard through flite: the voice process,
// as the program starts it, says each text once into a null sink of its own,
// and the sink's monitor must hear it. Four voices speak at once, each into a
// sound server of its own, to keep the test short.
class VoiceTextsTest : public QObject
{
    Q_OBJECT

    static constexpr int Voices = 4;

    struct Voice
    {
        std::unique_ptr<VoiceClient> client;
        QStringList texts;
        int next = 0;       // the text in hand; texts.size(): all said
        qsizetype from = 0; // the sample its sink was at when it was said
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

        Voice voices[Voices];
        const auto sayNext = [&](int i) {
            Voice &v = voices[i];
            v.from = halls[i].heardSamples();
            v.client->say(v.next + 1, v.texts.at(v.next));
        };
        for (int i = 0; i < Voices; ++i) {
            for (int t = i; t < texts.size(); t += Voices)
                voices[i].texts << texts.at(t);
            voices[i].client = std::make_unique<VoiceClient>();
            QVERIFY(voices[i].client->start(QStringLiteral("flite"), halls[i].environment(QStringLiteral("voice"))));
            QVERIFY2(voices[i].client->waitFor(VoiceClient::Kind::Ready), qPrintable(voices[i].client->lines()));
            sayNext(i);
        }

        // A text is over once its end is told and its sink has gone quiet:
        // what the sink heard is checked, then the voice says its next text.
        const auto over = [&](int i) {
            const Voice &v = voices[i];
            return v.next < v.texts.size() && v.client->ended(v.next + 1) && halls[i].quietFor(300);
        };
        QStringList unheard;
        for (int left = int(texts.size()); left > 0;) {
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             for (int i = 0; i < Voices; ++i)
                                 if (over(i) || !voices[i].client->running())
                                     return true;
                             return false;
                         },
                         EventWaitLimitMs),
                     "a voice is stuck in a text");
            for (int i = 0; i < Voices; ++i) {
                Voice &v = voices[i];
                QVERIFY2(v.client->running(), qPrintable(v.client->lines()));
                if (!over(i))
                    continue;
                QVERIFY2(v.client->has(VoiceClient::Kind::Done, v.next + 1), qPrintable(v.client->lines()));
                const double loud = halls[i].loudSeconds(v.from);
                if (loud < 0.1)
                    unheard << QStringLiteral("%1 (%2 s)").arg(v.texts.at(v.next)).arg(loud);
                --left;
                if (++v.next < v.texts.size())
                    sayNext(i);
            }
        }
        for (Voice &v : voices) {
            QVERIFY2(v.client->errors().isEmpty(), qPrintable(v.client->lines()));
            QVERIFY(v.client->close());
        }
        QVERIFY2(unheard.isEmpty(), qPrintable(unheard.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(VoiceTextsTest)
#include "tst_voice_texts.moc"
