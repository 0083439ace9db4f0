// Maintenance benchmark with a pattern file of 10,000 rows: the pattern
// file's reader and writer beside reading and writing the same file with
// plain Qt text streams; the hand-over of the 10,000 patterns into the main
// window's boxes; and the opening of the pattern window with that file.
// Prints the median and the 90th percentile of each.
//
//   ./bench_maintenance [iterations]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "../bench_app.h"
#include "../bench_figures.h"
#include "core/files/pattern_file.h"
#include "core/system/preferences_folder.h"
#include "main_window/window1.h"
#include "maintenance/maintenance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int Rows = 10000;

struct Stats
{
    double median;
    double p90;
};

// Runs the step `iterations` times (after one run to warm up) and times
// each; `before` and `after` run untimed around every step.
Stats timed(
    int iterations, const std::function<void()> &step, const std::function<void()> &after = [] {},
    const std::function<void()> &before = [] {})
{
    before();
    step();
    after();
    std::vector<double> ms;
    for (int i = 0; i < iterations; ++i) {
        before();
        QElapsedTimer t;
        t.start();
        step();
        ms.push_back(BenchFigures::msSince(t));
        after();
    }
    return {BenchFigures::percentile(ms, 0.5), BenchFigures::percentile(ms, 0.9)};
}

QList<PatternEntry> sampleEntries()
{
    QList<PatternEntry> entries;
    for (int i = 0; i < Rows; ++i) {
        QString code;
        for (int r = 0; r < 5; ++r)
            code += QLatin1Char('-') + QString::number((i * 7 + r * 13) % 32, 2).rightJustified(5, QLatin1Char('0'));
        entries.append({i % 10 == 9 ? QStringLiteral("0") : QStringLiteral("1"),
                        QStringLiteral("Pattern %1").arg(i, 5, 10, QLatin1Char('0')), code});
    }
    return entries;
}

// The floor: the same file read and written with a plain text stream.
QList<PatternEntry> streamRead(const QString &path)
{
    QList<PatternEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line) && !line.isEmpty()) {
        const QStringList f = line.split(QLatin1Char('\t'));
        entries.append({f.value(0), f.value(1), f.value(2)});
    }
    return entries;
}

void streamWrite(const QString &path, const QList<PatternEntry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    for (const PatternEntry &e : entries)
        out << e.flag << '\t' << e.name << '\t' << e.code << '\n';
}

void row(const char *what, Stats s)
{
    std::printf("%-44s %9.2f ms %9.2f ms\n", what, s.median, s.p90);
}
} // namespace

int main(int argc, char **argv)
{
    BenchApp app(argc, argv);
    const int iterations = argc > 1 ? std::max(5, atoi(argv[1])) : 50;

    const QList<PatternEntry> entries = sampleEntries();
    const QString path = PreferencesFolder::filePath(PatternFile::FileName);
    const QString floorPath = path + QStringLiteral(".stream");
    PatternFile::write(path, entries);
    streamWrite(floorPath, entries);

    std::printf("Pattern file of %d rows (%lld bytes), %d runs each\n", Rows, QFile(path).size(), iterations);
    std::printf("%-44s %12s %12s\n", "", "median", "p90");

    QList<PatternEntry> read;
    const Stats reader = timed(iterations, [&] { PatternFile::read(path, read); });
    const Stats streamReader = timed(iterations, [&] { read = streamRead(floorPath); });
    const Stats writer = timed(iterations, [&] { PatternFile::write(path, entries); });
    const Stats streamWriter = timed(iterations, [&] { streamWrite(floorPath, entries); });
    row("reader", reader);
    row("reader with a plain text stream", streamReader);
    std::printf("%-44s %9.2fx\n", "  ratio", reader.median / streamReader.median);
    row("writer (atomic, flushed)", writer);
    row("writer with a plain text stream", streamWriter);

    std::printf("%-44s %9.2fx\n", "  ratio", writer.median / streamWriter.median);

    Window1 *main = Window1::instance();
    QList<std::pair<QString, QString>> inUse;
    for (const PatternEntry &e : entries)
        inUse.append({e.name, e.code});
    row("hand-over of 10,000 patterns to the main window", timed(iterations, [&] { main->ReceivePatterns(inUse); }));

    // Opening: the window built and its list filled from the file; then
    // closing it: the hand-over and the save. Each is timed apart.
    Maintenance *w = nullptr;
    row("opening the pattern window with the file", timed(
                                                        iterations, [&w] { w = Maintenance::instance(); },
                                                        [&w] {
                                                            w->close();
                                                            delete w;
                                                        }));
    row("closing it (hand-over and save)",
        timed(
            iterations, [&w] { w->close(); }, [&w] { delete w; }, [&w] { w = Maintenance::instance(); }));
    delete main;
    return 0;
}
