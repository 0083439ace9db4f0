#include "app/hall_audio.h"
#include "support/event_wait.h"
#include "support/voice_client.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real voice process at its start and when its engine goes: what it says
// it has, why an engine cannot speak, and a speech-dispatcher that ends under
// it. Whatever happens, it answers every text and ends when its input does.
class VoiceEnginesTest : public QObject
{
    Q_OBJECT

    using Kind = VoiceClient::Kind;

    HallAudio m_hall;
    QTemporaryDir m_empty; // a PATH with nothing on it (and a broken library)

    static QStringList childrenOf(qint64 pid)
    {
        QStringList children;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile list(tasks.filePath(task + QStringLiteral("/children")));
            if (list.open(QIODevice::ReadOnly))
                children += QString::fromLatin1(list.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        return children;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_hall.start());
        QVERIFY(m_empty.isValid());
    }

    // The engines installed come first; an engine that cannot speak is told
    // once as error 0, and every text then fails for the same reason.
    void anEngineThatCannotSpeak_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("setting"); // what the test changes in the voice's environment
        QTest::addColumn<QStringList>("engines");
        QTest::addColumn<QString>("reason"); // how the reason begins

        const QStringList both{QStringLiteral("speechd"), QStringLiteral("flite")};
        QTest::newRow("flite without a sound server") << QStringLiteral("flite") << QStringLiteral("no sound server")
                                                      << both << QStringLiteral("no sound server: ");
        QTest::newRow("speech-dispatcher not installed")
            << QStringLiteral("speechd") << QStringLiteral("no speech-dispatcher")
            << QStringList{QStringLiteral("flite")} << QStringLiteral("speech-dispatcher is not installed");
        // The reason is the client library's own.
        QTest::newRow("speech-dispatcher will not start")
            << QStringLiteral("speechd") << QStringLiteral("no autospawn") << both << QString();
        // Its libraries do not load: not listed, so that nobody falls back to it.
        QTest::newRow("flite not installed")
            << QStringLiteral("flite") << QStringLiteral("no flite") << QStringList{QStringLiteral("speechd")}
            << QStringLiteral("flite is not installed");
        // Its libraries hang as they load: given up on, as not installed.
        QTest::newRow("flite hangs as it loads")
            << QStringLiteral("flite") << QStringLiteral("flite hangs") << QStringList{QStringLiteral("speechd")}
            << QStringLiteral("flite is not installed");
        QTest::newRow("an engine unheard of")
            << QStringLiteral("espeak") << QString() << both << QStringLiteral("no engine named \"espeak\"");
    }

    void anEngineThatCannotSpeak()
    {
        QFETCH(QString, engine);
        QFETCH(QString, setting);
        QFETCH(QStringList, engines);
        QFETCH(QString, reason);
        QProcessEnvironment env = m_hall.environment(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        if (setting == QLatin1String("no sound server"))
            env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_hall.path(QStringLiteral("none")));
        if (setting == QLatin1String("no speech-dispatcher"))
            env.insert(QStringLiteral("PATH"), m_empty.path());
        if (setting == QLatin1String("no autospawn"))
            QVERIFY(HallAudio::forbidSpeechDispatcher(env));
        if (setting == QLatin1String("no flite")) {
            // A broken copy of its voice library is found first.
            QFile broken(m_empty.filePath(QStringLiteral("libflite_cmu_us_kal16.so.1")));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            env.insert(QStringLiteral("LD_LIBRARY_PATH"), m_empty.path());
        }
        QTemporaryDir hanging;
        if (setting == QLatin1String("flite hangs")) {
            QVERIFY(QFile::copy(QStringLiteral(TARVELL_HANGING_LIBRARY),
                                hanging.filePath(QStringLiteral("libflite_cmu_us_kal16.so.1"))));
            env.insert(QStringLiteral("LD_LIBRARY_PATH"), hanging.path());
        }

        VoiceClient voice;
        QVERIFY(voice.start(engine, env));
        QVERIFY2(voice.waitFor(Kind::Error, 0), qPrintable(voice.lines()));
        voice.say(1, QStringLiteral("B, 12."));
        voice.stop(2);
        QVERIFY2(voice.waitFor(Kind::Stopped, 2), qPrintable(voice.lines()));

        const QList<VoiceClient::Heard> &heard = voice.heard();
        QCOMPARE(heard.size(), 4);
        QCOMPARE(heard[0].report.kind, Kind::Engines);
        QCOMPARE(heard[0].report.engines, engines);
        QCOMPARE(heard[1].report.kind, Kind::Error);
        QVERIFY(!heard[1].report.reason.isEmpty());
        QVERIFY2(heard[1].report.reason.startsWith(reason), qPrintable(heard[1].report.reason));
        QCOMPARE(heard[2].report.kind, Kind::Error);
        QCOMPARE(heard[2].report.id, 1);
        QCOMPARE(heard[2].report.reason, heard[1].report.reason);
        // The probe of flite's libraries left no child behind.
        QCOMPARE(childrenOf(voice.process().processId()), QStringList());
        QVERIFY(voice.close());
    }

    // Where no speech-dispatcher runs, its client library starts one.
    void speechDispatcherStartsOnDemand()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("on-demand"));
        VoiceClient voice;
        QVERIFY(voice.start(QStringLiteral("speechd"), env));
        QVERIFY2(voice.waitFor(Kind::Ready), qPrintable(voice.lines()));
        const qsizetype from = m_hall.heardSamples();
        voice.say(1, QStringLiteral("Two little ducks"));
        QVERIFY2(voice.waitFor(Kind::Done, 1), qPrintable(voice.lines()));
        QVERIFY(QTest::qWaitFor([&] { return m_hall.quietFor(400); }, EventWaitLimitMs));
        QVERIFY(m_hall.loudSeconds(from) > 0.3);
        QVERIFY(voice.close());

        // It would end by itself a while after its last client; it is not left behind.
        QFile pidFile(env.value(QStringLiteral("XDG_RUNTIME_DIR"))
                      + QStringLiteral("/speech-dispatcher/pid/speech-dispatcher.pid"));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const int pid = pidFile.readAll().trimmed().toInt();
        QVERIFY(pid > 0);
        ::kill(pid_t(pid), SIGKILL);
    }

    // speech-dispatcher ending under the voice, as it speaks or between two
    // texts (and a new one started in its place): the engine is gone at once,
    // every text in hand or asked for later fails, and nothing crashes.
    void speechDispatcherGoes_data()
    {
        QTest::addColumn<bool>("speaking");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("killed as it speaks") << true << false;
        QTest::newRow("replaced between two texts") << false << true;
    }

    void speechDispatcherGoes()
    {
        QFETCH(bool, speaking);
        QFETCH(bool, replaced);
        const QProcessEnvironment env =
            m_hall.environment(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        QProcess dispatcher;
        QVERIFY(HallAudio::startSpeechDispatcher(dispatcher, env));
        VoiceClient voice;
        QVERIFY(voice.start(QStringLiteral("speechd"), env));
        QVERIFY2(voice.waitFor(Kind::Ready), qPrintable(voice.lines()));

        voice.say(1, QStringLiteral("Legs eleven, number eleven. Two little ducks, twenty two. Clickety click."));
        QVERIFY2(voice.waitFor(speaking ? Kind::Begun : Kind::Done, 1), qPrintable(voice.lines()));
        dispatcher.kill();
        QVERIFY(dispatcher.waitForFinished(EventWaitLimitMs));
        QProcess successor;
        if (replaced)
            QVERIFY(HallAudio::startSpeechDispatcher(successor, env));
        QVERIFY2(voice.waitFor(Kind::Error, 0), qPrintable(voice.lines()));
        if (speaking) {
            // The text in hand fails after the engine.
            QVERIFY2(voice.waitFor(Kind::Error, 1), qPrintable(voice.lines()));
            QVERIFY2(voice.indexOf(Kind::Error, 1) > voice.indexOf(Kind::Error, 0), qPrintable(voice.lines()));
        }

        voice.say(2, QStringLiteral("Two little ducks"));
        QVERIFY2(voice.waitFor(Kind::Error, 2), qPrintable(voice.lines()));
        voice.stop(2);
        QVERIFY2(voice.waitFor(Kind::Stopped, 2), qPrintable(voice.lines()));
        QVERIFY(voice.running());
        QVERIFY(voice.close());
        HallAudio::end(successor);
    }
};

QTEST_GUILESS_MAIN(VoiceEnginesTest)
#include "tst_voice_engines.moc"
