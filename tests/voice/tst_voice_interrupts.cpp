#include "app/hall_audio.h"
#include "support/event_wait.h"
#include "support/voice_client.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTest>

// The real voice process on the real engines, heard on the monitor of the
// hall's null sink: a text that interrupts another is heard whole, however
// soon it comes; flite takes quick stops and a sound server that goes away;
// a speech-dispatcher voice leaves nothing to be said once it has gone.
class VoiceInterruptsTest : public QObject
{
    Q_OBJECT

    using Kind = VoiceClient::Kind;

    // Long enough to be still speaking when it is interrupted.
    const QString m_long = QStringLiteral("Legs eleven, number eleven. Two little ducks, twenty two. "
                                          "Clickety click, sixty six. Two fat ladies, eighty eight. "
                                          "Top of the shop, ninety.");
    // The interrupting text.
    const QString m_short = QStringLiteral("Kelly's eye number one and Doctor's orders number nine");

    HallAudio m_hall;
    QProcess m_dispatcher;
    QHash<QString, double> m_alone; // seconds of m_short heard said alone, by engine

    QProcessEnvironment environment() const { return m_hall.environment(QStringLiteral("voice")); }

    VoiceClient *startVoice(const QString &engine)
    {
        auto *voice = new VoiceClient([this] { return m_hall.heardSamples(); });
        if (!voice->start(engine, environment()) || !voice->waitFor(Kind::Ready)) {
            qWarning("the %s voice did not start:\n%s", qPrintable(engine), why(*voice).constData());
            delete voice;
            return nullptr;
        }
        return voice;
    }

    // Waits until what was said has been heard out: the text is over and the
    // hall has been quiet a while.
    bool heardOut()
    {
        return QTest::qWaitFor([this] { return m_hall.quietFor(400); }, EventWaitLimitMs);
    }

    // Seconds of the interrupting text heard when it is said alone.
    double alone(const QString &engine)
    {
        if (m_alone.contains(engine))
            return m_alone.value(engine);
        const std::unique_ptr<VoiceClient> voice(startVoice(engine));
        if (!voice || !heardOut())
            return -1;
        const qsizetype from = m_hall.heardSamples();
        voice->say(1, m_short);
        if (!voice->waitFor(Kind::Done, 1) || !heardOut())
            return -1;
        const double seconds = m_hall.loudSeconds(from);
        qInfo("%s says the interrupting text in %.2f s", qPrintable(engine), seconds);
        m_alone.insert(engine, seconds);
        return seconds;
    }

    // For a failure's message: how much of the text was heard.
    static QByteArray heardOf(double heard, double alone)
    {
        return QStringLiteral("heard %1 s of %2 s").arg(heard).arg(alone).toUtf8();
    }

    // What went wrong, for a failure's message: the reports, and whether the
    // speech-dispatcher still runs (the end of its log, when the voice lost it).
    QByteArray why(const VoiceClient &voice)
    {
        QByteArray text = voice.lines().toUtf8();
        if (m_dispatcher.state() != QProcess::Running)
            text += QStringLiteral("speech-dispatcher ended (status %1, code %2):\n")
                        .arg(m_dispatcher.exitStatus())
                        .arg(m_dispatcher.exitCode())
                        .toUtf8()
                    + m_dispatcher.readAll().right(2000);
        QFile log(environment().value(QStringLiteral("XDG_RUNTIME_DIR"))
                  + QStringLiteral("/speech-dispatcher/log/speech-dispatcher.log"));
        if (voice.has(Kind::Error, 0) && log.open(QIODevice::ReadOnly))
            text += "speech-dispatcher's log ends:\n" + log.readAll().right(3000);
        return text;
    }

private slots:
    // speech-dispatcher runs for the whole test, started in the hall's
    // folders where the voice finds it (never ending for want of clients).
    void initTestCase()
    {
        QVERIFY(m_hall.start());
        QVERIFY(HallAudio::startSpeechDispatcher(m_dispatcher, environment()));
    }
    void cleanupTestCase() { HallAudio::end(m_dispatcher); }

    void anInterruptingTextIsHeardWhole_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("after"); // ms after the first text began
        for (const char *engine : {"speechd", "flite"})
            for (const int after : {0, 10, 50, 300, 800})
                QTest::addRow("%s, %d ms", engine, after) << QString::fromLatin1(engine) << after;
    }

    void anInterruptingTextIsHeardWhole()
    {
        QFETCH(QString, engine);
        QFETCH(int, after);
        const double alone = this->alone(engine);
        QVERIFY2(alone > 0.5, "the interrupting text is not heard when said alone");

        const std::unique_ptr<VoiceClient> voice(startVoice(engine));
        QVERIFY(voice);
        voice->say(1, m_long);
        QVERIFY2(voice->waitFor(Kind::Begun, 1), why(*voice).constData());
        QTest::qWait(after);
        // The program's interruption: the text in hand stopped, the new one said.
        voice->stop(1);
        voice->say(2, m_short);
        QVERIFY2(voice->waitFor(Kind::Stopped, 1), why(*voice).constData());
        QVERIFY2(voice->waitFor(Kind::Done, 2), why(*voice).constData());
        QVERIFY(heardOut());

        QVERIFY2(voice->errors().isEmpty(), why(*voice).constData());
        QVERIFY2(voice->indexOf(Kind::Stopped, 1) < voice->indexOf(Kind::Begun, 2), why(*voice).constData());
        // From the moment the first text was let go.
        const double heard = m_hall.loudSeconds(voice->at(Kind::Stopped, 1).mark);
        qInfo("heard %.2f s of %.2f s", heard, alone);
        QVERIFY2(heard >= alone - 0.1, heardOf(heard, alone).constData());
        // The first text did not go on under it.
        QVERIFY2(heard <= alone + 1.0, heardOf(heard, alone).constData());
        QVERIFY(voice->running());
        QVERIFY(voice->close());
    }

    // The sound server stalls as speech-dispatcher speaks, a call comes, and
    // the program is done with its voice: once the server goes on, nothing of
    // ours is said, though the dispatcher says the texts of a client that has
    // gone; the next voice is heard.
    void nothingIsSaidAfterTheVoiceWent()
    {
        const std::unique_ptr<VoiceClient> voice(startVoice(QStringLiteral("speechd")));
        QVERIFY(voice);
        QVERIFY(heardOut());
        voice->say(1, m_long);
        QVERIFY2(voice->waitFor(Kind::Begun, 1), why(*voice).constData());
        m_hall.pause();
        const auto resume = qScopeGuard([this] { m_hall.resume(); });
        // The next call comes into the stall, as the program makes it.
        voice->stop(1);
        voice->say(2, m_short);
        QVERIFY2(voice->close(), why(*voice).constData());

        m_hall.resume();
        const qsizetype from = m_hall.heardSamples();
        QVERIFY(QTest::qWaitFor([&] { return m_hall.heardSamples() >= from + qsizetype(4) * HallAudio::Rate; },
                                EventWaitLimitMs));
        const double after = m_hall.loudSeconds(from);
        qInfo("heard %.3f s once the server went on", after);
        QVERIFY2(after < HallAudio::NothingSaid, qPrintable(QStringLiteral("heard %1 s").arg(after)));

        const std::unique_ptr<VoiceClient> next(startVoice(QStringLiteral("speechd")));
        QVERIFY(next);
        const qsizetype nextFrom = m_hall.heardSamples();
        next->say(1, m_short);
        QVERIFY2(next->waitFor(Kind::Done, 1), why(*next).constData());
        QVERIFY(heardOut());
        QVERIFY(m_hall.loudSeconds(nextFrom) > 0.5);
        QVERIFY(next->close());
    }

    // Texts stopped as soon as they are said, one after another: every one
    // is answered, in order, and the last, left alone, is heard whole.
    void fliteTakesQuickStops()
    {
        const double alone = this->alone(QStringLiteral("flite"));
        QVERIFY2(alone > 0.5, "the interrupting text is not heard when said alone");
        const std::unique_ptr<VoiceClient> voice(startVoice(QStringLiteral("flite")));
        QVERIFY(voice);
        constexpr int Stopped = 10;
        for (int id = 1; id <= Stopped; ++id) {
            voice->say(id, m_long);
            QTest::qWait(10);
            voice->stop(id);
            QTest::qWait(10);
        }
        const qsizetype from = m_hall.heardSamples();
        voice->say(Stopped + 1, m_short);
        QVERIFY2(voice->waitFor(Kind::Done, Stopped + 1), why(*voice).constData());
        QVERIFY(heardOut());

        QVERIFY2(voice->errors().isEmpty(), why(*voice).constData());
        // Each text's reports: begun (if it was heard at all) then its end,
        // all before the next text's.
        int text = 1;
        bool begun = false;
        for (const VoiceClient::Heard &heard : voice->heard()) {
            const VoiceClient::Report &report = heard.report;
            if (report.kind == Kind::Ready || report.kind == Kind::Engines)
                continue;
            QVERIFY2(report.id == text, why(*voice).constData());
            if (report.kind == Kind::Begun) {
                QVERIFY2(!begun, why(*voice).constData());
                begun = true;
                continue;
            }
            QCOMPARE(report.kind, text <= Stopped ? Kind::Stopped : Kind::Done);
            ++text;
            begun = false;
        }
        QCOMPARE(text, Stopped + 2);
        const double heard = m_hall.loudSeconds(from);
        QVERIFY2(heard >= alone - 0.1, heardOf(heard, alone).constData());
        QVERIFY(voice->running());
        QVERIFY(voice->close());
    }

    // The sound server killed as flite speaks: that text fails, and once the
    // server is back the next text is heard.
    void fliteOutlivesItsSoundServer()
    {
        const double alone = this->alone(QStringLiteral("flite"));
        QVERIFY2(alone > 0.5, "the interrupting text is not heard when said alone");
        const std::unique_ptr<VoiceClient> voice(startVoice(QStringLiteral("flite")));
        QVERIFY(voice);
        voice->say(1, m_long);
        QVERIFY2(voice->waitFor(Kind::Begun, 1), why(*voice).constData());
        QVERIFY(m_hall.restart());
        QVERIFY2(voice->waitFor(Kind::Error, 1), why(*voice).constData());
        QVERIFY2(!voice->has(Kind::Error, 0), why(*voice).constData());

        QVERIFY(heardOut());
        const qsizetype from = m_hall.heardSamples();
        voice->say(2, m_short);
        QVERIFY2(voice->waitFor(Kind::Done, 2), why(*voice).constData());
        QVERIFY(heardOut());
        const double heard = m_hall.loudSeconds(from);
        QVERIFY2(heard >= alone - 0.1, heardOf(heard, alone).constData());
        QVERIFY(voice->running());
        QVERIFY(voice->close());
    }
};

QTEST_GUILESS_MAIN(VoiceInterruptsTest)
#include "tst_voice_interrupts.moc"
