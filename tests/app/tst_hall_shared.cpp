#include "hall_audio.h"
#include "platform/voice_process.h"
#include "support/event_wait.h"
#include "support/voice_client.h"

#include <QCoreApplication>
#include <QHash>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// The caller's voice on a speech-dispatcher that other programs use too (a
// screen reader): the real voice process, driven as the caller drives it (each
// call interrupts the text before it), and another client of the same
// dispatcher (spd-say) speaking beside it, all heard on the monitor of the
// hall's sink. Every call is heard whole and at its moment, whatever the other
// client says; where the other client cancels everything, our text is over
// (not failed) and the next call is heard. A voice the program lets go of
// leaves nothing with the dispatcher to be said later.
class HallSharedTest : public QObject
{
    Q_OBJECT

    using Kind = VoiceClient::Kind;

    const QStringList m_calls{QStringLiteral("B, 12. B 1, 2."), QStringLiteral("Legs eleven. I 17. I 1, 7."),
                              QStringLiteral("N, 42. N 4, 2."), QStringLiteral("Two fat ladies. O 66. O 6, 6.")};
    // What the other client says: a screen reader reading a window.
    const QString m_reading = QStringLiteral("Tarvell window. Menu bar. Game menu. Start Game button. "
                                             "Clear Game button. Get Number button, default. Called numbers list.");

    // Sink 0 for the dispatcher the other client shares, sink 1 for the voice
    // let go of, whose dispatcher is its own.
    HallAudio m_hall{2};
    QProcess m_dispatcher;
    QHash<QString, double> m_alone; // seconds of each call heard said alone

    QProcessEnvironment environment() const { return m_hall.environment(QStringLiteral("shared")); }

    // Another client of the dispatcher, speaking again and again while it is on.
    class OtherClient
    {
    public:
        OtherClient(const QProcessEnvironment &env, QStringList args)
            : m_args(std::move(args))
        {
            m_process.setProcessEnvironment(env);
            m_process.setProcessChannelMode(QProcess::ForwardedChannels);
            QObject::connect(&m_process, &QProcess::finished, &m_process, [this] {
                ++m_said;
                if (m_on)
                    m_process.start(QStringLiteral("spd-say"), m_args);
            });
        }
        ~OtherClient()
        {
            m_on = false;
            HallAudio::end(m_process);
        }
        OtherClient(const OtherClient &) = delete;
        OtherClient &operator=(const OtherClient &) = delete;

        void start()
        {
            m_on = true;
            m_process.start(QStringLiteral("spd-say"), m_args);
        }
        int said() const { return m_said; }

    private:
        QStringList m_args;
        QProcess m_process;
        bool m_on = false;
        int m_said = 0;
    };

    // Runs spd-say once as another client, to its end.
    bool spdSay(const QStringList &args)
    {
        QProcess say;
        say.setProcessEnvironment(environment());
        say.setProcessChannelMode(QProcess::ForwardedChannels);
        say.start(QStringLiteral("spd-say"), args);
        return say.waitForFinished(EventWaitLimitMs) && say.exitStatus() == QProcess::NormalExit && say.exitCode() == 0;
    }

    std::unique_ptr<VoiceClient> startVoice()
    {
        auto voice = std::make_unique<VoiceClient>([this] { return m_hall.heardSamples(); });
        if (!voice->start(QStringLiteral("speechd"), environment()) || !voice->waitFor(Kind::Ready)) {
            qWarning("the voice did not start:\n%s", qPrintable(voice->lines()));
            return nullptr;
        }
        return voice;
    }

    bool heardOut(int sink = 0)
    {
        return QTest::qWaitFor([this, sink] { return m_hall.quietFor(400, sink); }, EventWaitLimitMs);
    }

    // The program's side of a voice, in the folders of `env`.
    static std::unique_ptr<VoiceProcess> startProgramsVoice(const QProcessEnvironment &env,
                                                            QList<SpeechEngine::Report> &reports)
    {
        for (const char *name : {"XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME", "PULSE_SERVER", "PULSE_SINK"})
            qputenv(name, env.value(QLatin1String(name)).toLocal8Bit());
        qunsetenv("SPEECHD_ADDRESS");
        auto voice = std::make_unique<VoiceProcess>(QStringLiteral(TARVELL_VOICE_BINARY), QStringLiteral("speechd"));
        voice->Reported = [&reports](const SpeechEngine::Report &report) { reports << report; };
        voice->start();
        return voice;
    }

    // Seconds of sound from a text's begun to its done.
    double heard(const VoiceClient &voice, int id) const
    {
        return m_hall.loudSeconds(voice.at(Kind::Begun, id).mark, voice.at(Kind::Done, id).mark);
    }

    // Seconds of each call said alone, measured as heard() measures it.
    bool measureAlone()
    {
        if (!m_alone.isEmpty())
            return true;
        const std::unique_ptr<VoiceClient> voice = startVoice();
        if (!voice || !heardOut())
            return false;
        for (int i = 0; i < m_calls.size(); ++i) {
            voice->say(i + 1, m_calls.at(i));
            if (!voice->waitFor(Kind::Done, i + 1) || !heardOut())
                return false;
            m_alone.insert(m_calls.at(i), heard(*voice, i + 1));
            qInfo("said alone: %.2f s of \"%s\"", m_alone.value(m_calls.at(i)), qPrintable(m_calls.at(i)));
        }
        return voice->errors().isEmpty() && voice->close();
    }

    // Says the calls as the caller does, each interrupting the one before,
    // 4 s apart by the hall's clock; `before` runs just before each call.
    // Each call must begin within a second of its moment and be heard whole.
    void callTheGame(VoiceClient &voice, const std::function<void(int call)> &before = {})
    {
        constexpr qsizetype Apart = qsizetype(4) * HallAudio::Rate;
        QList<qsizetype> moments;
        for (int id = 1; id <= m_calls.size(); ++id) {
            if (id > 1) {
                const qsizetype moment = voice.at(Kind::Begun, id - 1).mark + Apart;
                QVERIFY(QTest::qWaitFor([&] { return m_hall.heardSamples() >= moment; }, EventWaitLimitMs));
            }
            if (before)
                before(id);
            if (QTest::currentTestFailed())
                return;
            const qsizetype moment = m_hall.heardSamples();
            moments << moment;
            if (id > 1)
                voice.stop(id - 1);
            voice.say(id, m_calls.at(id - 1));
            QVERIFY2(voice.waitFor(Kind::Begun, id), qPrintable(voice.lines()));
            const qsizetype late = voice.at(Kind::Begun, id).mark - moment;
            QVERIFY2(late <= HallAudio::Rate,
                     qPrintable(QStringLiteral("call %1 began %2 s late").arg(id).arg(double(late) / HallAudio::Rate)));
        }
        QVERIFY2(voice.waitForEnd(m_calls.size()), qPrintable(voice.lines()));
        for (int id = 1; id <= m_calls.size(); ++id) {
            QVERIFY2(voice.has(Kind::Done, id), qPrintable(voice.lines()));
            const double alone = m_alone.value(m_calls.at(id - 1));
            const double got = heard(voice, id);
            qInfo("call %d began %.2f s after its moment; heard %.2f s of %.2f s", id,
                  double(voice.at(Kind::Begun, id).mark - moments.at(id - 1)) / HallAudio::Rate, got, alone);
            QVERIFY2(got >= alone - 0.2,
                     qPrintable(QStringLiteral("call %1: heard %2 s of %3 s").arg(id).arg(got).arg(alone)));
        }
        QVERIFY2(voice.errors().isEmpty(), qPrintable(voice.lines()));
        QVERIFY(voice.running());
    }

private slots:
    // One speech-dispatcher for the whole test, in the hall's folders, where
    // both the voice and spd-say find it.
    void initTestCase()
    {
        QVERIFY(m_hall.start());
        QVERIFY(HallAudio::startSpeechDispatcher(m_dispatcher, environment()));
        QVERIFY2(measureAlone(), "the calls are not heard when said alone");
    }
    void cleanupTestCase() { HallAudio::end(m_dispatcher); }

    // The other client reads on and on at priority message, and says a
    // short message as each call begins: the calls are heard whole, each at
    // its moment.
    void callsAreHeardWholeWhileAnotherClientSpeaks()
    {
        const std::unique_ptr<VoiceClient> voice = startVoice();
        QVERIFY(voice);
        QVERIFY(heardOut());
        OtherClient reader(environment(),
                           {QStringLiteral("-w"), QStringLiteral("-P"), QStringLiteral("message"), m_reading});
        reader.start();
        const qsizetype from = m_hall.heardSamples();
        QVERIFY(QTest::qWaitFor([&] { return m_hall.loudSeconds(from) > 0.5; }, EventWaitLimitMs));
        callTheGame(*voice, [&](int) {
            QVERIFY(spdSay({QStringLiteral("-P"), QStringLiteral("message"), QStringLiteral("Focus moved.")}));
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(reader.said() > 0);
        QVERIFY(voice->close());
        QVERIFY(heardOut());
    }

    // A long text of the other client's is under way when each call comes:
    // the call does not wait for it.
    void aCallDoesNotWaitForAnotherClientsText()
    {
        const std::unique_ptr<VoiceClient> voice = startVoice();
        QVERIFY(voice);
        QVERIFY(heardOut());
        callTheGame(*voice, [&](int) {
            const qsizetype from = m_hall.heardSamples();
            QVERIFY(spdSay({QStringLiteral("-P"), QStringLiteral("message"), m_reading}));
            QVERIFY(QTest::qWaitFor([&] { return m_hall.loudSeconds(from) > 0.3; }, EventWaitLimitMs));
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(voice->close());
        QVERIFY(heardOut());
    }

    // The sound server stalls as a call is said, and the program lets its
    // voice go (the call's deadline passed): once the server goes on, nothing
    // of ours is said, though speech-dispatcher says the texts of a client
    // that has gone (the rest of the text, seconds of it, where the voice was
    // killed without a word); the next voice is heard. The dispatcher plays
    // into a sink of its own, so that what the shared one still says (a text
    // of the other client's, postponed by our calls) is not taken for ours.
    void aVoiceLetGoOfLeavesNothingBehind()
    {
        using Report = SpeechEngine::Report;
        constexpr int Sink = 1;
        QList<Report> reports;
        const auto has = [&reports](Report::Kind kind, int text = 0) {
            return std::any_of(reports.begin(), reports.end(),
                               [&](const Report &report) { return report.kind == kind && report.text == text; });
        };
        // A dispatcher of its own, that no other client has left texts with.
        QProcessEnvironment env = m_hall.environment(QStringLiteral("let-go"));
        env.insert(QStringLiteral("PULSE_SINK"), m_hall.sink(Sink));
        QProcess dispatcher;
        QVERIFY(HallAudio::startSpeechDispatcher(dispatcher, env));
        const auto endDispatcher = qScopeGuard([&dispatcher] { HallAudio::end(dispatcher); });
        std::unique_ptr<VoiceProcess> voice = startProgramsVoice(env, reports);
        QVERIFY(QTest::qWaitFor([&] { return has(Report::Kind::Ready); }, EventWaitLimitMs));
        QVERIFY(heardOut(Sink));
        voice->say(1, m_reading);
        QVERIFY(QTest::qWaitFor([&] { return has(Report::Kind::Begun, 1); }, EventWaitLimitMs));
        m_hall.pause();
        const auto resume = qScopeGuard([this] { m_hall.resume(); });
        // Its process, which belongs to the application.
        const QList<QProcess *> all = QCoreApplication::instance()->findChildren<QProcess *>();
        const auto running = std::find_if(all.begin(), all.end(), [](const QProcess *candidate) {
            return candidate->state() != QProcess::NotRunning;
        });
        QProcess *process = running == all.end() ? nullptr : *running;
        QVERIFY(process);
        QObject::connect(process, &QProcess::finished, process, [](int code, QProcess::ExitStatus status) {
            qInfo("the voice process %s",
                  status == QProcess::NormalExit && code == 0 ? "ended by itself" : "was killed");
        });
        voice.reset();
        // It had a second to end by itself: it is gone.
        QVERIFY(QTest::qWaitFor(
            [] {
                const QList<QProcess *> left = QCoreApplication::instance()->findChildren<QProcess *>();
                return std::none_of(left.begin(), left.end(),
                                    [](const QProcess *process) { return process->state() != QProcess::NotRunning; });
            },
            EventWaitLimitMs));

        m_hall.resume();
        const qsizetype from = m_hall.heardSamples(Sink);
        QVERIFY(QTest::qWaitFor([&] { return m_hall.heardSamples(Sink) >= from + qsizetype(8) * HallAudio::Rate; },
                                EventWaitLimitMs));
        // The rest of the text, said on, is 3 s of sound in these 8 s.
        const double after = m_hall.loudSeconds(from, -1, Sink);
        qInfo("heard %.3f s once the server went on", after);
        QVERIFY2(after < HallAudio::NothingSaid, qPrintable(QStringLiteral("heard %1 s").arg(after)));

        reports.clear();
        voice = startProgramsVoice(env, reports);
        QVERIFY(QTest::qWaitFor([&] { return has(Report::Kind::Ready); }, EventWaitLimitMs));
        const qsizetype nextFrom = m_hall.heardSamples(Sink);
        voice->say(1, m_calls.first());
        QVERIFY(QTest::qWaitFor([&] { return has(Report::Kind::Done, 1); }, EventWaitLimitMs));
        QVERIFY(heardOut(Sink));
        QVERIFY(m_hall.loudSeconds(nextFrom, -1, Sink) > m_alone.value(m_calls.first()) - 0.2);
    }

    // Another client cancels everything as our text is said: that text is
    // over (stopped, though no stop was asked), nothing fails, and the next
    // one is heard whole on the same engine.
    void anotherClientsCancelOfAllEndsOurTextOnly()
    {
        const std::unique_ptr<VoiceClient> voice = startVoice();
        QVERIFY(voice);
        QVERIFY(heardOut());
        voice->say(1, m_reading);
        QVERIFY2(voice->waitFor(Kind::Begun, 1), qPrintable(voice->lines()));
        QVERIFY(spdSay({QStringLiteral("-C")}));
        QVERIFY2(voice->waitForEnd(1), qPrintable(voice->lines()));
        QVERIFY2(voice->has(Kind::Stopped, 1), qPrintable(voice->lines()));
        QVERIFY(heardOut());
        voice->say(2, m_calls.first());
        QVERIFY2(voice->waitFor(Kind::Done, 2), qPrintable(voice->lines()));
        QVERIFY(heardOut());
        const double alone = m_alone.value(m_calls.first());
        QVERIFY2(heard(*voice, 2) >= alone - 0.2, qPrintable(voice->lines()));
        QVERIFY2(voice->errors().isEmpty(), qPrintable(voice->lines()));
        QVERIFY(voice->running());
        QVERIFY(voice->close());
    }
};

QTEST_GUILESS_MAIN(HallSharedTest)
#include "tst_hall_shared.moc"
