/*
 * Segments are titles with widths, laid side by side from x = 0. The selected index is -1 or a
 * valid index, kept so by setSelectedIndex and removeSegment, and each change repaints.
 */
#include "platform/segmented_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void SegmentedControl::addSegment(const QString &title, int width)
{
    m_segments.append({title, std::max(0, width)});
    update();
}

void SegmentedControl::removeSegment(int index)
{
    if (index < 0 || index >= segmentCount())
        return;
    m_segments.removeAt(index);
    // Removing the selected segment clears the selection; removing one before it shifts the index
    // down, e.g. selected 3, remove 1 gives 2.
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    update();
}

QString SegmentedControl::segmentTitle(int index) const
{
    return index >= 0 && index < segmentCount() ? m_segments[index].title : QString();
}

int SegmentedControl::segmentWidth(int index) const
{
    return index >= 0 && index < segmentCount() ? m_segments[index].width : 0;
}

void SegmentedControl::setSegmentWidth(int index, int width)
{
    if (index < 0 || index >= segmentCount())
        return;
    m_segments[index].width = std::max(0, width);
    update();
}

void SegmentedControl::setSelectedIndex(int index)
{
    m_selected = index >= 0 && index < segmentCount() ? index : -1;
    update();
}

void SegmentedControl::sizeToFit()
{
    int total = 0;
    for (const Segment &s : m_segments)
        total += s.width;
    // Keeps the height; only the width follows the segment widths.
    resize(total, height());
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    int x = 0;
    // Walks the running right edges: widths 40 and 60 put x = 50 in segment 1; a click past the
    // last edge changes nothing.
    for (int i = 0; i < segmentCount(); ++i) {
        x += m_segments[i].width;
        if (event->position().x() < x) {
            setSelectedIndex(i);
            break;
        }
    }
    event->accept();
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    int x = 0;
    for (int i = 0; i < segmentCount(); ++i) {
        const QRect r(x, 0, m_segments[i].width, height());
        p.fillRect(r, i == m_selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Mid));
        // The outline sits one pixel inside the segment, so its right and bottom lines stay within
        // r.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(i == m_selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, m_segments[i].title);
        x += m_segments[i].width;
    }
}
