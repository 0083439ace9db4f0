// Rescale benchmark: the resize engine's pass over the main window's
// controls, alone and with the window's repaint, at sizes up to 3840 by 2160,
// beside a floor pass that only applies precomputed geometry, text sizes and
// list row heights to the same widgets. Each timed pass follows a pass at
// another size, so every widget really moves. The repaint renders the whole
// window into an image of its size. Prints median and 90th
// percentile per size, and the pass over the floor.
//
//   ./bench_resize [iterations]        (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "../bench_app.h"
#include "../bench_figures.h"
#include "app/app.h"
#include "core/game/module1.h"
#include "core/system/clock.h"
#include "main_window/window1.h"
#include "platform/control_style.h"
#include "platform/hot_keys.h"
#include "platform/message_boxes.h"
#include "platform/speech.h"
#include "resize/didevizuvav.h"
#include "resize/rescale/list_row_height.h"
#include "support/manual_clock.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
struct Target
{
    QWidget *widget;
    QRect geometry;
    double textSize;
    int rowHeight;
};

struct Stats
{
    double median;
    double p90;
};

Stats stats(const std::vector<double> &v)
{
    return {BenchFigures::percentile(v, 0.5), BenchFigures::percentile(v, 0.9)};
}

class Bench
{
public:
    explicit Bench(Window1 *w)
        : m_window(w)
        , m_engine(w->DideviZuvav1())
    {
        for (QObject *o : w->content()->children())
            if (auto *widget = qobject_cast<QWidget *>(o); widget && m_engine->hasRecord(widget))
                m_controls.push_back(widget);
    }

    size_t controlCount() const { return m_controls.size(); }

    // The window at this size, its resize handler's own pass held back.
    void resizeTo(QSize size) { m_window->setContentSize(size.width(), size.height()); }

    void pass()
    {
        m_clock.advanceTicks(10);
        m_engine->SizAll(false, false);
    }

    std::vector<Target> snapshot(QSize size)
    {
        resizeTo(size);
        pass();
        std::vector<Target> targets;
        for (QWidget *w : m_controls) {
            auto *view = qobject_cast<QAbstractItemView *>(w);
            targets.push_back({w, w->geometry(), ControlStyle::textSize(w), view ? ListRowHeight::get(view) : 0});
        }
        return targets;
    }

    static void floor(const std::vector<Target> &targets)
    {
        for (const Target &t : targets) {
            t.widget->setGeometry(t.geometry);
            if (ControlStyle::textSize(t.widget) != t.textSize)
                ControlStyle::setTextSize(t.widget, t.textSize);
            if (t.rowHeight > 0)
                ListRowHeight::set(static_cast<QAbstractItemView *>(t.widget), t.rowHeight);
        }
    }

    void installClock() { Clock::setInstance(&m_clock); }

    Window1 *m_window;
    DideviZuvav *m_engine;
    std::vector<QWidget *> m_controls;
    ManualClock m_clock;
};

using BenchFigures::msSince;
} // namespace

int main(int argc, char **argv)
{
    BenchApp app(argc, argv);
    const int iterations = argc > 1 ? std::max(10, atoi(argv[1])) : 300;

    Window1 *window = Window1::instance();
    window->show();
    Bench bench(window);
    bench.installClock();

    const QList<QSize> sizes{QSize(760, 540),   QSize(1280, 720),  QSize(1520, 1080),
                             QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160)};
    std::printf("Rescale pass of the main window: %zu recorded controls, %d passes per row\n", bench.controlCount(),
                iterations);
    std::printf("%-11s %12s %12s %12s %12s %9s %16s %16s\n", "size", "pass med", "pass p90", "floor med", "floor p90",
                "ratio", "pass+paint med", "pass+paint p90");

    for (const QSize size : sizes) {
        // The other size each timed pass comes from (the window is no smaller
        // than its design).
        const QSize other(size.width() * 11 / 10 + 1, size.height() * 11 / 10 + 1);
        // The repaint: the whole window drawn into an image of its size, as
        // into its backing store.
        QImage frame(size, QImage::Format_ARGB32_Premultiplied);
        const std::vector<Target> target = bench.snapshot(size);
        const std::vector<Target> from = bench.snapshot(other);

        std::vector<double> passMs, floorMs, paintMs;
        for (int i = 0; i < iterations; ++i) {
            // The pass alone.
            bench.resizeTo(other);
            bench.pass();
            bench.resizeTo(size);
            bench.m_clock.advanceTicks(10);
            QElapsedTimer t;
            t.start();
            bench.m_engine->SizAll(false, false);
            passMs.push_back(msSince(t));

            // The floor: the same end state, precomputed.
            bench.resizeTo(other);
            Bench::floor(from);
            bench.resizeTo(size);
            t.start();
            Bench::floor(target);
            floorMs.push_back(msSince(t));

            // The pass and the repaint of the whole window.
            bench.resizeTo(other);
            bench.pass();
            bench.resizeTo(size);
            bench.m_clock.advanceTicks(10);
            t.start();
            bench.m_engine->SizAll(false, false);
            window->render(&frame, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            paintMs.push_back(msSince(t));
        }
        const Stats p = stats(passMs), f = stats(floorMs), r = stats(paintMs);
        std::printf("%4dx%-6d %9.3f ms %9.3f ms %9.3f ms %9.3f ms %8.2fx %13.3f ms %13.3f ms\n", size.width(),
                    size.height(), p.median, p.p90, f.median, f.p90, p.median / f.median, r.median, r.p90);
    }
    Clock::setInstance(nullptr);
    delete window;
    return 0;
}
