// Start-up benchmark: the caller against a minimal Qt Widgets window (a label
// and a push button, growing to the screen's available area one second after
// it opens, as the main window does), each started several times in turn on
// the same X server. For each run: the time from process start to the first
// frame painted and taken by the X server, the process's CPU time (user and
// system) by then, and, 5 s after that frame (the window grown, the speech
// engine settled), the resident memory and the CPU time so far. Prints the
// minimum, median and maximum of each figure and the ratio of the medians, as
// a Markdown table, and the caller's last word about its voice.
//
// Without a speech situation the programs run in the environment as it is.
// Each situation named runs them in it:
//   speechd  a speech dispatcher of the benchmark's own, reachable, with an
//            audio device (a PulseAudio server with a null sink)
//   flite    no speech dispatcher reachable; an audio device, so flite speaks
//   none     no speech dispatcher reachable and no audio device: no engine
//            works
//
//   xvfb-run -a -s "-screen 0 1440x900x24" ./bench_startup [runs] [speechd] [flite] [none]
#include "../bench_figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {
constexpr int RestMs = 5000;

qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The CPU time (user and system, all threads) a process has used, in ms; -1
// when it cannot be read.
double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis, from the state on:
    // utime and stime are the 12th and 13th.
    const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 13)
        return -1;
    return double(f.at(11).toLongLong() + f.at(12).toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

struct Sample
{
    double firstFrameMs = -1;
    double firstFrameCpuMs = -1;
    double restKiB = -1;
    double restCpuMs = -1;
    QByteArray voice; // the last line the caller logged about its voice
};

Sample runOnce(const QString &binary, const QProcessEnvironment &base)
{
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = base;
    env.insert(QStringLiteral("TARVELL_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    p.setReadChannel(QProcess::StandardError);
    const qint64 start = monotonicNs();
    p.start(binary, {});
    Sample s;
    if (!p.waitForStarted(5000))
        return s;
    QByteArray err;
    const qint64 deadline = start + 20LL * 1000000000LL;
    while (monotonicNs() < deadline) {
        p.waitForReadyRead(100);
        err += p.readAllStandardError();
        const qsizetype at = err.indexOf("first-frame-ns ");
        const qsizetype end = at >= 0 ? err.indexOf('\n', at) : -1;
        if (end > at) {
            const QList<QByteArray> f = err.mid(at, end - at).split(' ');
            s.firstFrameMs = double(f.value(1).toLongLong() - start) / 1e6;
            s.firstFrameCpuMs = double(f.value(3).toLongLong()) / 1e6;
            break;
        }
    }
    if (s.firstFrameMs >= 0) {
        QThread::msleep(RestMs);
        s.restKiB = double(BenchFigures::residentKiB(p.processId()));
        s.restCpuMs = cpuMs(p.processId());
    }
    p.kill();
    p.waitForFinished(5000);
    err += p.readAllStandardError();
    for (const QByteArray &line : err.split('\n'))
        if (line.startsWith("tarvell.speech:") && !line.contains(": speak"))
            s.voice = line;
    return s;
}

struct Spread
{
    double min, median, max;
};

Spread spread(QList<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.isEmpty())
        return {-1, -1, -1};
    const qsizetype n = v.size();
    return {v.first(), n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2, v.last()};
}

// A helper process of the benchmark's own (an audio server, a speech
// dispatcher), stopped when the situation ends.
class Helper
{
public:
    Helper(const QString &program, const QStringList &args, const QProcessEnvironment &env, const QString &socket)
    {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty()) {
            std::printf("(%s is not installed)\n", qPrintable(program));
            return;
        }
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(path, args);
        m_process.waitForStarted(5000);
        for (int i = 0; i < 200 && m_process.state() == QProcess::Running && !QFileInfo::exists(socket); ++i)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket))
            std::printf("(%s did not open %s)\n", qPrintable(program), qPrintable(socket));
    }

    ~Helper()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
};

// The environment of a speech situation, and the helpers it needs running.
struct Situation
{
    QString title;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<Helper> audio, dispatcher;
};

std::unique_ptr<Situation> makeSituation(const QString &name, const QDir &dir)
{
    auto s = std::make_unique<Situation>();
    if (name.isEmpty()) {
        s->title = QStringLiteral("the environment as it is");
        return s;
    }
    // Nothing is found at these addresses, and nothing is started for them.
    const QString nowhere = dir.filePath(QStringLiteral("nowhere/socket"));
    s->env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + nowhere);
    s->env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + nowhere);
    if (name == QLatin1String("none")) {
        s->title = QStringLiteral("no working speech engine (no dispatcher, no audio device)");
        return s;
    }
    const QString pulse = dir.filePath(QStringLiteral("pulse.socket"));
    QProcessEnvironment audioEnv = s->env;
    audioEnv.remove(QStringLiteral("PULSE_SERVER"));
    s->audio = std::make_unique<Helper>(
        QStringLiteral("pulseaudio"),
        QStringList{QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"), QStringLiteral("module-null-sink"),
                    QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + pulse},
        audioEnv, pulse);
    s->env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + pulse);
    if (name == QLatin1String("flite")) {
        s->title = QStringLiteral("flite only (no dispatcher; an audio device)");
        return s;
    }
    const QString speechd = dir.filePath(QStringLiteral("speechd.socket"));
    s->dispatcher = std::make_unique<Helper>(
        QStringLiteral("speech-dispatcher"),
        QStringList{QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"), QStringLiteral("-c"),
                    QStringLiteral("unix_socket"), QStringLiteral("-S"), speechd, QStringLiteral("-L"), dir.path()},
        s->env, speechd);
    s->env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + speechd);
    s->title = QStringLiteral("speech dispatcher reachable (with an audio device)");
    return s;
}

void row(const char *figure, const char *unit, double scale, const QList<Sample> &caller, const QList<Sample> &minimal,
         double Sample::*field)
{
    QList<double> c, m;
    // A run that showed no frame, or whose figure could not be read, counts
    // in none.
    for (const Sample &s : caller)
        if (s.*field >= 0)
            c << s.*field / scale;
    for (const Sample &s : minimal)
        if (s.*field >= 0)
            m << s.*field / scale;
    const Spread cs = spread(c), ms = spread(m);
    std::printf("| %s | %.1f / %.1f / %.1f %s | %.1f / %.1f / %.1f %s | %.2f |\n", figure, cs.min, cs.median, cs.max,
                unit, ms.min, ms.median, ms.max, unit, cs.median / ms.median);
}

void measure(const QString &caller, const QString &minimal, int runs, const Situation &situation)
{
    runOnce(minimal, situation.env); // warm the file cache
    runOnce(caller, situation.env);
    QList<Sample> c, m;
    for (int i = 0; i < runs; ++i) {
        m << runOnce(minimal, situation.env);
        c << runOnce(caller, situation.env);
    }
    std::printf("\nSpeech: %s; %d runs each\n\n", qPrintable(situation.title), runs);
    const auto noFrame = [](const QList<Sample> &samples) {
        return std::count_if(samples.begin(), samples.end(), [](const Sample &s) { return s.firstFrameMs < 0; });
    };
    if (noFrame(c) || noFrame(m))
        std::printf("No frame within 20 s: %lld runs of the caller, %lld of the minimal window\n\n",
                    (long long)noFrame(c), (long long)noFrame(m));
    std::printf("| | caller (min / median / max) | minimal window (min / median / max) | ratio of medians |\n");
    std::printf("|---|---|---|---|\n");
    row("process start to first frame", "ms", 1, c, m, &Sample::firstFrameMs);
    row("CPU time to first frame", "ms", 1, c, m, &Sample::firstFrameCpuMs);
    row("memory at rest (RSS, 5 s after the first frame)", "MB", 1024, c, m, &Sample::restKiB);
    row("CPU time to rest", "ms", 1, c, m, &Sample::restCpuMs);
    std::printf("\nThe caller's voice at rest (last run): %s\n",
                c.isEmpty() || c.last().voice.isEmpty() ? "nothing logged" : c.last().voice.constData());
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const int runs = args.isEmpty() ? 10 : std::max(1, args.first().toInt());
    QStringList names = args.mid(1);
    for (const QString &name : names)
        if (name != QLatin1String("speechd") && name != QLatin1String("flite") && name != QLatin1String("none")) {
            std::fprintf(stderr, "unknown speech situation %s (speechd, flite or none)\n", qPrintable(name));
            return 2;
        }
    if (names.isEmpty())
        names << QString();
    const QString caller = QStringLiteral(TARVELL_BINARY);
    const QString minimal = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("minimal_window"));
    std::printf("Start-up of the caller against a minimal Qt Widgets window\n");
    for (const QString &name : names) {
        QTemporaryDir dir;
        const std::unique_ptr<Situation> situation = makeSituation(name, QDir(dir.path()));
        measure(caller, minimal, runs, *situation);
    }
    return 0;
}
