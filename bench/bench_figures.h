#pragma once

// What the benchmarks measure alike: a percentile of timings, the time since
// a start, and the resident memory of a process.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace BenchFigures {

// The q-quantile of the values (0 < q <= 1): the smallest value with at least
// the share q of all values at or below it. The values must not be empty.
inline double percentile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const auto rank = size_t(std::max(1.0, std::ceil(q * double(values.size()))));
    return values[std::min(values.size(), rank) - 1];
}

inline double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The resident memory (VmRSS) of a process, in KiB; 0 for this process; -1
// when it cannot be read.
inline qint64 residentKiB(qint64 pid = 0)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace BenchFigures
