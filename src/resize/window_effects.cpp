#include "resize/didevizuvav.h"

#include "core/rescale/rescale_math.h"
#include "platform/timer.h"
#include "platform/window.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

Q_LOGGING_CATEGORY(lcResize, "tarvell.resize", QtInfoMsg)

using namespace RescaleMath;

void DideviZuvav::CenterWindow()
{
    settleContentArea();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole screen, not its available area; the content area, not the frame.
    const QPoint origin = centredOrigin(screen->geometry(), QSize(m_window->contentWidth(), m_window->contentHeight()));
    m_window->setLeft(origin.x());
    m_window->setTop(origin.y());
}

void DideviZuvav::setWindowWidth(int width)
{
    m_window->setContentSize(width, m_window->contentHeight());
}

void DideviZuvav::CurtainOpen(int steps)
{
    m_closing = false;
    m_inactive = true;
    setWindowWidth(100);
    qCDebug(lcResize).noquote() << QStringLiteral("CurtainOpen %1 %2").arg(m_designWidth).arg(m_window->contentWidth());
    m_stepIt = curtainOpenStep(m_designWidth, m_window->contentWidth(), steps);
    m_changeWindowSizeTimer->setMode(Timer::Multiple);
}

// One tick of the opening animation.
void DideviZuvav::curtainTick()
{
    if (!m_widthsStarted) {
        // The first animation starts from the width the window has on its
        // first tick; every later one starts from that same width.
        m_widthsStarted = true;
        m_theWidth = m_window->contentWidth();
        m_oldAnimatedWidth = m_theWidth;
    }
    if (m_theWidth < m_designWidth) {
        qCDebug(lcResize).noquote() << QString::number(m_theWidth);
        m_theWidth += m_stepIt;
        setWindowWidth(m_theWidth);
        return;
    }
    // The end: passes run again, and a width nudge brings one.
    m_inactive = false;
    setWindowWidth(m_window->contentWidth() + 1);
    setWindowWidth(m_window->contentWidth() - 1);
    m_changeWindowSizeTimer->setMode(Timer::Off);
    m_theWidth = m_oldAnimatedWidth;
}

void DideviZuvav::CurtainOff(int steps)
{
    // A closing animation ends an opening one.
    m_changeWindowSizeTimer->setMode(Timer::Off);
    m_inactive = false;
    const int width = m_window->contentWidth();
    m_offDecrement = curtainOffDecrement(width, steps);
    if (m_offDecrement <= 0 || width < 1) {
        m_window->close();
        return;
    }
    // The widths width, width - d, ... while at least 1: one step each.
    m_offCount = (width - 1) / m_offDecrement + 1;
    m_closing = true;
    m_changeWindowSizeTimer->setMode(Timer::Multiple);
}

// One step of the closing animation; the window closes after the last.
void DideviZuvav::curtainOffTick()
{
    if (m_offCount > 0) {
        setWindowWidth(m_window->contentWidth() - m_offDecrement);
        --m_offCount;
    }
    if (m_offCount > 0)
        return;
    m_changeWindowSizeTimer->setMode(Timer::Off);
    m_closing = false;
    m_window->close();
}
