#include "process_tree.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <csignal>
#include <ctime>
#include <unistd.h>

namespace {
// The fields of /proc/<pid>/stat after the command's closing parenthesis,
// from the state (field 3) on: field n is at n - 3. Empty when the process
// is gone.
QList<QByteArray> statFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() > 21 ? fields : QList<QByteArray>{};
}

constexpr int Ppid = 1, Utime = 11, Stime = 12, Cutime = 13, Cstime = 14, Rss = 21;

double ticksMs(const QList<QByteArray> &f, std::initializer_list<int> fields)
{
    long long ticks = 0;
    for (const int i : fields)
        ticks += f.at(i).toLongLong();
    return double(ticks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double residentKiB(const QList<QByteArray> &f)
{
    return double(f.at(Rss).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}
} // namespace

QList<qint64> ProcessTree::descendants(qint64 pid)
{
    QHash<qint64, QList<qint64>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        if (!number)
            continue;
        const QList<QByteArray> f = statFields(child);
        if (!f.isEmpty())
            children[f.at(Ppid).toLongLong()] << child;
    }
    QList<qint64> found = children.value(pid);
    for (qsizetype i = 0; i < found.size(); ++i)
        found << children.value(found.at(i));
    return found;
}

namespace {
// The CPU time of process `pid` (all its threads, those ended too) from its
// CPU clock, to the nanosecond; from its clock ticks in `f` where the clock
// cannot be read.
double cpuMsOf(qint64 pid, const QList<QByteArray> &f)
{
    clockid_t clock{};
    timespec ts{};
    if (clock_getcpuclockid(pid_t(pid), &clock) == 0 && clock_gettime(clock, &ts) == 0)
        return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
    return ticksMs(f, {Utime, Stime});
}
} // namespace

ProcessTree::Usage ProcessTree::usage(qint64 pid)
{
    Usage u;
    const QList<QByteArray> own = statFields(pid);
    if (own.isEmpty())
        return u;
    u.cpuMs = cpuMsOf(pid, own);
    // Helpers that have ended and been collected count in the parent's
    // children's times (in clock ticks); those still running by their own
    // clock, and what they collected in ticks.
    u.helperCpuMs = ticksMs(own, {Cutime, Cstime});
    u.residentKiB = residentKiB(own);
    for (const qint64 helper : descendants(pid)) {
        const QList<QByteArray> f = statFields(helper);
        if (f.isEmpty())
            continue;
        u.helperCpuMs += cpuMsOf(helper, f) + ticksMs(f, {Cutime, Cstime});
        u.helperResidentKiB += residentKiB(f);
        ++u.helpers;
    }
    u.cpuMs += u.helperCpuMs;
    u.residentKiB += u.helperResidentKiB;
    return u;
}

void ProcessTree::killAll(qint64 pid)
{
    // Stopped first, so that none starts another while they are ended.
    QList<qint64> all = descendants(pid);
    all.prepend(pid);
    for (const qint64 p : all)
        kill(pid_t(p), SIGSTOP);
    for (const qint64 p : descendants(pid))
        if (!all.contains(p))
            all << p;
    for (const qint64 p : all)
        kill(pid_t(p), SIGKILL);
}

int ProcessTree::connectionsTo(const QString &path)
{
    // Num RefCount Protocol Flags Type St Inode Path; St 03 is connected.
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 8 && f.at(5) == "03" && QString::fromLocal8Bit(f.at(7)) == path)
            ++n;
    }
    return n;
}
