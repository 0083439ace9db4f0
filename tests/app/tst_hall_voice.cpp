#include "hall_audio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The caller heard in the hall: the real program on a real X server speaks
// the greeting and each call of a manual game into a real audio server. The
// test runs its own PulseAudio server with a null sink (on its own socket,
// in its own runtime folder, changing nothing on the machine) and listens on
// the sink's monitor; the session's locale is C.UTF-8. Once with a
// speech-dispatcher that the test runs itself, once where no
// speech-dispatcher can start, so that flite speaks.
class HallVoiceTest : public QObject
{
    Q_OBJECT

    HallAudio m_hall;
    static constexpr int Rate = HallAudio::Rate;

    qsizetype heardSamples() const { return m_hall.heardSamples(); }
    double loudSeconds(qsizetype from) const { return m_hall.loudSeconds(from); }
    bool quietFor(int ms) const { return m_hall.quietFor(ms); }
    static void stop(QProcess &process) { HallAudio::end(process); }

    // The program in the folder set `name`, its speech logged, with a
    // manual game's settings.
    static bool startProgram(QProcess &program, QProcessEnvironment env, const QByteArray &mode = "Manual",
                             int rate = 50)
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
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(TARVELL_BINARY), {});
        return program.waitForStarted(5000);
    }

    // Starts the program and finds its main window (empty when it did not
    // come up).
    static QString launch(QProcess &program, const QProcessEnvironment &env, const QByteArray &mode = "Manual",
                          int rate = 50)
    {
        return startProgram(program, env, mode, rate) ? mainWindowOf(program) : QString();
    }

    static QString mainWindowOf(const QProcess &program)
    {
        for (int i = 0; i < 100; ++i) {
            const QStringList windows = windowsOf(program.processId());
            if (!windows.isEmpty())
                return windows.first();
            QTest::qWait(100);
        }
        return {};
    }

    // The voice processes the program has running (its children).
    static int voiceProcessesOf(qint64 pid)
    {
        int children = 0;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile list(tasks.filePath(task + QStringLiteral("/children")));
            if (!list.open(QIODevice::ReadOnly))
                continue;
            const QByteArray ids = list.readAll().simplified();
            if (!ids.isEmpty())
                children += int(ids.count(' ')) + 1;
        }
        return children;
    }

    // Ends the program with Ctrl+Q: it must be gone, in good order, within
    // two seconds, and take its voice with it.
    static void quitWithin2s(QProcess &program, const QString &main, QString &output)
    {
        press(main, QStringLiteral("ctrl+q"));
#ifdef __SANITIZE_ADDRESS__
        // A sanitized program then also checks its whole heap for leaks.
        constexpr int QuitMs = 4000;
#else
        constexpr int QuitMs = 2000;
#endif
        const bool ended = program.waitForFinished(QuitMs);
        output += QString::fromLocal8Bit(program.readAll());
        QVERIFY2(ended, qPrintable(QStringLiteral("the program did not end in time:\n") + output));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(QStringLiteral("ended with %1 %2:\n%3")
                                .arg(program.exitStatus() == QProcess::NormalExit ? "code" : "signal")
                                .arg(program.exitCode())
                                .arg(output)));
    }

    static QStringList xdotool(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(10000);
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
    // (No), and waits until the box has gone: on a loaded machine it can stay
    // on the screen a moment, and the next question must not be taken for it.
    static bool answerNo(qint64 pid, const QStringList &others)
    {
        for (int i = 0; i < 50; ++i) {
            QStringList boxes = windowsOf(pid);
            for (const QString &window : others)
                boxes.removeAll(window);
            if (!boxes.isEmpty()) {
                const QString box = boxes.last();
                press(box, QStringLiteral("Escape"));
                for (int j = 0; j < 100 && windowsOf(pid).contains(box); ++j)
                    QTest::qWait(50);
                return !windowsOf(pid).contains(box);
            }
            QTest::qWait(100);
        }
        return false;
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

        QProcess program;
        const qsizetype started = heardSamples();
        QVERIFY(startProgram(program, env));
        auto log = [&program] { return QString::fromLocal8Bit(program.readAll()); };
        QString output;
        const auto cleanUp = qScopeGuard([&] {
            stop(program);
            stop(dispatcher);
        });

        const QString main = mainWindowOf(program);
        QVERIFY2(!main.isEmpty(), "the main window did not come up");

        // The greeting, whatever the Sound box says.
        QTRY_VERIFY2_WITH_TIMEOUT(loudSeconds(started) > 0.8, qPrintable(output += log()), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(quietFor(600), 10000);

        // A manual game: Start Game, No to both reminders, then Get Number
        // (the default button) three times, each after its 3-second cool-down.
        press(main, QStringLiteral("Return"));
        QVERIFY2(answerNo(program.processId(), {main}), "no pattern reminder");
        QVERIFY2(answerNo(program.processId(), {main}), "no prize reminder");
        QTest::qWait(500);
        for (int call = 1; call <= 3; ++call) {
            const qsizetype pressed = heardSamples();
            press(main, QStringLiteral("Return"));
            QTRY_VERIFY2_WITH_TIMEOUT(
                loudSeconds(pressed) > 0.2,
                qPrintable(QStringLiteral("call %1 was not heard:\n").arg(call) + (output += log())), 3000);
            QTRY_VERIFY_WITH_TIMEOUT(quietFor(400), 5000);
            QTest::qWait(std::max(0, 3300 - int((heardSamples() - pressed) * 1000 / Rate)));
        }

        press(main, QStringLiteral("ctrl+q"));
        QVERIFY2(program.waitForFinished(10000), "the program did not end");
        output += log();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(QStringLiteral("ended with %1 %2:\n%3")
                                .arg(program.exitStatus() == QProcess::NormalExit ? "code" : "signal")
                                .arg(program.exitCode())
                                .arg(output)));

        // The speech log tells the same: the engine with an English voice
        // (the C locale has none of its own), the greeting, three calls that
        // interrupt, and no failure.
        QVERIFY2(output.contains(QStringLiteral("speech engine ready: ") + engine), qPrintable(output));
        QVERIFY2(output.contains(QRegularExpression(QStringLiteral("speech engine: \\S+ voice: .+ locale: en_"))),
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("speak: Hello! Let's play Bingo!")), qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("speak (interrupting): ")), 3);
        for (const char *failure : {"could not say", "could not speak", "did not", "speech is off"})
            QVERIFY2(!output.contains(QLatin1String(failure)), qPrintable(output));
    }

    // Start Game, with No to both reminders.
    static bool startGame(qint64 pid, const QString &main, const QStringList &others = {})
    {
        press(main, QStringLiteral("Return"));
        return answerNo(pid, QStringList{main} + others) && answerNo(pid, QStringList{main} + others);
    }

    // The sound server stalls for 35 s during an automatic flite game at a
    // 5 s pace, then goes on: the calls are heard again within two calls, or
    // the operator has been told that the voice is off.
    void aStalledSoundServerIsNoticed()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("stall"));
        QVERIFY(HallAudio::forbidSpeechDispatcher(env));
        QProcess program;
        const auto stopProgram = qScopeGuard([&] { stop(program); });
        const QString main = launch(program, env, "Auto", 100);
        QVERIFY2(!main.isEmpty(), "the main window did not come up");
        QTRY_VERIFY_WITH_TIMEOUT(loudSeconds(0) > 0.8 && quietFor(600), 30000); // the greeting
        QVERIFY(startGame(program.processId(), main));
        qsizetype from = heardSamples();
        QTRY_VERIFY_WITH_TIMEOUT(loudSeconds(from) > 0.3, 8000); // the game is heard

        m_hall.pause();
        QTest::qWait(35000);
        m_hall.resume();
        QTest::qWait(1500); // what the server held back comes out now
        from = heardSamples();
        QString output;
#ifdef __SANITIZE_ADDRESS__
        constexpr int BackMs = 16000; // two calls, and the sanitized voice's slower start
#else
        constexpr int BackMs = 11000; // two calls
#endif
        QTRY_VERIFY_WITH_TIMEOUT(loudSeconds(from) > 0.3 || windowsOf(program.processId()).size() == 2, BackMs);
        quitWithin2s(program, main, output);
        if (loudSeconds(from) <= 0.3)
            QVERIFY2(output.contains(QLatin1String("speech is off")), qPrintable(output));
    }

    // speech-dispatcher killed and started again between games: the next
    // game is heard from its first call, and spoken by speech-dispatcher
    // again as soon as that is ready.
    void aRestartedSpeechDispatcherSpeaksTheNextGame()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("dispatcher-back"));
        QProcess dispatcher;
        const auto cleanUp = qScopeGuard([&] { stop(dispatcher); });
        QVERIFY2(HallAudio::startSpeechDispatcher(dispatcher, env), "speech-dispatcher did not start");
        QProcess program;
        const auto stopProgram = qScopeGuard([&] { stop(program); });
        qsizetype from = heardSamples();
        const QString main = launch(program, env);
        QVERIFY2(!main.isEmpty(), "the main window did not come up");
        QTRY_VERIFY_WITH_TIMEOUT(loudSeconds(from) > 0.8 && quietFor(600), 30000); // the greeting

        dispatcher.kill();
        dispatcher.waitForFinished(5000);
        QVERIFY2(HallAudio::startSpeechDispatcher(dispatcher, env), "speech-dispatcher did not start again");
        QTest::qWait(1500);
        QVERIFY(startGame(program.processId(), main));
        QTest::qWait(500);
        from = heardSamples();
        press(main, QStringLiteral("Return")); // Get Number
        QString output;
        QTRY_VERIFY2_WITH_TIMEOUT(loudSeconds(from) > 0.3,
                                  qPrintable(output += QString::fromLocal8Bit(program.readAll())), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(quietFor(400), 5000);
        // speech-dispatcher, started again beside flite, takes over.
        QTRY_VERIFY2_WITH_TIMEOUT((output += QString::fromLocal8Bit(program.readAll()))
                                          .count(QStringLiteral("speech engine ready: speech-dispatcher"))
                                      == 2,
                                  qPrintable(output), 20000);
        QTest::qWait(std::max(0, 3300 - int((heardSamples() - from) * 1000 / Rate)));
        from = heardSamples();
        press(main, QStringLiteral("Return")); // Get Number
        QTRY_VERIFY2_WITH_TIMEOUT(loudSeconds(from) > 0.3,
                                  qPrintable(output += QString::fromLocal8Bit(program.readAll())), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(quietFor(400), 5000);
        quitWithin2s(program, main, output);
        QVERIFY2(!output.contains(QLatin1String("could not say")), qPrintable(output));
    }

    // The sound server killed and started again between games while
    // speech-dispatcher speaks: the next game is heard again by its second
    // call (the first may be lost to the engine whose audio died), and it
    // calls at its pace.
    void aRestartedSoundServerIsHeardInTheNextGame()
    {
        const QProcessEnvironment env = m_hall.environment(QStringLiteral("server-back"));
        QProcess dispatcher;
        const auto cleanUp = qScopeGuard([&] { stop(dispatcher); });
        QVERIFY2(HallAudio::startSpeechDispatcher(dispatcher, env), "speech-dispatcher did not start");
        QProcess program;
        const auto stopProgram = qScopeGuard([&] { stop(program); });
        QTRY_VERIFY_WITH_TIMEOUT(quietFor(500), 10000); // what an earlier test's dispatcher still said
        qsizetype from = heardSamples();
        const QString main = launch(program, env, "Auto", 90); // a call every 6 s
        QVERIFY2(!main.isEmpty(), "the main window did not come up");
        QTRY_VERIFY_WITH_TIMEOUT(loudSeconds(from) > 0.8 && quietFor(600), 30000); // the greeting

        QVERIFY2(m_hall.restart(), "the sound server did not start again");
        QVERIFY(startGame(program.processId(), main));
        QElapsedTimer clock;
        clock.start();
        from = heardSamples();
        QString output;
        const auto calls = [&] {
            output += QString::fromLocal8Bit(program.readAll());
            return output.count(QStringLiteral("speak (interrupting): "));
        };
        // Heard before the third call is made.
        QTRY_VERIFY2_WITH_TIMEOUT(loudSeconds(from) > 0.3, qPrintable((calls(), output)), 11500);
        QVERIFY2(calls() <= 2, qPrintable(output));
        QTRY_COMPARE_WITH_TIMEOUT(calls(), 3, 16000);
        QVERIFY2(clock.elapsed() > 11000, qPrintable(output));
        quitWithin2s(program, main, output);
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
        const auto cleanUp = qScopeGuard([&] { stop(dispatcher); });
        if (withSpeechDispatcher)
            QVERIFY2(HallAudio::startSpeechDispatcher(dispatcher, env), "speech-dispatcher did not start");
        else
            QVERIFY(HallAudio::forbidSpeechDispatcher(env));
        QProcess program;
        const auto stopProgram = qScopeGuard([&] { stop(program); });
        const QString main = launch(program, env);
        QVERIFY2(!main.isEmpty(), "the main window did not come up");
        // The engine is ready: it has the greeting in hand.
        QString output;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (output += QString::fromLocal8Bit(program.readAll())).contains(QLatin1String("speech engine ready: ")),
            qPrintable(output), 30000);
        QTest::qWait(afterMs);
        quitWithin2s(program, main, output);
        for (const char *failure : {"could not say", "could not speak", "did not"})
            QVERIFY2(!output.contains(QLatin1String(failure)), qPrintable(output));
        // Flite's sound is the voice process's own, and goes with it (a
        // speech-dispatcher may finish a text it took just before the stop).
        if (!withSpeechDispatcher) {
            QTRY_VERIFY_WITH_TIMEOUT(quietFor(500), 2000);
            QTest::qWait(1000);
            QVERIFY2(quietFor(1000), "the voice went on after the program ended");
        }
    }

    // Neither engine can speak (no speech-dispatcher, no sound server): the
    // operator is told once, in a box of its own beside the main window, no
    // voice process is left running, and an automatic game calls at its pace
    // (the box leaves Return to the main window's default button).
    void neitherEngineTellsTheOperatorOnce()
    {
        QProcessEnvironment env = m_hall.environment(QStringLiteral("no-voice"));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_hall.path(QStringLiteral("no-server")));
        QVERIFY(HallAudio::forbidSpeechDispatcher(env));
        QProcess program;
        const auto stopProgram = qScopeGuard([&] { stop(program); });
        QTRY_VERIFY_WITH_TIMEOUT(quietFor(500), 10000); // what an earlier test's dispatcher still said
        const qsizetype from = heardSamples();
        const QString main = launch(program, env, "Auto", 100);
        QVERIFY2(!main.isEmpty(), "the main window did not come up");
        QTRY_VERIFY_WITH_TIMEOUT(windowsOf(program.processId()).size() == 2, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(voiceProcessesOf(program.processId()), 0, 5000);
        QStringList notice = windowsOf(program.processId());
        notice.removeAll(main);

        QVERIFY(startGame(program.processId(), main, notice));
        QElapsedTimer clock;
        clock.start();
        QString output;
        const auto calls = [&] {
            output += QString::fromLocal8Bit(program.readAll());
            return output.count(QStringLiteral("speak (interrupting): "));
        };
        QTRY_COMPARE_WITH_TIMEOUT(calls(), 3, 15000); // at 0, 5 and 10 s
        QVERIFY2(clock.elapsed() > 9000, qPrintable(output));
        // Tried again at Start Game, and off again, without a second notice.
        QVERIFY2(output.count(QStringLiteral("speech is off")) == 2, qPrintable(output));
        QCOMPARE(windowsOf(program.processId()), QStringList{main} + notice);
        quitWithin2s(program, main, output);
        QCOMPARE(loudSeconds(from), 0.0);
    }
};

QTEST_GUILESS_MAIN(HallVoiceTest)
#include "tst_hall_voice.moc"
