// Rescale benchmark: the resize engine's pass over the main window's
// controls, alone and with the window's repaint, at sizes up to 3840 by 2160,
// beside a floor pass of plain Qt calls with precomputed values: setGeometry
// on every control, and setFont and a list's row height only where they
// change between the two sizes. Each timed pass follows a pass at another
// size, so every widget really moves. The repaint renders the whole window
// into an image of its size. Prints median, 90th and 99th percentile per
// size, and the pass over the floor.
//
//   ./bench_resize [iterations]        (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "../bench_app.h"
#include "../bench_figures.h"
#include "app/app.h"
#include "core/game/module1.h"
#include "core/system/clock.h"
#include "main_window/window1.h"
#include "platform/hot_keys.h"
#include "platform/message_boxes.h"
#include "platform/row_height_delegate.h"
#include "platform/speech.h"
#include "resize/didevizuvav.h"
#include "resize/rescale/list_row_height.h"
#include "support/manual_clock.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {
// A control as the pass leaves it at one size.
struct Target
{
    QWidget *widget;
    QRect geometry;
    QFont font;
    int rowHeight; // of a list's rows, 0 for other controls
};

// What the floor does to a control to bring it from one size to another.
struct Step
{
    QWidget *widget;
    QRect geometry;
    std::optional<QFont> font;
    int rowHeight; // 0: unchanged
};

struct Stats
{
    double median;
    double p90;
    double p99;
};

Stats stats(const std::vector<double> &v)
{
    return {BenchFigures::percentile(v, 0.5), BenchFigures::percentile(v, 0.9), BenchFigures::percentile(v, 0.99)};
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
            targets.push_back({w, w->geometry(), w->font(), view ? ListRowHeight::get(view) : 0});
        }
        return targets;
    }

    // The floor's steps from the controls as they stand at one size to the
    // other: every geometry, and the fonts and row heights that differ.
    static std::vector<Step> steps(const std::vector<Target> &from, const std::vector<Target> &to)
    {
        std::vector<Step> steps;
        for (size_t i = 0; i < to.size(); ++i) {
            const Target &a = from[i], &b = to[i];
            steps.push_back({b.widget, b.geometry, a.font == b.font ? std::nullopt : std::optional<QFont>(b.font),
                             a.rowHeight == b.rowHeight ? 0 : b.rowHeight});
        }
        return steps;
    }

    // The floor: plain Qt calls with the precomputed values.
    static void floor(const std::vector<Step> &steps)
    {
        for (const Step &s : steps) {
            s.widget->setGeometry(s.geometry);
            if (s.font)
                s.widget->setFont(*s.font);
            if (s.rowHeight > 0) {
                if (auto *table = qobject_cast<QTableView *>(s.widget)) {
                    table->verticalHeader()->setDefaultSectionSize(s.rowHeight);
                } else if (auto *view = qobject_cast<QAbstractItemView *>(s.widget)) {
                    if (auto *rows = dynamic_cast<RowHeightDelegate *>(view->itemDelegate())) {
                        rows->rowHeight = s.rowHeight;
                        view->doItemsLayout();
                    }
                }
            }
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
    std::printf(
        "\n| size | pass median / p90 / p99 | floor median / p90 / p99 | pass / floor (medians) | pass + repaint "
        "median / p90 / p99 |\n|---|---|---|---|---|\n");

    for (const QSize size : sizes) {
        // The other size each timed pass comes from (the window is no smaller
        // than its design).
        const QSize other(size.width() * 11 / 10 + 1, size.height() * 11 / 10 + 1);
        // The repaint: the whole window drawn into an image of its size, as
        // into its backing store.
        QImage frame(size, QImage::Format_ARGB32_Premultiplied);
        const std::vector<Target> atSize = bench.snapshot(size);
        const std::vector<Target> atOther = bench.snapshot(other);
        const std::vector<Step> toSize = Bench::steps(atOther, atSize), toOther = Bench::steps(atSize, atOther);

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
            Bench::floor(toOther);
            bench.resizeTo(size);
            t.start();
            Bench::floor(toSize);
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
        std::printf("| %dx%d | %.3f / %.3f / %.3f ms | %.3f / %.3f / %.3f ms | %.2f | %.3f / %.3f / %.3f ms |\n",
                    size.width(), size.height(), p.median, p.p90, p.p99, f.median, f.p90, f.p99, p.median / f.median,
                    r.median, r.p90, r.p99);
    }
    Clock::setInstance(nullptr);
    delete window;
    return 0;
}
