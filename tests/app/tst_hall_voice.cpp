#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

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

    QTemporaryDir m_dir;
    QProcess m_pulse;
    QProcess m_monitor;
    QByteArray m_heard; // the monitor's samples: 16 kHz, mono, 16 bits
    QString m_server;

    static constexpr int Rate = 16000;

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // A private folder set: runtime (owner only), home, configuration.
    QProcessEnvironment privateEnvironment(const QString &name) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString root = path(name);
        for (const char *sub : {"run", "home", "config"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
        QFile::setPermissions(root + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("PULSE_SERVER"), m_server);
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE", "SPEECHD_ADDRESS"})
            env.remove(QLatin1String(variable));
        return env;
    }

    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }

    qsizetype heardSamples() const { return m_heard.size() / 2; }

    // Seconds of sound (not silence) heard from sample `from` on; whether the
    // last `ms` milliseconds were silent.
    double loudSeconds(qsizetype from, qsizetype to = -1) const
    {
        const qsizetype end = to < 0 ? heardSamples() : std::min(to, heardSamples());
        qsizetype loud = 0;
        for (qsizetype i = std::max<qsizetype>(from, 0); i < end; ++i)
            if (std::abs(qFromLittleEndian<qint16>(m_heard.constData() + 2 * i)) > 1000)
                ++loud;
        return double(loud) / Rate;
    }
    bool quietFor(int ms) const
    {
        return heardSamples() > Rate * ms / 1000 && loudSeconds(heardSamples() - Rate * ms / 1000) == 0;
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
    // Answers a question box that the program shows over `main` with Escape (No).
    static bool answerNo(qint64 pid, const QString &main)
    {
        for (int i = 0; i < 50; ++i) {
            QStringList boxes = windowsOf(pid);
            boxes.removeAll(main);
            if (!boxes.isEmpty()) {
                press(boxes.last(), QStringLiteral("Escape"));
                return true;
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
        for (const char *tool : {"pulseaudio", "parec", "pactl", "speech-dispatcher", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("needs %1 (scripts/install-deps.sh installs it)").arg(tool)));
        QVERIFY(m_dir.isValid());

        // The audio server: a null sink named hall, reached only through our socket.
        const QString socket = path(QStringLiteral("pulse.sock"));
        m_server = QStringLiteral("unix:") + socket;
        m_pulse.setProcessEnvironment(privateEnvironment(QStringLiteral("pulse")));
        m_pulse.setProcessChannelMode(QProcess::MergedChannels);
        m_pulse.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                       QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                       QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=hall")});
        QVERIFY2(m_pulse.waitForStarted(5000), "the audio server did not start");
        bool up = false;
        for (int i = 0; i < 50 && !up && m_pulse.state() == QProcess::Running; ++i) {
            QProcess info;
            info.setProcessEnvironment(privateEnvironment(QStringLiteral("pulse")));
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            up = info.waitForFinished(5000) && info.exitCode() == 0;
            if (!up)
                QTest::qWait(100);
        }
        QVERIFY2(up, qPrintable(QStringLiteral("the audio server does not answer:\n") + m_pulse.readAll()));

        m_monitor.setProcessEnvironment(privateEnvironment(QStringLiteral("pulse")));
        connect(&m_monitor, &QProcess::readyReadStandardOutput, this,
                [this] { m_heard += m_monitor.readAllStandardOutput(); });
        m_monitor.start(QStringLiteral("parec"), {QStringLiteral("--device=hall.monitor"), QStringLiteral("--raw"),
                                                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                                                  QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        QVERIFY(m_monitor.waitForStarted(5000));
        QTRY_VERIFY2_WITH_TIMEOUT(heardSamples() > Rate / 10, "nothing comes from the sink's monitor", 5000);
    }

    void cleanupTestCase()
    {
        stop(m_monitor);
        stop(m_pulse);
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
        const QProcessEnvironment env = privateEnvironment(name);
        const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME"));

        QProcess dispatcher;
        if (withSpeechDispatcher) {
            dispatcher.setProcessEnvironment(env);
            dispatcher.setProcessChannelMode(QProcess::MergedChannels);
            dispatcher.start(QStringLiteral("speech-dispatcher"),
                             {QStringLiteral("--run-single"), QStringLiteral("-t"), QStringLiteral("0")});
            QVERIFY2(dispatcher.waitForStarted(5000), "speech-dispatcher did not start");
            const QString socket =
                env.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/speech-dispatcher/speechd.sock");
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(socket), "speech-dispatcher opened no socket", 10000);
        } else {
            // Where speech-dispatcher is started on demand, it is told not to start.
            QDir().mkpath(config + QStringLiteral("/speech-dispatcher"));
            QFile conf(config + QStringLiteral("/speech-dispatcher/speechd.conf"));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write("DisableAutoSpawn\n");
        }
        QDir().mkpath(config + QStringLiteral("/tarvell"));
        QFile prefs(config + QStringLiteral("/tarvell/tarvell4.txt"));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write(
            "#NormalRate 50\n#CardNumber 1\n#BatchSize 1\n#SetUpNumber 40\n#SpeedyRate 75\n#CalledRate 10\n"
            "#BillboardSelected False\n#Mode Manual\n#SoundSelected True\n#ModeIsClick False\n#FontColor Black\n");
        prefs.close();

        QProcess program;
        QProcessEnvironment programEnv = env;
        programEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        programEnv.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarvell.speech.info=true"));
        program.setProcessEnvironment(programEnv);
        program.setProcessChannelMode(QProcess::MergedChannels);
        const qsizetype started = heardSamples();
        program.start(QStringLiteral(TARVELL_BINARY), {});
        QVERIFY(program.waitForStarted(5000));
        auto log = [&program] { return QString::fromLocal8Bit(program.readAll()); };
        QString output;
        const auto cleanUp = qScopeGuard([&] {
            stop(program);
            stop(dispatcher);
        });

        QString main;
        for (int i = 0; i < 100 && main.isEmpty(); ++i) {
            const QStringList windows = windowsOf(program.processId());
            if (!windows.isEmpty())
                main = windows.last();
            else
                QTest::qWait(100);
        }
        QVERIFY2(!main.isEmpty(), "the main window did not come up");

        // The greeting, whatever the Sound box says.
        QTRY_VERIFY2_WITH_TIMEOUT(loudSeconds(started) > 0.8, qPrintable(output += log()), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(quietFor(600), 10000);

        // A manual game: Start Game, No to both reminders, then Get Number
        // (the default button) three times, each after its 3-second cool-down.
        press(main, QStringLiteral("Return"));
        QVERIFY2(answerNo(program.processId(), main), "no pattern reminder");
        QVERIFY2(answerNo(program.processId(), main), "no prize reminder");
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
};

QTEST_GUILESS_MAIN(HallVoiceTest)
#include "tst_hall_voice.moc"
