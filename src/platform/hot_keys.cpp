#include "platform/hot_keys.h"

#include "core/system/seam.h"
#include "platform/handler.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>

#ifdef TARVELL_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#endif

Q_LOGGING_CATEGORY(lcHotKeys, "tarvell.hotkeys", QtInfoMsg)

namespace {
// A window system that lets no program take keys from the others.
class NoHotKeys : public HotKeys
{
public:
    using HotKeys::HotKeys;

    bool grab(int id, int, Qt::KeyboardModifiers) override
    {
        qCInfo(lcHotKeys).noquote() << QStringLiteral("key %1 not taken: no global keys on the platform \"%2\"")
                                           .arg(id)
                                           .arg(QGuiApplication::platformName());
        return false;
    }
    void release(int) override {}
};

#ifdef TARVELL_HAVE_XCB
constexpr xcb_keysym_t NumLockSym = 0xff7f;
// The modifiers a grab is told apart by; the lock keys are grabbed in every
// state, so they do not count.
constexpr uint16_t ChordMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// The X11 keysym of a letter key: the letter in lower case.
xcb_keysym_t letterSym(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) ? xcb_keysym_t('a' + (key - Qt::Key_A)) : 0;
}

uint16_t chordOf(Qt::KeyboardModifiers modifiers)
{
    uint16_t mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// Grabs on the root windows of an X11 display. Presses of a held key come
// to the root window (the program's own windows included) and are handed on
// through the event loop.
class X11HotKeys : public HotKeys, public QAbstractNativeEventFilter
{
public:
    X11HotKeys(xcb_connection_t *connection, QObject *parent)
        : HotKeys(parent)
        , m_connection(connection)
    {
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
            m_roots.append(it.data->root);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool grab(int id, int key, Qt::KeyboardModifiers modifiers) override
    {
        if (m_held.contains(id))
            return true;
        const xcb_keysym_t sym = letterSym(key);
        Held held{keycodesOf(sym), chordOf(modifiers), numLockMask()};
        if (held.keycodes.isEmpty()) {
            qCWarning(lcHotKeys).noquote() << QStringLiteral("key %1 not taken: the keyboard has no such key").arg(id);
            return false;
        }
        QList<xcb_void_cookie_t> cookies;
        forEachGrab(held, [&](xcb_window_t root, xcb_keycode_t code, uint16_t modifiers) {
            cookies.append(
                xcb_grab_key_checked(m_connection, 0, root, modifiers, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        });
        bool refused = false;
        for (xcb_void_cookie_t cookie : cookies) {
            if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
                refused = true;
                std::free(error);
            }
        }
        if (refused) {
            // Another program holds the key in one of its states: hold none of them.
            ungrab(held);
            qCInfo(lcHotKeys).noquote() << QStringLiteral("key %1 not taken: another program holds it").arg(id);
            return false;
        }
        m_held.insert(id, held);
        return true;
    }

    void release(int id) override
    {
        const auto it = m_held.constFind(id);
        if (it == m_held.constEnd())
            return;
        ungrab(*it);
        m_held.erase(it);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
        if (!m_roots.contains(key->event))
            return false;
        for (auto it = m_held.cbegin(); it != m_held.cend(); ++it) {
            if (!it->keycodes.contains(key->detail) || (key->state & ChordMask) != it->chord)
                continue;
            if (kind == XCB_KEY_PRESS) {
                // Handled from the event loop, like any other event, not
                // from inside the window system's event delivery.
                const int id = it.key();
                QMetaObject::invokeMethod(
                    this, [this, id] { deliver(id); }, Qt::QueuedConnection);
            }
            return true;
        }
        return false;
    }

private:
    struct Held
    {
        QList<xcb_keycode_t> keycodes;
        uint16_t chord = 0;
        uint16_t numLock = 0; // the Num Lock bit when the key was grabbed
    };

    // Every root window, keycode and state of the locks that a held key takes.
    template <class Fn>
    void forEachGrab(const Held &held, Fn fn) const
    {
        const uint16_t lockStates[] = {0, XCB_MOD_MASK_LOCK, held.numLock, uint16_t(XCB_MOD_MASK_LOCK | held.numLock)};
        for (xcb_window_t root : m_roots)
            for (xcb_keycode_t code : held.keycodes)
                for (uint16_t locks : lockStates)
                    fn(root, code, uint16_t(held.chord | locks));
    }

    QList<xcb_keycode_t> keycodesOf(xcb_keysym_t sym) const
    {
        QList<xcb_keycode_t> codes;
        if (!sym)
            return codes;
        // A fresh table each time: the keyboard's layout may have changed.
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
        if (!symbols)
            return codes;
        if (xcb_keycode_t *list = xcb_key_symbols_get_keycode(symbols, sym)) {
            for (xcb_keycode_t *code = list; *code != XCB_NO_SYMBOL; ++code)
                if (!codes.contains(*code))
                    codes.append(*code);
            std::free(list);
        }
        xcb_key_symbols_free(symbols);
        return codes;
    }

    // The modifier bit that Num Lock sets on this keyboard (most often Mod2).
    uint16_t numLockMask() const
    {
        const QList<xcb_keycode_t> numLockCodes = keycodesOf(NumLockSym);
        uint16_t mask = 0;
        auto cookie = xcb_get_modifier_mapping(m_connection);
        if (xcb_get_modifier_mapping_reply_t *reply = xcb_get_modifier_mapping_reply(m_connection, cookie, nullptr)) {
            const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply);
            const int perModifier = reply->keycodes_per_modifier;
            for (int modifier = 0; modifier < 8; ++modifier)
                for (int i = 0; i < perModifier; ++i)
                    if (const xcb_keycode_t code = codes[modifier * perModifier + i];
                        code != XCB_NO_SYMBOL && numLockCodes.contains(code))
                        mask |= uint16_t(1u << modifier);
            std::free(reply);
        }
        return mask ? mask : uint16_t(XCB_MOD_MASK_2);
    }

    void ungrab(const Held &held)
    {
        forEachGrab(held, [this](xcb_window_t root, xcb_keycode_t code, uint16_t modifiers) {
            xcb_ungrab_key(m_connection, code, root, modifiers);
        });
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    QList<xcb_window_t> m_roots;
    QHash<int, Held> m_held;
};
#endif

HotKeys *systemHotKeys()
{
#ifdef TARVELL_HAVE_XCB
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t *connection = x11->connection())
            return new X11HotKeys(connection, qGuiApp);
#endif
    return new NoHotKeys(qGuiApp);
}
} // namespace

void HotKeys::deliver(int id)
{
    Handler::run(Pressed, id);
}

HotKeys &HotKeys::instance()
{
    // Made for the running application, and gone with it.
    static QPointer<HotKeys> system;
    if (!system)
        system = systemHotKeys();
    return Seam<HotKeys>::get(*system);
}

void HotKeys::setInstance(HotKeys *keys)
{
    Seam<HotKeys>::install(keys);
}
