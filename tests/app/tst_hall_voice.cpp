#include "hall_audio.h"
#include "support/event_wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The caller heard in the hall: the real program on a real X server speaks
// the greeting and each call of a game into a real audio server. The test
// runs its own PulseAudio server with a null sink (on its own socket, in its
// own runtime folder, changing nothing on the machine) and listens on the
// sink's monitor; the session's locale is C.UTF-8. Each case runs either a
// speech-dispatcher of the test's own or none that can start, so that flite
// speaks.
//
// Every wait is for an event (a line logged, sound heard, a window, a
// process ended) up to EventWaitLimitMs, so that a busy machine only makes
// the test slower.
class HallVoiceTest : public QObject
{
    Q_OBJECT

    // The program as the test runs it: its process, what it has logged so
    // far, and its main window.
    struct Caller
    {
        QProcess process;
        QString output;
        QString main;

        qint64 pid() const { return process.processId(); }
        bool running() const { return process.state() == QProcess::Running; }
        const QString &log()
        {
            output += QString::fromLocal8Bit(process.readAll());
            return output;
        }
        int count(const QString &line) { return int(log().count(line)); }
        int calls() { return count(QStringLiteral("speak (interrupting): ")); }
    };

    HallAudio m_hall;
    static constexpr int Rate = HallAudio::Rate;
    qsizetype heardSamples() const { return m_hall.heardSamples(); }
    double loudSeconds(qsizetype from) const { return m_hall.loudSeconds(from); }
    bool quietFor(int ms) const { return m_hall.quietFor(ms); }

    // Seconds of sound (HallAudio::loudSeconds) that make a text heard:
    // about half of what the quieter engine gives. The greeting gives about
    // 0.56 s with flite and 0.9 s with speech-dispatcher, a call 0.34 to
    // 0.61 s with flite and 0.86 to 1.15 s with speech-dispatcher.
    static constexpr double GreetingHeard = 0.3;
    static constexpr double CallHeard = 0.15;
    // The longest a quit may take, whatever the voice processes are doing:
    // they are told all at once, and those still running a second later are
    // killed together.
#ifdef __SANITIZE_ADDRESS__
    static constexpr int QuitMs = 4000; // a sanitized program also checks its whole heap for leaks
#else
    static constexpr int QuitMs = 2000;
#endif

    // Waits, handling events (the monitor's sound among them), until
    // `condition` holds; false when it does not by the limit.
    template <typename Condition>
    static bool eventually(Condition condition)
    {
        const QDeadlineTimer limit(EventWaitLimitMs);
        while (!condition()) {
            if (limit.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    // The same while the program runs: false at once when it has ended.
    template <typename Condition>
    static bool whileRunning(Caller &caller, Condition condition)
    {
        return eventually([&] { return condition() || !caller.running(); }) && caller.running();
    }

    // The program in the folder set of `env`, its speech logged, with the
    // settings of a game in `mode` at the speed `rate`; its main window up.
    static bool launch(Caller &caller, QProcessEnvironment env, const QByteArray &mode = "Manual", int rate = 50)
    {
        const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME"));
        QDir().mkpath(config + QStringLiteral("/tarvell"));
        QFile prefs(config + QStringLiteral("/tarvell/tarvell4.txt"));
        if (!prefs.open(QIODevice::WriteOnly))
            return false;
        prefs.write("#NormalRate " + QByteArray::number(rate)
                    + "\n#CardNumber 1\n#BatchSize 1\n#SetUpNumber 40\n#SpeedyRate 75\n#CalledRate 10\n"
                      "#BillboardSelected False\n#Mode "
                    + mode + "\n#SoundSelected True\n#ModeIsClick False\n#FontColor Black\n");
        prefs.close();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarvell.speech.info=true"));
        caller.process.setProcessEnvironment(env);
        caller.process.setProcessChannelMode(QProcess::MergedChannels);
        caller.process.start(QStringLiteral(TARVELL_BINARY), {});
        if (!caller.process.waitForStarted(EventWaitLimitMs))
            return false;
        whileRunning(caller, [&] {
            const QStringList windows = windowsOf(caller.pid());
            caller.main = windows.value(0);
            return !windows.isEmpty();
        });
        if (caller.main.isEmpty())
            qWarning("no main window; the program %s:\n%s",
                     caller.running() ? "runs"
                                      : qPrintable(QStringLiteral("ended with %1 %2")
                                                       .arg(caller.process.exitStatus() == QProcess::NormalExit
                                                                ? QStringLiteral("code")
                                                                : QStringLiteral("signal"))
                                                       .arg(caller.process.exitCode())),
                     qPrintable(caller.log()));
        return !caller.main.isEmpty();
    }

    // The voice processes the program has running (its children).
    static QList<qint64> voiceProcessesOf(qint64 pid)
    {
        QList<qint64> children;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile list(tasks.filePath(task + QStringLiteral("/children")));
            if (!list.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &id : list.readAll().simplified().split(' '))
                if (!id.isEmpty())
                    children << id.toLongLong();
        }
        return children;
    }
    // A process that has ended (gone, or a zombie nobody has collected yet).
    static bool hasEnded(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
    }

    // Ctrl+Q: the program ends in good order within QuitMs, and its voice
    // processes end with it.
    static void quit(Caller &caller)
    {
        const QList<qint64> voices = voiceProcessesOf(caller.pid());
        press(caller.main, QStringLiteral("ctrl+q"));
        QElapsedTimer clock;
        clock.start();
        const bool ended = eventually([&] { return !caller.running(); });
        const qint64 took = clock.elapsed();
        caller.log();
        QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end:\n") + caller.output));
        QVERIFY2(caller.process.exitStatus() == QProcess::NormalExit && caller.process.exitCode() == 0,
                 qPrintable(QStringLiteral("ended with %1 %2:\n%3")
                                .arg(caller.process.exitStatus() == QProcess::NormalExit ? "code" : "signal")
                                .arg(caller.process.exitCode())
                                .arg(caller.output)));
        QVERIFY2(took < QuitMs, qPrintable(QStringLiteral("quitting took %1 ms with %2 voice processes:\n%3")
                                               .arg(took)
                                               .arg(voices.size())
                                               .arg(caller.output)));
        QVERIFY2(eventually([&] { return std::all_of(voices.begin(), voices.end(), hasEnded); }),
                 "a voice process outlived the program");
    }

    static QStringList xdotool(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(EventWaitLimitMs);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static QStringList windowsOf(qint64 pid)
    {
        return xdotool(
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    }
    static void press(const QString &window, const QString &key)
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
    }
    // Answers a question box that the program shows over `others` with Escape
    // (No), and waits until the box has gone, so that the next question is
    // not taken for it.
    static bool answerNo(Caller &caller, const QStringList &others)
    {
        QString box;
        if (!whileRunning(caller, [&] {
                QStringList boxes = windowsOf(caller.pid());
                for (const QString &window : others)
                    boxes.removeAll(window);
                box = boxes.value(boxes.size() - 1);
                return !box.isEmpty();
            }))
            return false;
        press(box, QStringLiteral("Escape"));
        return whileRunning(caller, [&] { return !windowsOf(caller.pid()).contains(box); });
    }
    // Start Game (the default button), with No to both reminders.
    static bool startGame(Caller &caller, const QStringList &others = {})
    {
        press(caller.main, QStringLiteral("Return"));
        const QStringList shown = QStringList{caller.main} + others;
        return answerNo(caller, shown) && answerNo(caller, shown);
    }
    // Get Number (the default button once a manual game runs), pressed until
    // the program makes the call: the button rests for a cool-down after
    // each call, and a press then does nothing.
    static bool getNumber(Caller &caller)
    {
        const int before = caller.calls();
        return whileRunning(caller, [&] {
            press(caller.main, QStringLiteral("Return"));
            const QDeadlineTimer taken(1000);
            while (caller.calls() == before && !taken.hasExpired())
                QTest::qWait(20);
            return caller.calls() > before;
        });
    }

    // A speech-dispatcher of the test's own, then the program on it, whose
    // greeting is heard; what went wrong, or nothing.
    QString greetedOnDispatcher(Caller &caller, QProcess &dispatcher, const QProcessEnvironment &env,
                                const QByteArray &mode = "Manual", int rate = 50)
    {
        if (!HallAudio::startSpeechDispatcher(dispatcher, env))
            return QStringLiteral("speech-dispatcher did not start");
        if (!eventually([&] { return quietFor(500); })) // what an earlier test's voice still said
            return QStringLiteral("the hall did not go quiet");
        const qsizetype from = heardSamples();
        if (!launch(caller, env, mode, rate))
            return QStringLiteral("the main window did not come up");
        if (!eventually([&] { return loudSeconds(from) > GreetingHeard && quietFor(600); }))
            return QStringLiteral("the greeting was not heard:\n") + caller.log();
        return {};
    }

    // A speech-dispatcher's socket that takes connections and never answers,
    // as a dispatcher that hangs.
    class SilentDispatcher
    {
    public:
        explicit SilentDispatcher(const QString &path)
        {
            QDir().mkpath(QFileInfo(path).path());
            const QByteArray name = QFile::encodeName(path);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (m_socket < 0 || size_t(name.size()) >= sizeof(address.sun_path))
                return;
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            m_listening = ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0
                          && ::listen(m_socket, 16) == 0;
        }
        ~SilentDispatcher()
        {
            if (m_socket >= 0)
                ::close(m_socket);
        }
        SilentDispatcher(const SilentDispatcher &) = delete;
        SilentDispatcher &operator=(const SilentDispatcher &) = delete;
        bool isListening() const { return m_listening; }

    private:
        int m_socket = -1;
        bool m_listening = false;
    };

    // A failure of flite's as the program logs it (not one of the
    // speech-dispatcher that each game tries again).
    static bool fliteFailed(const QString &line)
    {
        return line.contains(QLatin1String("flite"))
               && (line.contains(QLatin1String("could not")) || line.contains(QLatin1String("did not"))
                   || line.contains(QLatin1String("speech is off")));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X server (run under xvfb-run)");
        QVERIFY(m_hall.start());
    }

    void greetingAndCallsAreHeard_data()
    {
        QTest::addColumn<bool>("withSpeechDispatcher");
        QTest::addColumn<QString>("engine");
        QTest::newRow("speech-dispatcher") << true << "speech-dispatcher";
        QTest::newRow("flite only") << false << "flite";
    }

    void greetingAndCallsAreHeard()
    {
        QFETCH(bool, withSpeechDispatcher);
        QFETCH(QString, engine);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QProcessEnvironment env = m_hall.environment(name);

        QProcess dispatcher;
        if (withSpeechDispatcher)
            QVERIFY2(HallAudio::startSpeechDispatcher(dispatcher, env), "speech-dispatcher did not start");
        else
            QVERIFY(HallAudio::forbidSpeechDispatcher(env));

        Caller caller;
        const auto cleanUp = qScopeGuard([&] {
            HallAudio::end(caller.process);
            HallAudio::end(dispatcher);
        });
        const qsizetype started = heardSamples();
        QVERIFY2(launch(caller, env), qPrintable(QStringLiteral("the main window did not come up:\n") + caller.log()));

        // The greeting, whatever the Sound box says.
        QVERIFY2(eventually([&] { return loudSeconds(started) > GreetingHeard && quietFor(600); }),
                 qPrintable(QStringLiteral("the greeting was not heard:\n") + caller.log()));

        // A manual game: Start Game, No to both reminders, then three calls,
        // each heard to its end.
        QVERIFY2(startGame(caller), qPrintable(QStringLiteral("no reminders:\n") + caller.log()));
        for (int call = 1; call <= 3; ++call) {
            const qsizetype from = heardSamples();
            QVERIFY2(getNumber(caller), qPrintable(QStringLiteral("call %1 was not made:\n").arg(call) + caller.log()));
            QVERIFY2(eventually([&] { return loudSeconds(from) > CallHeard && quietFor(400); }),
                     qPrintable(QStringLiteral("call %1 was not heard:\n").arg(call) + caller.log()));
        }
        quit(caller);

        // The speech log tells the same: the engine, ready, the greeting,
        // three calls that interrupt, and no failure.
        const QString &output = caller.output;
        QVERIFY2(output.contains(QRegularExpression(QStringLiteral("speech engine ready: %1 \\(opened in \\d+ ms\\)")
                                                        .arg(QRegularExpression::escape(engine)))),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("speak: Hello! Let's play Bingo!")), qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("speak (interrupting): ")), 3);
        for (const char *failure : {"could not say", "could not speak", "did not", "speech is off"})
            QVERIFY2(!output.contains(QLatin1String(failure)), qPrintable(output));
    }

    // The sound server stalls, for 35 s or more, during an automatic flite
    // game at a 5 s pace: longer than the voice may take for anything. The
    // game calls on while the voice is stuck, and the voice is given up on;
    // once the server goes on, the calls are heard again within two calls,
    // or the voice has gone off (the operator told).
    void aStalledSoundServerIsNoticed()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("stall"));
        QVERIFY(HallAudio::forbidSpeechDispatcher(env));
        Caller caller;
        const auto cleanUp = qScopeGuard([&] { HallAudio::end(caller.process); });
        const qsizetype started = heardSamples();
        QVERIFY2(launch(caller, env, "Auto", 100), "the main window did not come up");
        QVERIFY2(eventually([&] { return loudSeconds(started) > GreetingHeard && quietFor(600); }),
                 qPrintable(QStringLiteral("the greeting was not heard:\n") + caller.log()));
        QVERIFY(startGame(caller));
        const qsizetype gameFrom = heardSamples();
        QVERIFY2(eventually([&] { return loudSeconds(gameFrom) > CallHeard; }),
                 qPrintable(QStringLiteral("the game was not heard:\n") + caller.log()));

        // The server stalls while a call is being said, until the voice has
        // been given up on, and for 35 s at least.
        const qsizetype stallFrom = caller.log().size();
        const auto stall = [&] { return caller.log().mid(stallFrom).split(QLatin1Char('\n')); };
        QElapsedTimer stalled;
        stalled.start();
        m_hall.pause();
        const bool givenUp = whileRunning(caller, [&] {
            const QStringList lines = stall();
            return stalled.elapsed() >= 35000 && std::any_of(lines.begin(), lines.end(), fliteFailed);
        });
        m_hall.resume();
        QVERIFY2(givenUp, qPrintable(QStringLiteral("the voice was not given up on:\n") + caller.output));
        const QStringList lines = stall();
        const auto firstFailure = std::find_if(lines.begin(), lines.end(), fliteFailed);
        QVERIFY2(
            std::any_of(lines.begin(), firstFailure,
                        [](const QString &line) { return line.contains(QLatin1String("speak (interrupting): ")); }),
            qPrintable(QStringLiteral("the game waited for the voice:\n") + caller.output));

        // The first call after the stall, and what is heard from it on.
        const int callsBefore = caller.calls();
        QVERIFY(whileRunning(caller, [&] { return caller.calls() > callsBefore; }));
        const qsizetype from = heardSamples();
        const auto told = [&] { return caller.log().contains(QLatin1String("speech is off")); };
        QVERIFY2(whileRunning(caller, [&] { return loudSeconds(from) > CallHeard || told(); }),
                 qPrintable(QStringLiteral("not heard after the stall, and nothing told:\n") + caller.output));
        if (loudSeconds(from) > CallHeard)
            QVERIFY2(caller.calls() <= callsBefore + 2, qPrintable(caller.output));
        quit(caller);
    }

    // speech-dispatcher killed and started again between games: the next
    // game is heard from its first call, and spoken by speech-dispatcher
    // again as soon as that is ready.
    void aRestartedSpeechDispatcherSpeaksTheNextGame()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("dispatcher-back"));
        QProcess dispatcher;
        Caller caller;
        const auto cleanUp = qScopeGuard([&] {
            HallAudio::end(caller.process);
            HallAudio::end(dispatcher);
        });
        QVERIFY2(HallAudio::startSpeechDispatcher(dispatcher, env), "speech-dispatcher did not start");
        qsizetype from = heardSamples();
        QVERIFY2(launch(caller, env), "the main window did not come up");
        QVERIFY2(eventually([&] { return loudSeconds(from) > GreetingHeard && quietFor(600); }),
                 qPrintable(QStringLiteral("the greeting was not heard:\n") + caller.log()));

        dispatcher.kill();
        dispatcher.waitForFinished(EventWaitLimitMs);
        // The voice finds its dispatcher gone.
        QVERIFY2(
            whileRunning(caller, [&] { return caller.log().contains(QLatin1String("speech-dispatcher could not")); }),
            qPrintable(QStringLiteral("the dispatcher's end went unnoticed:\n") + caller.output));
        QVERIFY2(HallAudio::startSpeechDispatcher(dispatcher, env), "speech-dispatcher did not start again");
        // (A greeting whose end the dispatcher had not yet told may have been
        // lost with it.)
        const qsizetype game = caller.log().size();
        QVERIFY(startGame(caller));
        from = heardSamples();
        QVERIFY(getNumber(caller));
        QVERIFY2(eventually([&] { return loudSeconds(from) > CallHeard && quietFor(400); }),
                 qPrintable(QStringLiteral("the first call was not heard:\n") + caller.log()));
        // speech-dispatcher, started again beside flite, takes over.
        QVERIFY2(
            whileRunning(caller,
                         [&] { return caller.count(QStringLiteral("speech engine ready: speech-dispatcher")) == 2; }),
            qPrintable(caller.output));
        from = heardSamples();
        QVERIFY(getNumber(caller));
        QVERIFY2(eventually([&] { return loudSeconds(from) > CallHeard && quietFor(400); }),
                 qPrintable(QStringLiteral("the second call was not heard:\n") + caller.log()));
        quit(caller);
        QVERIFY2(!caller.output.mid(game).contains(QLatin1String("could not say")), qPrintable(caller.output));
    }

    // The sound server killed and started again between games while
    // speech-dispatcher speaks: the next game is heard again by its second
    // call (the first may be lost to the engine whose audio died), and it
    // calls at its pace.
    void aRestartedSoundServerIsHeardInTheNextGame()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("server-back"));
        QProcess dispatcher;
        Caller caller;
        const auto cleanUp = qScopeGuard([&] {
            HallAudio::end(caller.process);
            HallAudio::end(dispatcher);
        });
        const QString greeting = greetedOnDispatcher(caller, dispatcher, env, "Auto", 90); // a call every 6 s
        QVERIFY2(greeting.isEmpty(), qPrintable(greeting));

        QVERIFY2(m_hall.restart(), "the sound server did not start again");
        const qsizetype from = heardSamples();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(startGame(caller));
        // Heard before the third call is made.
        QVERIFY2(whileRunning(caller, [&] { return loudSeconds(from) > CallHeard; }),
                 qPrintable(QStringLiteral("the game was not heard:\n") + caller.log()));
        QVERIFY2(caller.calls() <= 2, qPrintable(caller.output));
        QVERIFY(whileRunning(caller, [&] { return caller.calls() >= 3; }));
        QVERIFY2(clock.elapsed() > 11000, qPrintable(caller.output)); // calls at 0, 6 and 12 s, no faster
        quit(caller);
    }

    // Quitting while the greeting is being synthesised or played: the program
    // ends in good order at once, and flite goes quiet with it.
    void quitWhileTheGreetingIsSaid_data()
    {
        QTest::addColumn<bool>("withSpeechDispatcher");
        QTest::addColumn<int>("afterMs"); // after the engine was ready
        for (int afterMs : {0, 150, 400, 800, 1300}) {
            QTest::addRow("flite, %d ms", afterMs) << false << afterMs;
            QTest::addRow("speech-dispatcher, %d ms", afterMs) << true << afterMs;
        }
    }

    void quitWhileTheGreetingIsSaid()
    {
        QFETCH(bool, withSpeechDispatcher);
        QFETCH(int, afterMs);
        const QProcessEnvironment env =
            m_hall.environment(withSpeechDispatcher ? QStringLiteral("quit-speechd") : QStringLiteral("quit-flite"));
        QProcess dispatcher;
        Caller caller;
        const auto cleanUp = qScopeGuard([&] {
            HallAudio::end(caller.process);
            HallAudio::end(dispatcher);
        });
        if (withSpeechDispatcher)
            QVERIFY2(HallAudio::startSpeechDispatcher(dispatcher, env), "speech-dispatcher did not start");
        else
            QVERIFY(HallAudio::forbidSpeechDispatcher(env));
        QVERIFY2(launch(caller, env), "the main window did not come up");
        // The engine is ready: it has the greeting in hand.
        QVERIFY2(whileRunning(caller, [&] { return caller.log().contains(QLatin1String("speech engine ready: ")); }),
                 qPrintable(caller.output));
        QTest::qWait(afterMs);
        quit(caller);
        for (const char *failure : {"could not say", "could not speak", "did not"})
            QVERIFY2(!caller.output.contains(QLatin1String(failure)), qPrintable(caller.output));
        // Flite's sound is the voice process's own, and goes with it (a
        // speech-dispatcher may finish a text it took just before the stop):
        // once quiet, a further second of the monitor stays quiet.
        if (!withSpeechDispatcher) {
            QVERIFY(eventually([&] { return quietFor(500); }));
            const qsizetype from = heardSamples();
            QVERIFY(eventually([&] { return heardSamples() >= from + Rate; }));
            QVERIFY2(loudSeconds(from) < HallAudio::NothingSaid, "the voice went on after the program ended");
        }
    }

    // Quitting while two voice processes run and neither answers (flite in
    // use, and speech-dispatcher tried again beside it against a dispatcher
    // that hangs, both stopped): they are given one second together, not
    // one each, and then killed.
    void quitEndsTwoStuckVoicesTogether()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("two-voices"));
        QVERIFY(HallAudio::forbidSpeechDispatcher(env));
        Caller caller;
        QList<qint64> voices;
        const auto cleanUp = qScopeGuard([&] {
            for (const qint64 voice : std::as_const(voices))
                if (!hasEnded(voice))
                    ::kill(pid_t(voice), SIGKILL);
            HallAudio::end(caller.process);
        });
        QVERIFY2(launch(caller, env), "the main window did not come up");
        QVERIFY2(
            whileRunning(caller, [&] { return caller.log().contains(QLatin1String("speech engine ready: flite")); }),
            qPrintable(caller.output));

        const SilentDispatcher hanging(env.value(QStringLiteral("XDG_RUNTIME_DIR"))
                                       + QStringLiteral("/speech-dispatcher/speechd.sock"));
        QVERIFY(hanging.isListening());
        QVERIFY(startGame(caller)); // tries speech-dispatcher again beside flite
        QVERIFY2(whileRunning(caller, [&] { return voiceProcessesOf(caller.pid()).size() == 2; }),
                 qPrintable(QStringLiteral("not two voice processes:\n") + caller.log()));
        voices = voiceProcessesOf(caller.pid());
        for (const qint64 voice : std::as_const(voices))
            ::kill(pid_t(voice), SIGSTOP);
        quit(caller);
    }

    // Another client of the same speech-dispatcher stops all speech (a screen
    // reader's cancel) while a call is said: that call is over, not failed,
    // and the next call is heard, on speech-dispatcher still.
    void anotherProgramsCancelCostsNothing()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("cancel-all"));
        QProcess dispatcher;
        Caller caller;
        const auto cleanUp = qScopeGuard([&] {
            HallAudio::end(caller.process);
            HallAudio::end(dispatcher);
        });
        const QString greeting = greetedOnDispatcher(caller, dispatcher, env);
        QVERIFY2(greeting.isEmpty(), qPrintable(greeting));
        QVERIFY(startGame(caller));
        qsizetype from = heardSamples();
        QVERIFY(getNumber(caller));
        QVERIFY2(whileRunning(caller, [&] { return loudSeconds(from) > 0.05; }),
                 qPrintable(QStringLiteral("the first call was not heard:\n") + caller.log()));
        QProcess cancel;
        cancel.setProcessEnvironment(env);
        cancel.start(QStringLiteral("spd-say"), {QStringLiteral("-C")});
        QVERIFY(cancel.waitForFinished(EventWaitLimitMs));
        QVERIFY2(whileRunning(caller, [&] { return caller.log().contains(QLatin1String("another program stopped")); }),
                 qPrintable(caller.output));
        // Longer than the voice gives a call to end: a stopped call still
        // timed would be given up on by then.
        QTest::qWait(8000);

        QVERIFY(eventually([&] { return quietFor(400); }));
        from = heardSamples();
        QVERIFY(getNumber(caller));
        QVERIFY2(eventually([&] { return loudSeconds(from) > CallHeard && quietFor(400); }),
                 qPrintable(QStringLiteral("the next call was not heard:\n") + caller.log()));
        quit(caller);
        QVERIFY2(!caller.output.contains(QLatin1String("could not"))
                     && !caller.output.contains(QLatin1String("did not"))
                     && !caller.output.contains(QLatin1String("speech engine ready: flite")),
                 qPrintable(caller.output));
    }

    // A speech-dispatcher that hangs (it takes connections and never
    // answers) costs no call, from the first text of the evening as after a
    // rest. At start, flite opens once the dispatcher is later than it is
    // when well, and says the greeting long before the dispatcher is given
    // up on. After a rest (the dispatcher hung and there was no sound server,
    // then one is there for the next game), flite opens at Start Game beside
    // the dispatcher tried again, and the first call is heard at once.
    void aHungDispatcherCostsNoCall_data()
    {
        QTest::addColumn<bool>("afterARest");
        QTest::newRow("at start") << false;
        QTest::newRow("after a rest") << true;
    }

    void aHungDispatcherCostsNoCall()
    {
        QFETCH(bool, afterARest);
        QProcessEnvironment env = m_hall.environment(afterARest ? QStringLiteral("rest") : QStringLiteral("hung"));
        const QString server = m_hall.path(QStringLiteral("rest-server.sock"));
        if (afterARest)
            env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + server);
        const SilentDispatcher hanging(env.value(QStringLiteral("XDG_RUNTIME_DIR"))
                                       + QStringLiteral("/speech-dispatcher/speechd.sock"));
        QVERIFY(hanging.isListening());
        Caller caller;
        const auto cleanUp = qScopeGuard([&] { HallAudio::end(caller.process); });
        const auto givenUp = [&](qsizetype since) {
            return caller.log().mid(since).contains(QLatin1String("speech-dispatcher did not start in time"));
        };
        QVERIFY(eventually([&] { return quietFor(500); })); // what an earlier test's voice still said
        const qsizetype started = heardSamples();
        QVERIFY2(launch(caller, env), "the main window did not come up");
        if (afterARest) {
            QVERIFY2(whileRunning(caller, [&] { return caller.log().contains(QLatin1String("speech is off")); }),
                     qPrintable(caller.output));
            // The sound server, where the program looks for it from now on.
            QVERIFY(QFile::link(m_hall.server().mid(int(qstrlen("unix:"))), server));
        } else {
            QVERIFY2(whileRunning(caller, [&] { return loudSeconds(started) > GreetingHeard || givenUp(0); }),
                     qPrintable(caller.output));
            QVERIFY2(!givenUp(0),
                     qPrintable(QStringLiteral("the greeting waited for the dispatcher:\n") + caller.output));
            QVERIFY(eventually([&] { return quietFor(500); }));
        }

        const qsizetype game = caller.log().size();
        QVERIFY(startGame(caller));
        const qsizetype from = heardSamples();
        QVERIFY(getNumber(caller));
        QVERIFY2(whileRunning(caller, [&] { return loudSeconds(from) > CallHeard || givenUp(game); }),
                 qPrintable(caller.output));
        QVERIFY2(!givenUp(game), qPrintable(QStringLiteral("the call waited for the dispatcher:\n") + caller.output));
        QVERIFY2(caller.log().contains(QLatin1String("speech engine ready: flite")), qPrintable(caller.output));
        // The dispatcher is given up on in the end, which costs nothing.
        QVERIFY2(whileRunning(caller, [&] { return givenUp(afterARest ? game : 0); }), qPrintable(caller.output));
        quit(caller);
        for (const char *failure : {"could not say", "flite could not", "flite did not"})
            QVERIFY2(!caller.output.mid(game).contains(QLatin1String(failure)), qPrintable(caller.output));
    }

    // Neither engine can speak (no speech-dispatcher, no sound server): the
    // voice goes off once for the start and once more for the game, whose
    // Start Game tries it again; no voice process is left running; the
    // notice lies within the main window (its own test sees it), so that no
    // box of the program's takes Return from the main window's default
    // button; and an automatic game calls at its pace, in silence.
    void neitherEngineTellsTheOperatorOnce()
    {
        QProcessEnvironment env = m_hall.environment(QStringLiteral("no-voice"));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_hall.path(QStringLiteral("no-server")));
        QVERIFY(HallAudio::forbidSpeechDispatcher(env));
        Caller caller;
        const auto cleanUp = qScopeGuard([&] { HallAudio::end(caller.process); });
        QVERIFY(eventually([&] { return quietFor(500); })); // what an earlier test's voice still said
        const qsizetype from = heardSamples();
        QVERIFY2(launch(caller, env, "Auto", 100), "the main window did not come up");
        const auto offs = [&] { return caller.count(QStringLiteral("speech is off")); };
        QVERIFY2(whileRunning(caller, [&] { return offs() >= 1; }), qPrintable(caller.output));
        QVERIFY(whileRunning(caller, [&] { return voiceProcessesOf(caller.pid()).isEmpty(); }));
        QCOMPARE(windowsOf(caller.pid()), QStringList{caller.main});

        QElapsedTimer clock;
        clock.start();
        QVERIFY(startGame(caller));
        // The game calls on at its pace (at 0, 5 and 10 s, no faster).
        QVERIFY2(whileRunning(caller, [&] { return caller.calls() >= 3 && offs() >= 2; }), qPrintable(caller.output));
        QVERIFY2(clock.elapsed() > 9000, qPrintable(caller.output));
        QVERIFY2(offs() == 2, qPrintable(caller.output));
        QCOMPARE(windowsOf(caller.pid()), QStringList{caller.main});
        QVERIFY(whileRunning(caller, [&] { return voiceProcessesOf(caller.pid()).isEmpty(); }));
        quit(caller);
        QVERIFY2(loudSeconds(from) < HallAudio::NothingSaid, qPrintable(caller.output));
    }
};

QTEST_GUILESS_MAIN(HallVoiceTest)
#include "tst_hall_voice.moc"
