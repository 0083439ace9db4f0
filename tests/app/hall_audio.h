#pragma once

#include "support/event_wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>

// The hall's speakers for tests that listen to the caller: a PulseAudio
// server of the test's own (its own socket and runtime folder, changing
// nothing on the machine) with null sinks, each recorded on its monitor, and
// private folder sets for the programs the test starts (the session's locale
// is C.UTF-8).
class HallAudio
{
public:
    static constexpr int Rate = 16000; // the monitors' samples: 16 kHz, mono, 16 bits
    // Seconds of sound that tell "nothing more was said" from a voice that
    // went on. A stalled server may still play what it held when it stalled
    // (speech-dispatcher's stream holds under 10 ms), and a shared machine
    // adds clicks; a voice that goes on says a call in 0.3 s or more, and the
    // rest of a text seconds of it.
    static constexpr double NothingSaid = 0.1;

    explicit HallAudio(int sinks = 1)
        : m_heard(sinks)
    {
        for (int i = 0; i < sinks; ++i)
            m_monitors.push_back(std::make_unique<QProcess>());
    }
    ~HallAudio()
    {
        for (auto &monitor : m_monitors)
            end(*monitor);
        end(m_pulse);
    }

    // Fails the test (false) when a tool is missing or the server does not come up.
    bool start()
    {
        for (const char *tool : {"pulseaudio", "parec", "pactl", "speech-dispatcher", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                qWarning("needs %s (scripts/install-deps.sh installs it)", tool);
                return false;
            }
        if (!m_dir.isValid())
            return false;
        m_server = QStringLiteral("unix:") + path(QStringLiteral("pulse.sock"));
        return startServer();
    }

    QString server() const { return m_server; }
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    QString sink(int i) const { return QStringLiteral("hall%1").arg(i); }

    // A private folder set: runtime (owner only), home, configuration.
    QProcessEnvironment environment(const QString &name) const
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
        env.insert(QStringLiteral("PULSE_SINK"), sink(0));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE", "SPEECHD_ADDRESS"})
            env.remove(QLatin1String(variable));
        return env;
    }

    // Where no speech-dispatcher may be started on demand.
    static bool forbidSpeechDispatcher(const QProcessEnvironment &env)
    {
        const QString folder = env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/speech-dispatcher");
        QDir().mkpath(folder);
        QFile conf(folder + QStringLiteral("/speechd.conf"));
        return conf.open(QIODevice::WriteOnly) && conf.write("DisableAutoSpawn\n") > 0;
    }

    // A speech-dispatcher of the test's own, in the folder set of env.
    static bool startSpeechDispatcher(QProcess &dispatcher, const QProcessEnvironment &env)
    {
        dispatcher.setProcessEnvironment(env);
        dispatcher.setProcessChannelMode(QProcess::MergedChannels);
        dispatcher.start(QStringLiteral("speech-dispatcher"),
                         {QStringLiteral("--run-single"), QStringLiteral("-t"), QStringLiteral("0")});
        if (!dispatcher.waitForStarted(EventWaitLimitMs))
            return false;
        const QString socket =
            env.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/speech-dispatcher/speechd.sock");
        QFile::remove(socket); // one left by a dispatcher killed before
        return QTest::qWaitFor([&] { return QFile::exists(socket) || dispatcher.state() != QProcess::Running; },
                               EventWaitLimitMs)
               && QFile::exists(socket);
    }

    // Stops the server as a stalled one would be, lets it go on, or kills it
    // and starts it again.
    void pause() { ::kill(pid_t(m_pulse.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_pulse.processId()), SIGCONT); }
    bool restart()
    {
        for (auto &monitor : m_monitors)
            end(*monitor);
        m_pulse.kill();
        m_pulse.waitForFinished(5000);
        QFile::remove(path(QStringLiteral("pulse.sock")));
        return startServer();
    }

    // The samples heard so far, with what the monitor has recorded and the
    // test has not yet read: a mark taken on a busy machine is not behind.
    qsizetype heardSamples(int sink = 0) const
    {
        QProcess &monitor = *m_monitors.at(sink);
        if (monitor.state() == QProcess::Running)
            monitor.waitForReadyRead(0);
        return m_heard.at(sink).size() / 2;
    }
    // Seconds of sound (not silence) heard on a sink from sample `from` on.
    double loudSeconds(qsizetype from, qsizetype to = -1, int sink = 0) const
    {
        const QByteArray &heard = m_heard.at(sink);
        const qsizetype end = to < 0 ? heardSamples(sink) : std::min(to, heardSamples(sink));
        qsizetype loud = 0;
        for (qsizetype i = std::max<qsizetype>(from, 0); i < end; ++i)
            if (std::abs(qFromLittleEndian<qint16>(heard.constData() + 2 * i)) > 1000)
                ++loud;
        return double(loud) / Rate;
    }
    // Whether the last `ms` milliseconds were silent.
    bool quietFor(int ms, int sink = 0) const
    {
        return heardSamples(sink) > Rate * ms / 1000
               && loudSeconds(heardSamples(sink) - Rate * ms / 1000, -1, sink) == 0;
    }

    static void end(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }

private:
    bool startServer()
    {
        const QString socket = path(QStringLiteral("pulse.sock"));
        QStringList args{QStringLiteral("-n"),
                         QStringLiteral("--daemonize=no"),
                         QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--disable-shm=yes"),
                         QStringLiteral("--log-target=stderr"),
                         QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket};
        for (int i = 0; i < int(m_monitors.size()); ++i)
            args << QStringLiteral("-L") << QStringLiteral("module-null-sink sink_name=") + sink(i);
        m_pulse.setProcessEnvironment(environment(QStringLiteral("pulse")));
        m_pulse.setProcessChannelMode(QProcess::MergedChannels);
        m_pulse.start(QStringLiteral("pulseaudio"), args);
        if (!m_pulse.waitForStarted(EventWaitLimitMs))
            return false;
        bool up = false;
        const QDeadlineTimer limit(EventWaitLimitMs);
        while (!up && m_pulse.state() == QProcess::Running && !limit.hasExpired()) {
            QProcess info;
            info.setProcessEnvironment(environment(QStringLiteral("pulse")));
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            up = info.waitForFinished(EventWaitLimitMs) && info.exitCode() == 0;
            if (!up)
                QTest::qWait(100);
        }
        if (!up) {
            qWarning("the audio server does not answer:\n%s", m_pulse.readAll().constData());
            return false;
        }
        for (int i = 0; i < int(m_monitors.size()); ++i) {
            QProcess &monitor = *m_monitors.at(i);
            monitor.setProcessEnvironment(environment(QStringLiteral("pulse")));
            QObject::disconnect(&monitor, &QProcess::readyReadStandardOutput, nullptr, nullptr);
            QObject::connect(&monitor, &QProcess::readyReadStandardOutput, &monitor,
                             [this, i, &monitor] { m_heard[i] += monitor.readAllStandardOutput(); });
            monitor.start(QStringLiteral("parec"),
                          {QStringLiteral("--device=") + sink(i) + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                           QStringLiteral("--format=s16le"), QStringLiteral("--rate=16000"),
                           QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
            if (!monitor.waitForStarted(EventWaitLimitMs))
                return false;
        }
        for (int i = 0; i < int(m_monitors.size()); ++i) {
            const qsizetype before = heardSamples(i);
            if (!QTest::qWaitFor([&] { return heardSamples(i) >= before + Rate / 10; }, EventWaitLimitMs)) {
                qWarning("nothing comes from the monitor of %s", qPrintable(sink(i)));
                return false;
            }
        }
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_pulse;
    std::vector<std::unique_ptr<QProcess>> m_monitors;
    QList<QByteArray> m_heard;
    QString m_server;
};
