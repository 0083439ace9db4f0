// Start-up benchmark: the time from process start to the first frame of the
// main window, and the memory at rest one second later, of the caller and of
// a minimal Qt Widgets window, each started several times on the same X
// server. Prints the medians and the two ratios.
//
//   xvfb-run -a -s "-screen 0 1440x900x24" ./bench_startup [runs]
#include "../bench_figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Sample
{
    double firstFrameMs = -1;
    double restKiB = -1;
};

Sample runOnce(const QString &binary)
{
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVELL_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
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
        if (at >= 0 && err.indexOf('\n', at) > at) {
            const qint64 frame = err.mid(at + 15, err.indexOf('\n', at) - at - 15).toLongLong();
            s.firstFrameMs = double(frame - start) / 1e6;
            break;
        }
    }
    QThread::msleep(1000);
    s.restKiB = double(BenchFigures::residentKiB(p.processId()));
    p.kill();
    p.waitForFinished(5000);
    return s;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v.at(v.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    const QString here = QCoreApplication::applicationDirPath();
    const QString caller = QStringLiteral(TARVELL_BINARY);
    const QString minimal = QDir(here).filePath(QStringLiteral("minimal_window"));

    QList<double> callerMs, callerKiB, minimalMs, minimalKiB;
    runOnce(minimal); // warm the file cache
    runOnce(caller);
    for (int i = 0; i < runs; ++i) {
        const Sample m = runOnce(minimal);
        const Sample c = runOnce(caller);
        minimalMs << m.firstFrameMs;
        minimalKiB << m.restKiB;
        callerMs << c.firstFrameMs;
        callerKiB << c.restKiB;
    }
    const double cm = median(callerMs), mm = median(minimalMs);
    const double ck = median(callerKiB), mk = median(minimalKiB);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("first frame: caller %.1f ms, minimal window %.1f ms, ratio %.2f\n", cm, mm, cm / mm);
    std::printf("memory at rest: caller %.0f KiB, minimal window %.0f KiB, ratio %.2f\n", ck, mk, ck / mk);
    return 0;
}
