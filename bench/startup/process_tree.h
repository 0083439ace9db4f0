#pragma once

// A program counted with the processes it has started: what it and all its
// descendants use, read from /proc, and each figure's share that is not the
// program's own process (its helpers).
#include <QList>
#include <QString>
#include <QtGlobal>

namespace ProcessTree {

struct Usage
{
    // CPU time (user and system) in ms: the program's own process, all its
    // threads, and its helpers still running, to the nanosecond; the helpers
    // that have ended (counted once their parent has collected them) in
    // clock ticks.
    double cpuMs = -1;
    double helperCpuMs = 0;
    // Resident memory (VmRSS) in KiB, summed over the processes: pages that
    // two processes share count in each.
    double residentKiB = -1;
    double helperResidentKiB = 0;
    int helpers = 0; // helper processes running
};

// The processes descended from `pid` (not `pid` itself), parents before
// their children.
QList<qint64> descendants(qint64 pid);

// What `pid` and its descendants use now; cpuMs and residentKiB are -1 when
// the program's own process cannot be read.
Usage usage(qint64 pid);

// Ends the program and its helpers at once (SIGKILL).
void killAll(qint64 pid);

// Connections open now to the Unix socket at `path`: the server's side of
// each accepted connection.
int connectionsTo(const QString &path);

} // namespace ProcessTree
