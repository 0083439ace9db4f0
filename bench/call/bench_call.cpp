// Calling benchmark: one call of an automatic game at 1920 by 1080, from the
// calling timer's tick to the repainted window (the draw, the board cell, the
// read-outs and the billboard), beside one repaint of the whole window; then a
// soak of complete games in a row through the real window, repainted after
// every call, which checks that every game calls each number once and reports
// the growth of the process's memory.
//
//   ./bench_call [calls] [games]      (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "../bench_app.h"
#include "../bench_figures.h"
#include "app/app.h"
#include "core/game/module1.h"
#include "core/system/clock.h"
#include "main_window/window1.h"
#include "platform/check_box.h"
#include "platform/label.h"
#include "platform/message_boxes.h"
#include "platform/push_button.h"
#include "platform/slider.h"
#include "platform/speech.h"
#include "platform/timer.h"
#include "resize/didevizuvav.h"
#include "support/manual_clock.h"
#include "support/manual_timers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QWindow>
#include <bitset>
#include <cstdio>
#include <vector>

namespace {
// The operator: No to the reminders, Yes to clearing the game. Keeps nothing,
// so the soak measures the program's memory alone.
class Operator : public MessageBoxes
{
public:
    bool askYesNo(const QString &text, bool) override { return text.startsWith(QLatin1String("Are you sure")); }
    void notice(const QString &) override {}
    void inform(const QString &) override {}
    void withdraw(const QString &) override {}
    Answer askQuestion(const Question &) override { return Answer::Cancel; }
    void beep() override {}
};

// A voice that says nothing and keeps nothing.
class Silence : public Speech
{
protected:
    void say(const QString &, bool) override {}
};

// What the event loop does before the next tick: delivers the events the
// handlers posted (layout requests among them) and paints what has changed
// into the window's backing store, as the window system's next frame would.
void paintChanges(Window1 *w)
{
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(w, &request);
}

// Clear Game when a game is over, then Start Game: the first number is
// called at once.
void newGame(Window1 *w)
{
    if (w->ClearGame()->isEnabled())
        w->ClearGame()->push();
    w->StartGame()->push();
}

// One complete game, the window repainted after every call as the hall sees
// it; false when it did not call each number exactly once.
bool playGame(Window1 *w)
{
    std::bitset<76> seen;
    int calls = 0;
    const auto note = [&] {
        seen.set(size_t(Module1::MyNumber));
        ++calls;
    };
    newGame(w);
    note();
    paintChanges(w);
    while (w->Timer1()->isRunning()) {
        w->Timer1()->fire();
        note();
        paintChanges(w);
    }
    return calls == 75 && seen.count() == 75 && !seen.test(0);
}
} // namespace

int main(int argc, char **argv)
{
    BenchApp app(argc, argv);
    const int calls = argc > 1 ? std::max(10, atoi(argv[1])) : 1000;
    const int games = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;

    QLoggingCategory::setFilterRules(QStringLiteral("tarvell.speech.info=false"));
    ManualTimers timers;
    Timer::setDriver(&timers);
    Operator hall;
    MessageBoxes::setInstance(&hall);
    Silence voice;
    Speech::setInstance(&voice);
    ManualClock clock;
    Clock::setInstance(&clock);

    App::instance()->Event_Open();
    Window1 *w = Window1::existing();
    clock.advanceTicks(60);
    w->setContentSize(1920, 1080);
    clock.advanceTicks(10);
    w->DideviZuvav1()->SizAll(false, false);
    w->MyBillboard()->setValue(true);
    w->Slider1()->setValue(100);
    // The harness, not the program, lets the window system show the window
    // once, so that paints reach its backing store.
    for (int i = 0; i < 20 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    w->repaint();
    std::printf("Main window %dx%d, %d calls, %d games\n", w->contentWidth(), w->contentHeight(), calls, games);

    // One call: the tick, the draw and the paint of what it changed, the
    // billboard coming up. The billboard of the call before is taken down
    // (and painted) outside the timing.
    std::vector<double> callMs;
    while (int(callMs.size()) < calls) {
        newGame(w);
        paintChanges(w);
        while (w->Timer1()->isRunning() && int(callMs.size()) < calls) {
            w->Timer9()->fire();
            paintChanges(w);
            QElapsedTimer t;
            t.start();
            w->Timer1()->fire();
            paintChanges(w);
            callMs.push_back(BenchFigures::msSince(t));
        }
    }
    // The whole window as the hall sees it between calls: the board without
    // the billboard.
    w->Timer9()->fire();
    paintChanges(w);
    std::vector<double> fullMs;
    for (int i = 0; i < calls; ++i) {
        QElapsedTimer t;
        t.start();
        w->repaint();
        fullMs.push_back(BenchFigures::msSince(t));
    }
    using BenchFigures::percentile;
    const double callMedian = percentile(callMs, 0.5), fullMedian = percentile(fullMs, 0.5);
    std::printf("\n| | median | p99 |\n|---|---|---|\n");
    std::printf("| one call, tick to repainted window | %.3f ms | %.3f ms |\n", callMedian, percentile(callMs, 0.99));
    std::printf("| repaint of the whole window | %.3f ms | %.3f ms |\n", fullMedian, percentile(fullMs, 0.99));
    std::printf("\ncall / whole repaint (medians): %.2f\n", callMedian / fullMedian);

    // The soak: complete games in a row, after a few that settle the caches.
    for (int i = 0; i < 20; ++i)
        playGame(w);
    const qint64 before = BenchFigures::residentKiB();
    QElapsedTimer soak;
    soak.start();
    int wrong = 0;
    for (int g = 0; g < games; ++g)
        wrong += playGame(w) ? 0 : 1;
    const qint64 after = BenchFigures::residentKiB();
    std::printf("soak: %d games in %.1f s, %d with a number missing or called twice\n", games,
                double(soak.elapsed()) / 1000.0, wrong);
    std::printf("memory (resident): %lld KiB before, %lld KiB after, growth %lld KiB\n", before, after, after - before);

    Clock::setInstance(nullptr);
    Timer::setDriver(nullptr);
    delete w;
    return wrong == 0 ? 0 : 1;
}
