// Start-up benchmark: the caller against a minimal Qt Widgets window (a label
// and a push button, growing to the screen's available area one second after
// it opens, as the main window does), each started several times in turn on
// the same X server. Both programs are watched from outside, alike: the first
// frame is the moment the X server has drawn the first window the program
// maps, whole (frame_watch.h). For each run: the time from process start to
// that frame, the CPU time (user and system) used by then, and, 5 s after
// it (the window grown, the voice settled), the resident memory and the CPU
// time so far. Each figure counts the program together with every process it
// has started (its voice process), and the share of those is given apart
// (process_tree.h). From the caller's log (standard error): the engine that
// became ready and the time it took to open. Prints the minimum, median and
// maximum of each figure and the ratio of the medians, as a Markdown table;
// then whether any voice process had started by the first frame (the voice
// starts after it), and the caller's last word about its voice.
//
// Without a speech situation the programs run in the environment as it is.
// Each situation named runs them with a runtime folder, home and
// configuration of their own (nothing the user runs is reached), in it:
//   speechd  a speech dispatcher of the benchmark's own, reachable, with an
//            audio device (a PulseAudio server with a null sink); the run
//            stops with an error if the dispatcher does not start, or if at
//            rest nothing holds a connection to it or the caller's voice is
//            not speech-dispatcher
//   flite    no speech dispatcher reachable; an audio device, so flite speaks
//   none     no speech dispatcher reachable and no audio device: no engine
//            works
//
// With --instructions, each program is also run three times under valgrind
// (cachegrind, no cache simulation) and ended by a signal the moment its
// first frame is seen: the instructions it executed up to that frame.
//
//   xvfb-run -a -s "-screen 0 1440x900x24" ./bench_startup [--instructions] [runs] [speechd] [flite] [none]
#include "frame_watch.h"
#include "process_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

namespace {
constexpr int RestMs = 5000;
constexpr qint64 FrameDeadlineNs = 20LL * 1000000000LL;
constexpr qint64 ValgrindFrameDeadlineNs = 300LL * 1000000000LL;

// The goal for the caller's memory at rest, with its voice process, against
// the minimal window's, where speech-dispatcher speaks.
constexpr double SpeechDispatcherMemoryGoal = 1.6;

struct Sample
{
    double firstFrameMs = -1;
    double firstFrameCpuMs = -1;
    bool voiceBeforeFrame = false; // a voice process had started by the first frame
    double restKiB = -1;
    double restHelperKiB = -1;
    double restCpuMs = -1;
    double restHelperCpuMs = -1;
    int restHelpers = 0;
    QByteArray voice;  // the last line the caller logged about its voice
    QByteArray engine; // the first engine the caller logged ready, and in how long it opened
    double engineOpenMs = -1;
};

// What the caller has logged about its voice so far (standard error in `log`).
void readVoiceLog(const QString &log, Sample &s)
{
    QFile err(log);
    if (!err.open(QIODevice::ReadOnly))
        return;
    static const QRegularExpression ready(QStringLiteral("speech engine ready: (.+) \\(opened in (\\d+) ms\\)"));
    for (const QByteArray &line : err.readAll().split('\n')) {
        if (!line.startsWith("tarvell.speech:") || line.contains(": speak"))
            continue;
        s.voice = line;
        if (const QRegularExpressionMatch m = ready.match(QString::fromLocal8Bit(line));
            m.hasMatch() && s.engine.isEmpty()) {
            s.engine = m.captured(1).toLocal8Bit();
            s.engineOpenMs = m.captured(2).toDouble();
        }
    }
}

// A service of the benchmark's own (an audio server, a speech dispatcher),
// stopped when the situation ends.
class Service
{
public:
    // Starts `program` and waits until `socket` exists; error() says why
    // when it does not.
    Service(const QString &program, const QStringList &args, const QProcessEnvironment &env, const QString &socket)
        : m_program(program)
    {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty()) {
            m_error = program + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)");
            return;
        }
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(path, args);
        m_process.waitForStarted(5000);
        for (int i = 0; i < 200 && m_process.state() == QProcess::Running && !QFileInfo::exists(socket); ++i)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket))
            m_error = QStringLiteral("%1 did not start (no socket %2): %3")
                          .arg(program, socket, QString::fromLocal8Bit(m_process.readAll()).trimmed());
    }

    ~Service()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    QString error() const
    {
        if (m_error.isEmpty() && m_process.state() != QProcess::Running)
            return m_program + QStringLiteral(" has ended");
        return m_error;
    }

private:
    QString m_program;
    QProcess m_process;
    QString m_error;
};

// The environment of a speech situation, the services it needs running, and
// what the caller must show at rest for its figures to count.
struct Situation
{
    QString title;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString config; // the programs' XDG_CONFIG_HOME
    std::unique_ptr<Service> audio, dispatcher;
    QString error;         // why the situation cannot be measured
    double memoryGoal = 0; // the goal for the ratio of memory at rest; 0 for none
    // Why the caller at rest (the sample so far) is not in the situation;
    // empty when it is.
    std::function<QString(const Sample &)> check = [](const Sample &) { return QString(); };
};

std::unique_ptr<Situation> makeSituation(const QString &name, const QDir &dir)
{
    auto s = std::make_unique<Situation>();
    s->config = dir.filePath(QStringLiteral("config"));
    s->env.insert(QStringLiteral("XDG_CONFIG_HOME"), s->config);
    dir.mkpath(QStringLiteral("config"));
    if (name.isEmpty()) {
        s->title = QStringLiteral("the environment as it is");
        return s;
    }
    // A runtime folder (owner only), home and configuration of their own:
    // neither the user's speech dispatcher nor audio server is reached, and
    // none of the benchmark's services finds one of the user's running.
    for (const char *sub : {"run", "home", "config/speech-dispatcher", "cache", "data", "state"})
        dir.mkpath(QLatin1String(sub));
    const QString runtime = dir.filePath(QStringLiteral("run"));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    s->env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    s->env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    s->env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    s->env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    s->env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    // Nothing is found at these addresses, and nothing is started for them.
    const QString nowhere = dir.filePath(QStringLiteral("nowhere/socket"));
    s->env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + nowhere);
    s->env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + nowhere);
    if (name != QLatin1String("speechd")) {
        // Nor is a speech dispatcher started on demand. (The file stands for
        // the whole of the dispatcher's configuration: the benchmark's own
        // dispatcher runs without it.)
        QFile conf(dir.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
        if (!conf.open(QIODevice::WriteOnly) || conf.write("DisableAutoSpawn\n") < 0) {
            s->error = QStringLiteral("cannot write ") + conf.fileName();
            return s;
        }
    }
    if (name == QLatin1String("none")) {
        s->title = QStringLiteral("no working speech engine (no dispatcher, no audio device)");
        return s;
    }
    const QString pulse = dir.filePath(QStringLiteral("pulse.socket"));
    QProcessEnvironment audioEnv = s->env;
    audioEnv.remove(QStringLiteral("PULSE_SERVER"));
    s->audio = std::make_unique<Service>(
        QStringLiteral("pulseaudio"),
        QStringList{QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("-L"), QStringLiteral("module-null-sink"),
                    QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + pulse},
        audioEnv, pulse);
    s->error = s->audio->error();
    s->env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + pulse);
    if (name == QLatin1String("flite")) {
        s->title = QStringLiteral("flite only (no dispatcher; an audio device)");
        return s;
    }
    s->title = QStringLiteral("speech dispatcher reachable (with an audio device)");
    if (!s->error.isEmpty())
        return s;
    const QString speechd = runtime + QStringLiteral("/speechd.socket");
    s->dispatcher = std::make_unique<Service>(
        QStringLiteral("speech-dispatcher"),
        QStringList{QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                    QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                    QStringLiteral("--socket-path"), speechd, QStringLiteral("--log-dir"), dir.path()},
        s->env, speechd);
    s->error = s->dispatcher->error();
    s->env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + speechd);
    s->memoryGoal = SpeechDispatcherMemoryGoal;
    // The dispatcher must be what speaks: running, connected to, and the
    // engine the caller's voice opened.
    s->check = [s = s.get(), speechd](const Sample &sample) {
        if (QString error = s->dispatcher->error(); !error.isEmpty())
            return error;
        if (ProcessTree::connectionsTo(speechd) == 0)
            return QStringLiteral("nothing holds a connection to the speech dispatcher");
        if (sample.engine != "speech-dispatcher")
            return QStringLiteral("the caller's voice is not speech-dispatcher (%1)")
                .arg(QString::fromLocal8Bit(sample.voice.isEmpty() ? QByteArray("nothing logged") : sample.voice));
        return QString();
    };
    return s;
}

// Starts `program` (with `args`) in the situation, its standard error in
// `log`, each run as a first start (no settings of the caller's yet).
std::unique_ptr<QProcess> start(const QString &program, const QStringList &args, const Situation &situation,
                                const QString &log, FrameWatch &watch)
{
    QDir(situation.config + QStringLiteral("/tarvell")).removeRecursively();
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = situation.env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p->setProcessEnvironment(env);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(log);
    watch.forget();
    p->start(program, args);
    return p;
}

// Ends the program and its helpers.
void end(QProcess &p)
{
    if (p.state() != QProcess::NotRunning)
        ProcessTree::killAll(p.processId());
    p.waitForFinished(5000);
    // The X server lets go of the windows before the next run maps its own.
    QThread::msleep(300);
}

Sample runOnce(const QString &binary, const Situation &situation, FrameWatch &watch, QString *wrong)
{
    const QString log = situation.config + QStringLiteral("/stderr.log");
    const qint64 started = FrameWatch::nowNs();
    const std::unique_ptr<QProcess> p = start(binary, {}, situation, log, watch);
    Sample s;
    if (!p->waitForStarted(5000))
        return s;
    const qint64 pid = p->processId();
    const qint64 frame = watch.waitForFirstFrame(pid, started + FrameDeadlineNs);
    if (frame >= 0) {
        s.firstFrameMs = double(frame - started) / 1e6;
        const ProcessTree::Usage atFrame = ProcessTree::usage(pid);
        s.firstFrameCpuMs = atFrame.cpuMs;
        s.voiceBeforeFrame = atFrame.helpers > 0 || atFrame.helperCpuMs > 0;
        const qint64 left = frame + RestMs * 1000000LL - FrameWatch::nowNs();
        if (left > 0)
            QThread::usleep(quint64(left / 1000));
        const ProcessTree::Usage rest = ProcessTree::usage(pid);
        s.restKiB = rest.residentKiB;
        s.restHelperKiB = rest.helperResidentKiB;
        s.restCpuMs = rest.cpuMs;
        s.restHelperCpuMs = rest.helperCpuMs;
        s.restHelpers = rest.helpers;
        readVoiceLog(log, s);
        if (wrong)
            *wrong = situation.check(s);
    }
    end(*p);
    readVoiceLog(log, s);
    return s;
}

// The instructions `binary` executes up to its first frame, under valgrind;
// -1 when it shows none or the count cannot be read.
double instructionsToFirstFrame(const QString &binary, const Situation &situation, FrameWatch &watch)
{
    const QString log = situation.config + QStringLiteral("/valgrind.log");
    const qint64 started = FrameWatch::nowNs();
    const std::unique_ptr<QProcess> p = start(QStringLiteral("valgrind"),
                                              {QStringLiteral("--tool=cachegrind"), QStringLiteral("--cache-sim=no"),
                                               QStringLiteral("--cachegrind-out-file=/dev/null"), binary},
                                              situation, log, watch);
    if (!p->waitForStarted(5000))
        return -1;
    const qint64 pid = p->processId();
    const qint64 frame = watch.waitForFirstFrame(pid, started + ValgrindFrameDeadlineNs);
    if (frame < 0) {
        end(*p);
        return -1;
    }
    // SIGUSR2 ends the program by its default action (it handles none), and
    // valgrind reports what it counted up to there.
    kill(pid_t(pid), SIGUSR2);
    if (!p->waitForFinished(60000))
        end(*p);
    QFile err(log);
    if (!err.open(QIODevice::ReadOnly))
        return -1;
    // The program's own count: a process it forks (to start another
    // program) reports the count it inherited as it ends.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^==%1== I\\s+refs:\\s+([0-9,]+)").arg(pid),
                                                         QRegularExpression::MultilineOption)
                                          .match(QString::fromLocal8Bit(err.readAll()));
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char(',')).toDouble() : -1;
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

// The figure of each run that showed a frame and could be read, scaled.
QList<double> figures(const QList<Sample> &samples, double Sample::*field, double scale)
{
    QList<double> v;
    for (const Sample &s : samples)
        if (s.*field >= 0)
            v << s.*field / scale;
    return v;
}

// A figure of the caller's alone.
void callerRow(const QString &figure, const char *unit, const QList<double> &caller)
{
    const Spread c = spread(caller);
    std::printf("| %s | %.1f / %.1f / %.1f %s | - | - |\n", qPrintable(figure), c.min, c.median, c.max, unit);
}

void row(const char *figure, const char *unit, const QList<double> &caller, const QList<double> &minimal)
{
    const Spread c = spread(caller), m = spread(minimal);
    std::printf("| %s | %.1f / %.1f / %.1f %s | %.1f / %.1f / %.1f %s | ", figure, c.min, c.median, c.max, unit, m.min,
                m.median, m.max, unit);
    if (m.median > 0)
        std::printf("%.2f |\n", c.median / m.median);
    else
        std::printf("- |\n");
}

// Measures the situation; false when its figures would not be what they
// claim (the error is printed).
bool measure(const QString &caller, const QString &minimal, int runs, bool instructions, const Situation &situation,
             FrameWatch &watch)
{
    std::printf("\nSpeech: %s; %d runs each\n\n", qPrintable(situation.title), runs);
    std::fflush(stdout);
    if (!situation.error.isEmpty()) {
        std::fprintf(stderr, "Cannot measure with %s: %s\n", qPrintable(situation.title), qPrintable(situation.error));
        return false;
    }
    QString wrong;
    runOnce(minimal, situation, watch, nullptr); // warm the file cache
    runOnce(caller, situation, watch, &wrong);
    QList<Sample> c, m;
    for (int i = 0; i < runs && wrong.isEmpty(); ++i) {
        m << runOnce(minimal, situation, watch, nullptr);
        c << runOnce(caller, situation, watch, &wrong);
    }
    if (!wrong.isEmpty()) {
        std::fprintf(stderr, "Cannot measure with %s: %s\n", qPrintable(situation.title), qPrintable(wrong));
        return false;
    }
    const auto noFrame = [](const QList<Sample> &samples) {
        return std::count_if(samples.begin(), samples.end(), [](const Sample &s) { return s.firstFrameMs < 0; });
    };
    if (noFrame(c) || noFrame(m))
        std::printf("No frame within 20 s: %lld runs of the caller, %lld of the minimal window\n\n",
                    (long long)noFrame(c), (long long)noFrame(m));
    std::printf("| | caller (min / median / max) | minimal window (min / median / max) | ratio of medians |\n");
    std::printf("|---|---|---|---|\n");
    const auto both = [&](const char *figure, const char *unit, double Sample::*field, double scale) {
        row(figure, unit, figures(c, field, scale), figures(m, field, scale));
    };
    both("process start to first frame", "ms", &Sample::firstFrameMs, 1);
    both("CPU time to first frame", "ms", &Sample::firstFrameCpuMs, 1);
    both("memory at rest (RSS 5 s after the first frame, processes summed)", "MB", &Sample::restKiB, 1024);
    both("- of which the voice process", "MB", &Sample::restHelperKiB, 1024);
    both("CPU time to rest", "ms", &Sample::restCpuMs, 1);
    both("- of which voice processes (running or ended)", "ms", &Sample::restHelperCpuMs, 1);
    // The time each engine took to open, as the caller logged it.
    QList<QByteArray> engines;
    for (const Sample &s : std::as_const(c))
        if (!s.engine.isEmpty() && !engines.contains(s.engine))
            engines << s.engine;
    for (const QByteArray &engine : std::as_const(engines)) {
        QList<double> ms;
        for (const Sample &s : std::as_const(c))
            if (s.engine == engine)
                ms << s.engineOpenMs;
        callerRow(QStringLiteral("%1 opened in (the caller's log; %2 of %3 runs)")
                      .arg(QString::fromLocal8Bit(engine))
                      .arg(ms.size())
                      .arg(c.size()),
                  "ms", ms);
    }
    if (instructions) {
        QList<double> ci, mi;
        for (int i = 0; i < 3; ++i) {
            if (const double n = instructionsToFirstFrame(minimal, situation, watch); n >= 0)
                mi << n / 1e6;
            if (const double n = instructionsToFirstFrame(caller, situation, watch); n >= 0)
                ci << n / 1e6;
        }
        row("instructions to first frame (valgrind)", "M", ci, mi);
    }
    const double memoryRatio =
        spread(figures(c, &Sample::restKiB, 1024)).median / spread(figures(m, &Sample::restKiB, 1024)).median;
    if (situation.memoryGoal > 0)
        std::printf("\nMemory at rest against the minimal window: %.2f (goal: at most %.1f)\n", memoryRatio,
                    situation.memoryGoal);
    const auto early = std::count_if(c.begin(), c.end(), [](const Sample &s) { return s.voiceBeforeFrame; });
    if (early == 0)
        std::printf("\nVoice processes by the first frame: none in any run\n");
    else
        std::printf("\nVoice processes by the first frame: in %lld of %lld runs (the voice started before the frame)\n",
                    (long long)early, (long long)c.size());
    const Sample *last = c.isEmpty() ? nullptr : &c.last();
    std::printf("Voice processes of the caller at rest (last run): %d\n", last ? last->restHelpers : 0);
    std::printf("The caller's voice at rest (last run): %s\n",
                !last || last->voice.isEmpty() ? "nothing logged" : last->voice.constData());
    std::fflush(stdout);
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool instructions = args.removeAll(QStringLiteral("--instructions")) > 0;
    bool isNumber = false;
    const int asked = args.value(0).toInt(&isNumber);
    const int runs = isNumber ? std::max(1, asked) : 10;
    QStringList names = isNumber ? args.mid(1) : args;
    for (const QString &name : names)
        if (name != QLatin1String("speechd") && name != QLatin1String("flite") && name != QLatin1String("none")) {
            std::fprintf(stderr, "unknown speech situation %s (speechd, flite or none)\n", qPrintable(name));
            return 2;
        }
    if (names.isEmpty())
        names << QString();
    if (instructions && QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty()) {
        std::fprintf(stderr, "--instructions needs valgrind (scripts/install-deps.sh installs it)\n");
        return 2;
    }
    FrameWatch watch;
    if (!watch.error().isEmpty()) {
        std::fprintf(stderr, "Cannot see the first frame: %s\n", qPrintable(watch.error()));
        return 2;
    }
    const QString caller = QStringLiteral(TARVELL_BINARY);
    const QString minimal = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("minimal_window"));
    std::printf("Start-up of the caller against a minimal Qt Widgets window\n");
    int failed = 0;
    for (const QString &name : names) {
        QTemporaryDir dir;
        const std::unique_ptr<Situation> situation = makeSituation(name, QDir(dir.path()));
        if (!measure(caller, minimal, runs, instructions, *situation, watch))
            ++failed;
    }
    return failed ? 1 : 0;
}
