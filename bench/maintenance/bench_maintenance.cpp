// Maintenance benchmark. First, a pattern file of 10,000 rows: the pattern
// file's reader beside reading the same file with a plain Qt text stream, and
// its writer beside two floors, a plain text stream and the same lines through
// an atomic synced save (QSaveFile, flushed and synced before the commit: the
// least a safe writer can do). Then the same file with 10,000 and with 100,000
// rows, each step beside its 10,000-row figure: the start-up's open sequence
// (what opening and closing the pattern and game-pays windows does: their
// files read and written, their lists handed to the main window), the hand-over of the patterns to the main
// window's boxes, and the opening (as from the menu: beside the main window)
// and the closing (hand-over and save) of the pattern window. Each of these
// steps is timed until the event loop would wait again: the events it posted
// handled and its windows painted. The program's own timers do not run by
// themselves. Prints the minimum, median, 90th percentile and maximum of each,
// as Markdown tables. The files live in a temporary folder (under TMPDIR).
//
//   ./bench_maintenance [iterations] [iterations with 100,000 rows]
//   (50 and 3 by default; offscreen unless QT_QPA_PLATFORM says otherwise)
#include "../bench_app.h"
#include "../bench_figures.h"
#include "core/files/pattern_file.h"
#include "core/system/preferences_folder.h"
#include "main_window/window1.h"
#include "maintenance/game_pays_maintenance.h"
#include "maintenance/maintenance.h"
#include "platform/timer.h"
#include "support/manual_timers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {
struct Stats
{
    double min, median, p90, max;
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
    using BenchFigures::percentile;
    return {*std::min_element(ms.begin(), ms.end()), percentile(ms, 0.5), percentile(ms, 0.9),
            *std::max_element(ms.begin(), ms.end())};
}

QList<PatternEntry> sampleEntries(int rows)
{
    QList<PatternEntry> entries;
    for (int i = 0; i < rows; ++i) {
        QString code;
        for (int r = 0; r < 5; ++r)
            code += QLatin1Char('-') + QString::number((i * 7 + r * 13) % 32, 2).rightJustified(5, QLatin1Char('0'));
        entries.append({i % 10 == 9 ? QStringLiteral("0") : QStringLiteral("1"),
                        QStringLiteral("Pattern %1").arg(i, 6, 10, QLatin1Char('0')), code});
    }
    return entries;
}

QList<std::pair<QString, QString>> inUse(const QList<PatternEntry> &entries)
{
    QList<std::pair<QString, QString>> patterns;
    for (const PatternEntry &e : entries)
        patterns.append({e.name, e.code});
    return patterns;
}

// The floors: the same file read and written with a plain text stream.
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

void writeLines(QIODevice &file, const QList<PatternEntry> &entries)
{
    QTextStream out(&file);
    for (const PatternEntry &e : entries)
        out << e.flag << '\t' << e.name << '\t' << e.code << '\n';
}

void streamWrite(const QString &path, const QList<PatternEntry> &entries)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        writeLines(file, entries);
}

// The same lines written to a new file that replaces the old one only once it
// is on the disk.
bool syncedWrite(const QString &path, const QList<PatternEntry> &entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    writeLines(file, entries);
    if (!file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void row(const char *what, Stats s)
{
    std::printf("| %s | %.2f / %.2f / %.2f / %.2f ms |\n", what, s.min, s.median, s.p90, s.max);
}

// What the event loop does before it waits again: the events posted (layout
// requests and updates among them) and the window system's (exposures)
// delivered, and what they ask for painted.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The offscreen platform says at every opening that it cannot raise a window.
QtMessageHandler previousHandler = nullptr;

void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        previousHandler(type, context, message);
}

// The windows of one run of the program, closed and gone.
void closeAll()
{
    delete Maintenance::existing();
    delete GamePaysMaintenance::existing();
    delete Window1::existing();
}

// The steps that handle the whole list, with a pattern file of `rows` rows.
struct ListSteps
{
    Stats startUp, handOver, opening, closing;
};

ListSteps measureList(int rows, int iterations)
{
    const QList<PatternEntry> entries = sampleEntries(rows);
    const QString path = PreferencesFolder::filePath(PatternFile::FileName);
    PatternFile::write(path, entries);
    ListSteps s;
    s.startUp = timed(
        iterations,
        [] {
            App::instance()->Event_Open();
            settle();
        },
        closeAll);

    // The program as it stands after its start-up.
    App::instance()->Event_Open();
    settle();
    Window1 *main = Window1::existing();
    const QList<std::pair<QString, QString>> patterns = inUse(entries);
    s.handOver = timed(iterations, [&] {
        main->ReceivePatterns(patterns);
        settle();
    });
    // Opening: the window built, its list filled from the file, shown and
    // painted; then closing it: the hand-over to the main window and the
    // save. Each is timed apart.
    const auto open = [] {
        App::instance()->_MaintenanceShowPatternMaintenance_Action();
        settle();
    };
    const auto close = [] {
        Maintenance::existing()->close();
        settle();
    };
    const auto drop = [] { delete Maintenance::existing(); };
    drop();
    s.opening = timed(iterations, open, [&] {
        close();
        drop();
    });
    s.closing = timed(iterations, close, drop, open);
    closeAll();
    return s;
}

void compare(const char *what, Stats small, Stats large)
{
    std::printf("| %s | %.1f / %.1f / %.1f ms | %.1f / %.1f / %.1f ms | %.1f |\n", what, small.min, small.median,
                small.max, large.min, large.median, large.max, large.median / small.median);
}
} // namespace

int main(int argc, char **argv)
{
    BenchApp app(argc, argv);
    ManualTimers timers;
    Timer::setDriver(&timers);
    previousHandler = qInstallMessageHandler(quietRaise);
    const int iterations = argc > 1 ? std::max(5, atoi(argv[1])) : 50;
    const int largeIterations = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    constexpr int Rows = 10000;
    const QList<PatternEntry> entries = sampleEntries(Rows);
    const QString path = PreferencesFolder::filePath(PatternFile::FileName);
    const QString floorPath = path + QStringLiteral(".stream");
    const QString syncedPath = path + QStringLiteral(".synced");
    PatternFile::write(path, entries);
    streamWrite(floorPath, entries);

    std::printf("Pattern file of %d rows (%lld bytes), %d runs each\n\n", Rows, QFile(path).size(), iterations);
    std::printf("| | min / median / p90 / max |\n|---|---|\n");

    QList<PatternEntry> read;
    const Stats reader = timed(iterations, [&] { PatternFile::read(path, read); });
    const Stats streamReader = timed(iterations, [&] { read = streamRead(floorPath); });
    // A file that would not change is not written again: each run changes
    // one flag, so that every run writes.
    QList<PatternEntry> changed = entries;
    changed[0].flag = changed[0].flag == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    int writes = 0;
    const Stats writer = timed(iterations, [&] { PatternFile::write(path, ++writes % 2 ? changed : entries); });
    const Stats streamWriter = timed(iterations, [&] { streamWrite(floorPath, entries); });
    const Stats syncedWriter = timed(iterations, [&] { syncedWrite(syncedPath, entries); });
    row("reader", reader);
    row("reader with a plain text stream", streamReader);
    row("writer (atomic, synced)", writer);
    row("writer with a plain text stream", streamWriter);
    row("writer with a text stream through QSaveFile, synced", syncedWriter);
    std::printf("\nreader / plain stream %.2f; writer / plain stream %.2f; writer / synced save %.2f (medians)\n",
                reader.median / streamReader.median, writer.median / streamWriter.median,
                writer.median / syncedWriter.median);
    QFile::remove(floorPath);
    QFile::remove(syncedPath);

    const ListSteps small = measureList(Rows, iterations);
    const ListSteps large = measureList(10 * Rows, largeIterations);
    std::printf("\nThe whole list: %d runs with 10,000 rows, %d with 100,000\n\n", iterations, largeIterations);
    std::printf("| | 10,000 rows (min / median / max) | 100,000 rows (min / median / max) | ratio of medians |\n");
    std::printf("|---|---|---|---|\n");
    compare("start-up: both files read and written, lists handed over", small.startUp, large.startUp);
    compare("hand-over of the patterns to the main window", small.handOver, large.handOver);
    compare("opening the pattern window with the file", small.opening, large.opening);
    compare("closing it (hand-over and save)", small.closing, large.closing);
    Timer::setDriver(nullptr);
    return 0;
}
