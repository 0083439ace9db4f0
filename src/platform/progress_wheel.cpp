/*
 * Draws a twelve-spoke busy wheel that a timer turns only while the widget is shown; each tick
 * moves the phase on one spoke and repaints.
 */
#include "platform/progress_wheel.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace {
constexpr int kSpokes = 12;
}

ProgressWheel::ProgressWheel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_timer.setInterval(83);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % kSpokes;
        update();
    });
}

void ProgressWheel::showEvent(QShowEvent *)
{
    m_timer.start();
}

void ProgressWheel::hideEvent(QHideEvent *)
{
    m_timer.stop();
}

void ProgressWheel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = std::min(width(), height()) / 2.0;
    // Below a four-pixel side, nothing is drawn.
    if (radius < 2)
        return;
    p.translate(width() / 2.0, height() / 2.0);
    QColor spoke = palette().color(QPalette::WindowText);
    for (int i = 0; i < kSpokes; ++i) {
        // Spoke i gets alpha 0.15 + 0.85·k/11 with k = (i − phase) mod 12: at phase 0, spoke 0 is
        // faintest (0.15) and spoke 11 is full (1.0), and at phase 1 the full spoke is spoke 0.
        spoke.setAlphaF(float(0.15 + 0.85 * double((i + kSpokes - m_phase) % kSpokes) / (kSpokes - 1)));
        p.setPen(QPen(spoke, std::max(1.0, radius / 6.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        p.rotate(360.0 / kSpokes);
    }
}
