/*
 * Watches the X server from outside for a given process's first whole frame. The constructor
 * connects, picks the root of the chosen screen, subscribes to map and configure notifications of
 * the root's children and to DAMAGE reports of every rectangle drawn on the root, and looks up the
 * _NET_WM_PID atom. waitForFirstFrame then reads events. The first mapped window belonging to the
 * pid fixes the region to watch, configure events move that region, and damage rectangles build up
 * inside it until they cover it. forget() must run just before each program starts, so that events
 * left over from the previous run are dropped.
 */
#include "frame_watch.h"

#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {
// xcb hands out replies and events allocated with malloc, so they are released with free.
struct Free
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

// Where a window lies on the screen, in root coordinates; empty when that
// cannot be read.
QRect placeOf(xcb_connection_t *c, xcb_window_t root, xcb_window_t window)
{
    // The geometry's position is relative to the parent (a window manager's frame, if any), so the
    // window's origin is translated into root coordinates separately.
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!geometry || !at)
        return {};
    return {at->dst_x, at->dst_y, geometry->width, geometry->height};
}
} // namespace

FrameWatch::FrameWatch()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        m_error = QStringLiteral("cannot connect to the X server (run under xvfb-run)");
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // Steps to the screen number taken from $DISPLAY, stopping early if the server has fewer
    // screens.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        m_error = QStringLiteral("the X server has no DAMAGE extension");
        return;
    }
    // DAMAGE events arrive numbered from the extension's first event code.
    m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The client announces the version it speaks before any other request.
    std::free(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    // Windows mapped and moved on the root, and everything drawn on the screen.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Substructure notification on the root reports the map, move and resize of each top-level
    // window.
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    m_damage = xcb_generate_id(m_connection);
    // Raw rectangles give one event per drawn rectangle, with no merging by the server.
    xcb_damage_create(m_connection, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    static const char name[] = "_NET_WM_PID";
    const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    if (!atom) {
        m_error = QStringLiteral("the X server does not answer");
        return;
    }
    m_pidAtom = atom->atom;
}

FrameWatch::~FrameWatch()
{
    xcb_disconnect(m_connection);
}

qint64 FrameWatch::nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void FrameWatch::forget()
{
    // The reply to this round trip arrives after every event the server sent before it, so the
    // loop below drains all of them.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
}

qint64 FrameWatch::pidOf(uint32_t window)
{
    const Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // Anything but a single 32-bit value yields -1, which matches no process id.
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 4)
        return -1;
    return *static_cast<const uint32_t *>(xcb_get_property_value(property.get()));
}

uint32_t FrameWatch::windowOf(uint32_t window, qint64 pid, int depth)
{
    if (pidOf(window) == pid)
        return window;
    if (depth == 0)
        return XCB_NONE;
    // A window manager's frame holds the program's window.
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    if (!tree)
        return XCB_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (const uint32_t found = windowOf(children[i], pid, depth - 1); found != XCB_NONE)
            return found;
    return XCB_NONE;
}

qint64 FrameWatch::waitForFirstFrame(qint64 pid, qint64 deadlineNs)
{
    if (!m_error.isEmpty())
        return -1;
    // The screen's size bounds the watched region, so only the visible part of a window must be
    // drawn.
    const Reply<xcb_get_geometry_reply_t> rootGeometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
    if (!rootGeometry)
        return -1;
    const QRect screen(0, 0, rootGeometry->width, rootGeometry->height);

    xcb_window_t window = XCB_NONE;
    QRect place;   // the window's part of the screen
    QRegion drawn; // what has been drawn in it since it was mapped
    while (!xcb_connection_has_error(m_connection)) {
        while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
            const Reply<xcb_generic_event_t> event(raw);
            // The top bit marks events sent by SendEvent; masking it lets those count too.
            const uint8_t type = event->response_type & 0x7f;
            // Only the first matching window is taken; later maps are ignored.
            if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(raw);
                // Override-redirect windows such as menus are skipped, and two levels are searched
                // to reach a program window inside a frame.
                if (!map->override_redirect && (window = windowOf(map->window, pid, 2)) != XCB_NONE) {
                    place = placeOf(m_connection, m_root, window) & screen;
                }
            } else if (type == XCB_CONFIGURE_NOTIFY && window != XCB_NONE) {
                const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(raw);
                if (configure->window == window) {
                    place = QRect(configure->x, configure->y, configure->width, configure->height) & screen;
                    // Drawing that now lies outside the window's new place stops counting toward
                    // coverage.
                    drawn &= place;
                }
            } else if (type == m_damageNotify && window != XCB_NONE && !place.isEmpty()) {
                const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(raw);
                // For a 760x540 window at (0,0), the frame is seen once the union of damage covers
                // the whole rectangle, however many events that takes.
                drawn += QRect(damage->area.x, damage->area.y, damage->area.width, damage->area.height) & place;
                if (QRegion(place).subtracted(drawn).isEmpty())
                    return nowNs();
            }
        }
        const qint64 left = deadlineNs - nowNs();
        if (left <= 0)
            return -1;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        // The wait is capped at 1 s. The extra millisecond stops a sub-millisecond remainder from
        // becoming a zero timeout and a busy loop.
        poll(&fd, 1, int(std::min<qint64>(left / 1000000 + 1, 1000)));
    }
    return -1;
}
