#include "core/game/module1.h"
#include "main_window/game_flow/hot_key_module.h"
#include "main_window/window1.h"
#include "platform/label.h"
#include "platform/push_button.h"
#include "platform/timer.h"
#include "support/event_wait.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#ifdef TARVELL_HAVE_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#endif

namespace {
bool isCtrlS(const QEvent *event)
{
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
           && static_cast<const QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_S);
}

// Another window in front, counting the Ctrl+S presses that reach it.
class FrontWindow : public QWidget
{
public:
    int ctrlS = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isCtrlS(event))
            ++ctrlS;
        QWidget::keyPressEvent(event);
    }
};

// Counts every Ctrl+S event that Qt hands to any object of the program, the
// question whether a control keeps the key before a shortcut acts included:
// a key that the grab takes makes none.
class KeyWatch : public QObject
{
public:
    // The filter installed last sees the events first.
    KeyWatch() { qApp->installEventFilter(this); }
    int ctrlS = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (isCtrlS(event))
            ++ctrlS;
        return false;
    }
};

// Ctrl+S typed on the X server's keyboard, as a user types it.
void typeCtrlS()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+s")});
    QVERIFY(xdotool.waitForFinished(EventWaitLimitMs));
    QCOMPARE(xdotool.exitCode(), 0);
}

void activate(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, EventWaitLimitMs));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window, EventWaitLimitMs));
}
} // namespace

// The real key grab on a real X server: Ctrl+S typed while another window is
// in front stops a running call back and, outside one, reaches that window;
// with the key held by another program the operator is told so at start-up
// and the program's own shortcut still stops a call back while it is in front.
class GlobalKeysTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;
    Window1 *m_w = nullptr;

    // A call back of the numbers 1 to 3, called on the board.
    void startCallBack()
    {
        for (int i = 0; i < 75; ++i)
            m_w->Digit(i)->setTextColor(i < 3 ? QColor(Qt::black) : QColor(100, 100, 100));
        m_env->keyboard.shift = true;
        m_w->CallBack()->setEnabled(true);
        m_w->CallBack()->push();
        QVERIFY(m_w->DelayTimer()->isRunning());
    }

    bool stopped() const
    {
        return !m_w->DelayTimer()->isRunning()
               && m_env->speech.texts().endsWith(QStringLiteral("Callback of numbers was stopped!"));
    }

private slots:
    void initTestCase()
    {
#ifndef TARVELL_HAVE_XCB
        QFAIL("built without xcb: scripts/install-deps.sh installs libxcb-keysyms1-dev");
#endif
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("needs a real X server (run under xvfb-run)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("needs xdotool (scripts/install-deps.sh installs it)");
    }

    void init()
    {
        m_env = new TestEnvironment;
        HotKeys::setInstance(nullptr); // the X server's keys, not the fake
        Module1::reset();
        Module1::setStartValues();
        m_w = Window1::instance();
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w, EventWaitLimitMs));
    }

    void cleanup()
    {
        delete Window1::existing();
        delete m_env;
    }

    void ctrlSFromAnotherWindow()
    {
        FrontWindow front;
        activate(&front);

        typeCtrlS();
        QTRY_COMPARE_WITH_TIMEOUT(front.ctrlS, 1, EventWaitLimitMs); // no call back: the key is the front window's

        startCallBack();
        KeyWatch watch; // after the call back's shortcut, so that it sees first
        typeCtrlS();
        QTRY_VERIFY_WITH_TIMEOUT(stopped(), EventWaitLimitMs);
        QCOMPARE(watch.ctrlS, 0); // taken by the grab, never a key event of the program
        QCOMPARE(front.ctrlS, 1);

        typeCtrlS(); // given back when the call back ended
        QTRY_COMPARE_WITH_TIMEOUT(front.ctrlS, 2, EventWaitLimitMs);
    }

#ifdef TARVELL_HAVE_XCB
    void aKeyHeldByAnotherProgram()
    {
        // Another program holds Ctrl+S while Caps Lock is on.
        xcb_connection_t *other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(other);
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, 's');
        QVERIFY(codes && codes[0] != XCB_NO_SYMBOL);
        const xcb_keycode_t s = codes[0];
        std::free(codes);
        xcb_key_symbols_free(symbols);
        const auto grabByOther = [&](uint16_t modifiers) {
            const auto cookie =
                xcb_grab_key_checked(other, 0, root, modifiers, s, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            xcb_generic_error_t *error = xcb_request_check(other, cookie);
            std::free(error);
            return error == nullptr;
        };
        QVERIFY(grabByOther(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_LOCK));

        HotKeyModule::SetUp();
        QCOMPARE(m_env->messages.shown, QStringList{"The Hotkey could not be registered!"});
        // Refused in one state, the program holds it in none.
        QVERIFY(grabByOther(XCB_MOD_MASK_CONTROL));
        xcb_ungrab_key(other, s, root, XCB_MOD_MASK_CONTROL);
        xcb_flush(other);

        activate(m_w);
        startCallBack();
        typeCtrlS();
        QTRY_VERIFY_WITH_TIMEOUT(stopped(), EventWaitLimitMs);
        xcb_disconnect(other);
    }
#endif
};

QTEST_MAIN(GlobalKeysTest)
#include "tst_global_keys.moc"
