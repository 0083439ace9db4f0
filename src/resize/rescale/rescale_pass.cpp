/*
 * Runs one rescale pass. runPass fixes the window's content size and the design size in one
 * PassContext and walks every live record through treat. treat chooses by ControlKind how
 * position, size, text size, picture, segment widths or style runs follow the window, always
 * computed from the captured design. Name lists pick controls to skip, to keep ratios or to freeze
 * content. After the controls it rescales the window backdrop and stores the pass's size, time and
 * flags. If a request or a resize arrived while it ran, one trailing pass is scheduled.
 */
#include "resize/didevizuvav.h"

#include "core/rescale/rescale_math.h"
#include "core/system/clock.h"
#include "platform/backdrop.h"
#include "platform/control_style.h"
#include "platform/line.h"
#include "platform/push_button.h"
#include "platform/segmented_control.h"
#include "platform/window.h"
#include "resize/rescale/list_row_height.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLabel>

using namespace RescaleMath;

namespace {
// A design size scaled by the smaller side's proportion alone.
int keptSize(int design, float ratio)
{
    // Both sides take the same ratio, so the design aspect holds: a design side of 100 at ratio
    // 0.5 gives 50.
    return toInt(double(design) * double(ratio));
}

void place(QWidget *w, bool placedByLayout, int left, int top, int width, int height)
{
    // A control in a layout keeps its layout's geometry, but its callers still set its text size
    // and picture.
    if (placedByLayout)
        return; // its layout places it
    w->setGeometry(left, top, width, height);
}

// Hands a text size to the control, held as a 32-bit float, fraction kept.
void applyTextSize(QWidget *w, float size)
{
    // Setting only on change means a pass at an unchanged size restyles nothing.
    if (ControlStyle::textSize(w) != double(size))
        ControlStyle::setTextSize(w, double(size));
}

bool isDefaultButton(const QWidget *w)
{
    // The PushButton check comes first; any other QPushButton answers through isDefault, and every
    // other widget is not a default button.
    if (const auto *kit = qobject_cast<const PushButton *>(w))
        return kit->isDefaultButton();
    const auto *button = qobject_cast<const QPushButton *>(w);
    return button && button->isDefault();
}
} // namespace

void DideviZuvav::refreshNameLists()
{
    const auto refresh = [](const QString &setting, QString &parsedFrom, QSet<QString> &names) {
        // A list is parsed again only when its setting text differs from the text it was last
        // parsed from, so an unchanged setting costs one string compare per pass.
        if (setting == parsedFrom)
            return;
        parsedFrom = setting;
        const QStringList list = nameList(setting);
        // Putting the names into a set drops duplicate lines.
        names = QSet<QString>(list.begin(), list.end());
    };
    refresh(Ignore, m_ignoreText, m_ignore);
    refresh(KeepRatios, m_keepText, m_keep);
    refresh(NoContentResizes, m_noContentText, m_noContent);
}

void DideviZuvav::runPass(bool allNoContent, bool allKeepRatios)
{
    // The pending flag is cleared on entry, so the check at the end sees only a request that
    // arrived during this pass.
    m_inPass = true;
    m_pendingAfterPass = false;
    // One context serves the whole pass, so every control is scaled against the same size even if
    // the window changes meanwhile.
    const PassContext pass{
        m_designWidth, m_designHeight, m_window->contentWidth(), m_window->contentHeight(),
        scaleRatio(m_window->contentWidth(), m_window->contentHeight(), m_designWidth, m_designHeight)};
    refreshNameLists();
    // With all three lists empty, the pass makes no name lookups at all.
    const bool anyList = !m_ignore.isEmpty() || !m_keep.isEmpty() || !m_noContent.isEmpty();

    for (Record &record : m_records) {
        if (!record.widget)
            continue; // deleted since the capture
        bool keepRatios = allKeepRatios;
        bool noContent = allNoContent;
        if (anyList) {
            // Ignore wins: a name in the ignore list is skipped even if it is also in the other
            // lists. The other two lists only add to the flags passed in.
            if (m_ignore.contains(record.lowerName))
                continue;
            keepRatios = keepRatios || m_keep.contains(record.lowerName);
            noContent = noContent || m_noContent.contains(record.lowerName);
        }
        treat(record, pass, keepRatios, noContent);
    }
    // The backdrop follows only the all-content flag; the per-name lists do not reach it.
    treatWindowBackdrop(pass, allNoContent);

    // These are the size this pass used, not any size the window reached while it ran.
    m_oldWidth = pass.w;
    m_oldHeight = pass.h;
    m_lastTicks = double(Clock::instance().ticks());
    m_lastNoContent = allNoContent;
    m_lastKeepRatios = allKeepRatios;
    ++m_passCount;
    m_inPass = false;

    // The window changed size while the pass ran: one more pass follows.
    const bool resizedMeanwhile = m_window->contentWidth() != pass.w || m_window->contentHeight() != pass.h;
    // A noted request brings its own stored flags; a bare resize repeats this pass's flags. The
    // wait comes from the throttle against the last pass and Init.
    if (m_pendingAfterPass || resizedMeanwhile) {
        const bool noContent = m_pendingAfterPass ? m_trailingNoContent : allNoContent;
        const bool keepRatios = m_pendingAfterPass ? m_trailingKeepRatios : allKeepRatios;
        m_pendingAfterPass = false;
        const qint64 now = Clock::instance().ticks();
        scheduleTrailingPass(now, ticksToWait(now, m_lastTicks, m_inited), noContent, keepRatios);
    }
}

void DideviZuvav::treat(Record &r, const PassContext &p, bool keepRatios, bool noContent)
{
    QWidget *w = r.widget.data();
    // Position always scales per axis; with keepRatios only width and height switch to the shared
    // ratio.
    const int left = scaled(r.left, p.dw, p.w);
    const int top = scaled(r.top, p.dh, p.h);
    const int width = keepRatios ? keptSize(r.width, p.ratio) : scaled(r.width, p.dw, p.w);
    const int height = keepRatios ? keptSize(r.height, p.ratio) : scaled(r.height, p.dh, p.h);
    // Each kind passes its own cap to appliedTextSize; the scaled size itself is the same for
    // every kind.
    const auto text = [&r, &p](double cap) { return appliedTextSize(textSize(r.textSize, p.dw, p.dh, p.w, p.h), cap); };

    switch (r.kind) {
    case ControlKind::Rectangle:
    case ControlKind::Shape:
    case ControlKind::ProgressBar:
    case ControlKind::Slider:
    case ControlKind::ScrollBar:
    case ControlKind::PagePanel:
    case ControlKind::Other:
        place(w, r.placedByLayout, left, top, width, height);
        break;

    // A line's width and height hold its end point, so they scale per axis even under keepRatios.
    // The cast relies on the recorded kind.
    case ControlKind::Line:
        // The end point follows both axes; a line keeps no aspect ratio.
        if (!r.placedByLayout)
            static_cast<Line *>(w)->setPoints(left, top, scaled(r.width, p.dw, p.w), scaled(r.height, p.dh, p.h));
        break;

    case ControlKind::Separator: {
        // Only its length follows the window; its thickness stays.
        const QRect now = w->geometry();
        // A vertical separator keeps its width and scales its height; any other frame shape keeps
        // its height and scales its width.
        if (static_cast<QFrame *>(w)->frameShape() == QFrame::VLine)
            place(w, r.placedByLayout, left, top, now.width(), height);
        else
            place(w, r.placedByLayout, left, top, width, now.height());
        break;
    }

    case ControlKind::ProgressWheel: {
        // It grows while the window is wider than the design, and otherwise
        // keeps the size it has.
        const QRect now = w->geometry();
        // If the window is as wide as the design or narrower, it keeps its current size, so it
        // never shrinks below what it has.
        if (p.dw < p.w)
            place(w, r.placedByLayout, left, top, scaled(r.width, p.dw, p.w), scaled(r.height, p.dh, p.h));
        else
            place(w, r.placedByLayout, left, top, now.width(), now.height());
        break;
    }

    case ControlKind::TabPanel:
        place(w, r.placedByLayout, left, top, width, height);
        if (!noContent) {
            applyTextSize(w, text(TabPanelTextCap));
            w->update();
        }
        break;

    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::TextField:
        place(w, r.placedByLayout, left, top, width, height);
        if (!noContent)
            applyTextSize(w, text(0));
        break;

    case ControlKind::PopupMenu:
        place(w, r.placedByLayout, left, top, width, height);
        if (!noContent)
            applyTextSize(w, text(PopupMenuTextCap));
        break;

    case ControlKind::ListBox: {
        place(w, r.placedByLayout, left, top, width, height);
        // The row height uses the uncapped size: a text size of 12 gives rows of 24 pixels.
        const double size = textSize(r.textSize, p.dw, p.dh, p.w, p.h);
        if (!noContent)
            applyTextSize(w, appliedTextSize(size));
        // The rows follow the window even when the text size does not.
        ListRowHeight::set(static_cast<QAbstractItemView *>(w), toInt(2.0 * size));
        break;
    }

    case ControlKind::HtmlViewer:
        place(w, r.placedByLayout, left, top, width, height);
        if (!noContent) {
            // The page zooms with the window's perimeter.
            const int percent = zoomPercent(p.dw, p.dh, p.w, p.h);
            const double base = r.textSize == 0.0f ? DefaultTextSize : double(r.textSize);
            applyTextSize(w, float(base * percent / 100.0));
            if (w->property("zoomPercent").toInt() != percent)
                w->setProperty("zoomPercent", percent);
        }
        break;

    case ControlKind::PushButton:
        treatPushButton(r, p, keepRatios, noContent);
        break;

    case ControlKind::ImageWell:
    case ControlKind::Canvas:
        place(w, r.placedByLayout, left, top, width, height);
        treatPicture(r, p, noContent);
        break;

    case ControlKind::SegmentedControl:
        treatSegmentedControl(r, p, keepRatios);
        break;

    case ControlKind::TextArea:
        place(w, r.placedByLayout, left, top, width, height);
        if (!noContent)
            treatTextArea(r, p);
        break;
    }
}

void DideviZuvav::treatPushButton(Record &r, const PassContext &p, bool keepRatios, bool noContent)
{
    QWidget *w = r.widget.data();
    int top = scaled(r.top, p.dh, p.h);
    int width;
    int height;
    // With keepRatios the default-button rules are skipped entirely.
    if (keepRatios) {
        width = keptSize(r.width, p.ratio);
        height = keptSize(r.height, p.ratio);
    } else if (isDefaultButton(w)) {
        // The default button's frame is taller than a plain button's: its
        // height comes from a table, it is a fifth wider, and the small ones
        // sit 4 pixels higher.
        const DefaultButtonHeight d = defaultButtonHeight(scaled(r.height, p.dh, p.h));
        height = d.height;
        // With a design width of 400, a window width of 800 and a button width of 100, this gives
        // 100/400*1.2*800 = 240. A zero design width falls back to 1.2 times the button's design
        // width.
        width = toInt(p.dw > 0 ? double(r.width) / double(p.dw) * 1.2 * double(p.w) : double(r.width) * 1.2);
        // The shift from the table raises the button while its height grows.
        top -= d.topShift;
    } else {
        width = scaled(r.width, p.dw, p.w);
        height = scaled(r.height, p.dh, p.h);
    }
    place(w, r.placedByLayout, scaled(r.left, p.dw, p.w), top, width, height);
    if (!noContent)
        applyTextSize(w, appliedTextSize(textSize(r.textSize, p.dw, p.dh, p.w, p.h)));
}

void DideviZuvav::treatPicture(Record &r, const PassContext &p, bool noContent)
{
    // Without a captured picture, or with content frozen, the control's picture is left as it
    // stands.
    if (r.picture.isNull() || noContent)
        return;
    // Pictures are drawn only while the window is wide enough to show them.
    if (m_window->contentWidth() < MinimumPictureWindowWidth)
        return;
    // The picture scales from its own design size by the shared ratio, not by the control's box,
    // so a 200x100 picture at ratio 0.5 becomes 100x50 even when the control stretches unevenly.
    const int width = keptSize(r.picture.width(), p.ratio);
    const int height = keptSize(r.picture.height(), p.ratio);
    if (width < 1 || height < 1)
        return;
    QWidget *w = r.widget.data();
    auto *label = r.kind == ControlKind::ImageWell ? static_cast<QLabel *>(w) : nullptr;
    const QPixmap shown = label ? label->pixmap() : Backdrop::picture(w);
    // The pass is skipped only if the shown picture is the one this code set last and has the
    // target size; a picture replaced from elsewhere has another cache key and is redrawn.
    if (!shown.isNull() && shown.cacheKey() == r.pictureKeySet && shown.size() == QSize(width, height))
        return; // this pass would draw the same picture again
    // Always drawn afresh from the design picture, never from a copy of a copy.
    const QPixmap picture = r.picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (label)
        label->setPixmap(picture);
    else
        Backdrop::setPicture(w, picture);
    // The cache key is remembered so the next pass can tell its own picture from a replaced one.
    r.pictureKeySet = picture.cacheKey();
}

void DideviZuvav::treatSegmentedControl(Record &r, const PassContext &p, bool keepRatios)
{
    auto *segments = static_cast<SegmentedControl *>(r.widget.data());
    const auto widthOf = [&](int design, int designExtent, int windowExtent) {
        // Width, height and every segment go through this one helper, so keepRatios applies to all
        // of them.
        return keepRatios ? keptSize(design, p.ratio) : scaled(design, designExtent, windowExtent);
    };
    if (!r.placedByLayout)
        segments->resize(widthOf(r.width, p.dw, p.w), segments->height());
    // Each segment from its own design width; a segment added since the
    // capture keeps the width it has.
    for (int k = 0; k < segments->segmentCount() && k < r.segmentWidths.size(); ++k)
        segments->setSegmentWidth(k, widthOf(r.segmentWidths[k], p.dw, p.w));
    // sizeToFit runs after the segment widths and again after the height change; the move comes
    // last.
    segments->sizeToFit();
    if (!r.placedByLayout)
        segments->resize(segments->width(), widthOf(r.height, p.dh, p.h));
    segments->sizeToFit();
    if (!r.placedByLayout)
        segments->move(scaled(r.left, p.dw, p.w), scaled(r.top, p.dh, p.h));
}

void DideviZuvav::treatWindowBackdrop(const PassContext &p, bool allNoContent)
{
    // Without a backdrop, or with all content frozen, the window's backdrop is left as it is.
    if (m_windowBackdrop.isNull() || allNoContent)
        return;
    QSize size;
    if (StretchWindowBackdrop) {
        if (p.w < 2)
            return;
        // Stretching fills the content area exactly and ignores the backdrop's aspect.
        size = QSize(p.w, p.h);
    } else {
        // The same factor as the pass's ratio, held in double precision.
        const double designMin = std::min(double(p.dh), double(p.dw));
        // For a 400x300 design in an 800x600 window, the factor is 600/300 = 2, so a 100x50
        // backdrop becomes 200x100. A zero design side gives a factor of 1.
        const double factor = designMin > 0 ? std::min(double(p.h), double(p.w)) / designMin : 1.0;
        size = QSize(toInt(m_windowBackdrop.width() * factor), toInt(m_windowBackdrop.height() * factor));
    }
    if (size.width() < 1 || size.height() < 1)
        return;
    QWidget *content = m_window->content();
    const QPixmap shown = Backdrop::picture(content);
    // This is the same skip rule as for control pictures: a matching key and a matching size mean
    // there is nothing to redraw.
    if (!shown.isNull() && shown.cacheKey() == m_windowBackdropKeySet && shown.size() == size)
        return;
    const QPixmap picture = m_windowBackdrop.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Backdrop::setPicture(content, picture);
    m_windowBackdropKeySet = picture.cacheKey();
}
