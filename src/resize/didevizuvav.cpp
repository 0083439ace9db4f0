/*
 * Records every control of a window at its design size and rescales the controls when the window's
 * content area changes size. Init captures the design as one Record per control, indexed by
 * widget. SizAll runs a pass at once, or, when called too soon after the last pass, schedules a
 * trailing pass on a timer; that pass replays the window's own resize handling. A second timer,
 * every 17 ms, drives curtainTick, or curtainOffTick once closing has begun.
 */
#include "resize/didevizuvav.h"

#include "core/rescale/rescale_math.h"
#include "core/system/clock.h"
#include "platform/backdrop.h"
#include "platform/control_style.h"
#include "platform/line.h"
#include "platform/segmented_control.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

DideviZuvav::DideviZuvav(Window *window)
    : QObject(window)
    , m_window(window)
    , m_trailingTimer(new Timer(this))
    , m_changeWindowSizeTimer(new Timer(this))
{
    m_trailingTimer->Action = [this](Timer *) { runTrailingPass(); };
    m_changeWindowSizeTimer->setPeriod(17);
    m_changeWindowSizeTimer->Action = [this](Timer *) {
        if (m_closing)
            curtainOffTick();
        else
            curtainTick();
    };
}

DideviZuvav::~DideviZuvav() = default;

// --- Capture -----------------------------------------------------------------

namespace {
// The controls of a form stand on the content area; those in a group box or
// on the pages of a tab panel or page panel are controls of the form too.
template <typename F>
void forEachControl(QWidget *parent, const F &visit)
{
    // Only the pages of a tab panel or page panel are walked, not the panel's own children, so its
    // tab bar and inner stack are never captured. Each container is visited before its contents.
    const auto visitChildren = [&visit](QWidget *container) { forEachControl(container, visit); };
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Child windows are not controls of this form.
        if (!w || w->isWindow())
            continue;
        visit(w);
        if (qobject_cast<QGroupBox *>(w)) {
            visitChildren(w);
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                visitChildren(tabs->widget(i));
        } else if (auto *pages = qobject_cast<QStackedWidget *>(w)) {
            for (int i = 0; i < pages->count(); ++i)
                visitChildren(pages->widget(i));
        }
    }
}
} // namespace

void DideviZuvav::settleContentArea()
{
    // A window that has not been shown yet has not laid out its content area.
    if (QLayout *layout = m_window->layout())
        layout->activate();
}

void DideviZuvav::Init(int designWidth, int designHeight)
{
    // The capture time feeds RescaleMath::ticksToWait, which SizAll uses to hold back passes.
    m_inited = double(Clock::instance().ticks());
    settleContentArea();
    const int w = m_window->contentWidth();
    const int h = m_window->contentHeight();
    // The sizes are summed as 64-bit values so large sizes cannot overflow. Design sizes of 0 by 0
    // take the content size as it stands, and then no pass follows below.
    if (qint64(designWidth) + qint64(designHeight) == 0) {
        designWidth = w;
        designHeight = h;
    }
    m_designWidth = designWidth;
    m_designHeight = designHeight;
    m_designPosition = QPoint(m_window->left(), m_window->top());

    // A second Init drops the previous edit watchers before the records that name their documents
    // are cleared, so no document is watched twice.
    for (const Record &r : m_records)
        if (r.document)
            disconnect(r.document, nullptr, this, nullptr);
    m_records.clear();
    m_index.clear();
    m_editedDocuments.clear();
    m_windowBackdrop = Backdrop::picture(m_window->content());
    forEachControl(m_window->content(), [this](QWidget *control) { captureControl(control); });
    m_captured = true;

    // A window whose content already differs from the design, say 800 by 600 designed as 640 by
    // 480, is rescaled at once, with both of SizAll's flags off.
    if (w != designWidth || h != designHeight)
        SizAll(false, false);
}

void DideviZuvav::captureControl(QWidget *control)
{
    Record r;
    r.widget = control;
    r.kind = classifyControl(control);
    r.lowerName = control->objectName().toLower();
    QWidget *parent = control->parentWidget();
    // True only when the parent's layout manages this control, not merely when the parent has a
    // layout.
    r.placedByLayout = parent && parent->layout() && parent->layout()->indexOf(control) >= 0;

    if (r.kind == ControlKind::Line) {
        // For a line, the four fields hold its end points x1, y1, x2, y2, not a position and size.
        const auto *line = static_cast<const Line *>(control);
        r.left = line->x1();
        r.top = line->y1();
        r.width = line->x2();
        r.height = line->y2();
    } else {
        const QRect g = control->geometry();
        r.left = g.x();
        r.top = g.y();
        r.width = g.width();
        r.height = g.height();
    }
    if (kindHasTextSize(r.kind) || r.kind == ControlKind::HtmlViewer)
        r.textSize = float(ControlStyle::textSize(control));

    switch (r.kind) {
    case ControlKind::ImageWell:
        r.picture = static_cast<const QLabel *>(control)->pixmap();
        break;
    case ControlKind::Canvas:
        r.picture = Backdrop::picture(control);
        break;
    case ControlKind::SegmentedControl: {
        const auto *segments = static_cast<const SegmentedControl *>(control);
        for (int k = 0; k < segments->segmentCount(); ++k)
            r.segmentWidths.append(segments->segmentWidth(k));
        break;
    }
    case ControlKind::TextArea:
        if (auto *area = qobject_cast<QTextEdit *>(control); area && area->acceptRichText()) {
            r.styled = true;
            QTextDocument *document = area->document();
            r.document = document;
            captureStyleRuns(r, document, 1.0);
            // Changes made while m_applyingRuns is set come from the engine itself and are not
            // counted as the operator's edits.
            connect(document, &QTextDocument::contentsChange, this, [this, document] {
                if (!m_applyingRuns)
                    m_editedDocuments.insert(document);
            });
        }
        break;
    default:
        break;
    }

    m_index.insert(control, int(m_records.size()));
    m_records.push_back(std::move(r));
}

const DideviZuvav::Record *DideviZuvav::findRecord(const QWidget *control) const
{
    const auto it = m_index.constFind(control);
    if (it == m_index.constEnd())
        return nullptr;
    const Record &r = m_records[size_t(*it)];
    // An index entry counts only while its record still names this widget; otherwise the control
    // is treated as unrecorded.
    return r.widget == control ? &r : nullptr;
}

bool DideviZuvav::hasRecord(const QWidget *control) const
{
    return findRecord(control) != nullptr;
}

ControlKind DideviZuvav::recordedKind(const QWidget *control) const
{
    const Record *r = findRecord(control);
    return r ? r->kind : ControlKind::Other;
}

float DideviZuvav::recordedTextSize(const QWidget *control) const
{
    const Record *r = findRecord(control);
    return r ? r->textSize : 0.0f;
}

// --- The frame of a pass: guards and the trailing pass -------------------------

void DideviZuvav::SizAll(bool allNoContent, bool allKeepRatios)
{
    // Only the flags of the latest such call are kept.
    if (m_inPass) {
        // A resize raised by the pass itself: the size is taken again afterwards.
        m_pendingAfterPass = true;
        m_trailingNoContent = allNoContent;
        m_trailingKeepRatios = allKeepRatios;
        return;
    }
    // Counted even when inactive, so runTrailingPass can tell whether the window's resize handler
    // reached this method.
    ++m_callsWhileDelivering;
    if (m_inactive)
        return;
    const int w = m_window->contentWidth();
    const int h = m_window->contentHeight();
    const qint64 now = Clock::instance().ticks();
    const qint64 wait = RescaleMath::ticksToWait(now, m_lastTicks, m_inited);
    if (wait > 0) {
        // Nothing is lost when the last pass was at this very size.
        const bool covered = m_passCount > 0 && w == m_oldWidth && h == m_oldHeight && allNoContent == m_lastNoContent
                             && allKeepRatios == m_lastKeepRatios && !m_trailingTimer->isRunning();
        if (m_captured && !covered)
            scheduleTrailingPass(now, wait, allNoContent, allKeepRatios);
        return;
    }
    // The first size seen becomes the old size, so the first pass starts from the current size
    // rather than from zero.
    if (m_oldWidth == 0)
        m_oldWidth = w;
    if (m_oldHeight == 0)
        m_oldHeight = h;
    if (!m_captured)
        return;
    // A pass run now makes any pending trailing pass unnecessary.
    m_trailingTimer->setMode(Timer::Off);
    runPass(allNoContent, allKeepRatios);
}

void DideviZuvav::scheduleTrailingPass(qint64 now, qint64 waitTicks, bool allNoContent, bool allKeepRatios)
{
    m_trailingNoContent = allNoContent;
    m_trailingKeepRatios = allKeepRatios;
    // The first millisecond at which the tick counter reaches the tick allowed.
    const qint64 allowedAt = now + waitTicks;
    // Ticks are taken as sixtieths of a second: with the allowed tick at 61, the target is ceil(61
    // × 1000 / 60) = 1017 ms. The wait is that target less the clock's current milliseconds, held
    // between 1 and 1000.
    const qint64 ms = qint64(std::ceil(double(allowedAt) * 1000.0 / 60.0)) - Clock::instance().msecs();
    m_trailingTimer->setPeriod(int(std::clamp<qint64>(ms, 1, 1000)));
    m_trailingTimer->setMode(Timer::Single);
}

void DideviZuvav::runTrailingPass()
{
    if (!m_captured || m_window->isClosed())
        return;
    // The window's own resize handling runs again, so whatever it does after
    // a pass follows this one too; a window that does not rescale from its
    // resize handler gets the pass directly.
    m_callsWhileDelivering = 0;
    QWidget *content = m_window->content();
    QResizeEvent resize(content->size(), content->size());
    QCoreApplication::sendEvent(content, &resize);
    // No SizAll call during the event means the handler does not rescale, so the pass runs here
    // with the flags saved when it was scheduled.
    if (m_callsWhileDelivering == 0)
        SizAll(m_trailingNoContent, m_trailingKeepRatios);
}
