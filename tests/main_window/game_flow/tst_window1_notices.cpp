#include "core/system/clock.h"
#include "main_window/game_flow/hot_key_module.h"
#include "platform/focus_sink.h"
#include "platform/message_boxes.h"
#include "platform/notice.h"
#include "platform/system_speech.h"
#include "platform/timer.h"
#include "resize/didevizuvav.h"
#include "support/caller_fixture.h"
#include "support/event_wait.h"
#include "support/manual_clock.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {
// What a screen reader is told through notifications: the text of each
// notification of the program as it shows (a Notice is read as it shows), in
// order.
class Notifications : public QObject
{
public:
    QStringList told;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !qobject_cast<Notice *>(watched))
            return false;
        QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(watched);
        if (notification->role() == QAccessible::Notification)
            told << notification->text(QAccessible::Name);
        return false;
    }
};

// Long enough for the read-outs to be told once they are still: waited on
// for what must not come.
constexpr int StillWaitMs = FocusSink::StillMs * 3;

// The rectangle of a widget on the screen.
QRect onScreen(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}
} // namespace

// What the main window tells the operator beside the board: the notice of
// the voice gone off, laid where it hides none of the window's controls, and
// what a screen reader is told of a Zippy run and of a choice made in a drop-down.
class Window1NoticesTest : public QObject
{
    Q_OBJECT

    ManualClock m_clock;
    Notifications m_notifications;
    QStringList &told = m_notifications.told;

    static void showActive(Window1 *w)
    {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w, EventWaitLimitMs));
    }

    // The box of the one-line notice showing text.
    static QWidget *noticeBox(const QString &text)
    {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *label = qobject_cast<QLabel *>(widget); label && label->text() == text && label->isVisible())
                return label->parentWidget();
        return nullptr;
    }

    // The controls the window shows now that the box covers, by name.
    static QStringList coveredBy(Window1 *w, const QRect &box)
    {
        QStringList covered;
        for (auto *control : w->content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->isVisible() && onScreen(control).intersects(box))
                covered << control->objectName();
        return covered;
    }

private slots:
    void initTestCase()
    {
        qApp->installEventFilter(&m_notifications);
        Clock::setInstance(&m_clock);
    }

    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        qApp->removeEventFilter(&m_notifications);
    }

    void init()
    {
        // Far from the last pass of the resize engine: every resize rescales.
        m_clock.advanceTicks(1000);
        told.clear();
    }

    // The notice of the voice gone off lies at the lower right, below the
    // board, and hides none of the controls that the window shows in the
    // ready state or during a game, at every size of the window; it takes
    // neither the focus nor the default button.
    void voiceNoticeHidesNoControl_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(760, 540), QSize(1024, 768), QSize(1440, 900), QSize(1920, 1080),
                                 QSize(2560, 1440), QSize(3840, 2160)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }

    void voiceNoticeHidesNoControl()
    {
        QFETCH(QSize, size);
        Caller c;
        Window1 *w = c.w;
        showActive(w);
        QWidget *focus = QApplication::focusWidget();
        const QString text = SystemSpeech::offNotice();
        MessageBoxes::setInstance(nullptr);
        MessageBoxes::instance().inform(text);
        MessageBoxes::setInstance(&c.env.messages);
        QWidget *box = noticeBox(text);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(w->defaultButton(), w->StartGame());

        const auto verifyClear = [&](const char *state) {
            const QRect area = onScreen(w->content());
            const QRect shown = onScreen(box);
            QVERIFY2(area.contains(shown), state);
            QVERIFY2(shown.center().x() > area.center().x() && shown.top() > onScreen(w->Digit(74)).bottom(), state);
            QCOMPARE(coveredBy(w, shown), QStringList());
            // The whole text shows, wrapped as the box's width wants.
            const auto *label = box->findChild<QLabel *>();
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), state);
        };
        // The window opens at its design size; the notice follows its
        // controls as the window grows.
        m_clock.advanceTicks(20);
        w->resize(size);
        if (Timer *heldBack = w->DideviZuvav1()->trailingTimer(); heldBack->isRunning())
            heldBack->fire();
        QTRY_VERIFY_WITH_TIMEOUT(coveredBy(w, onScreen(box)).isEmpty(), EventWaitLimitMs);
        verifyClear("ready");

        c.startGame();
        QVERIFY(w->PauseContinue()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(coveredBy(w, onScreen(box)).isEmpty(), EventWaitLimitMs);
        verifyClear("during a game");
        QCOMPARE(w->defaultButton(), w->PauseContinue());
    }

    // A Zippy run is told once, as it ends, with its last call and its count:
    // finished or stopped by its hot key. The board made ready again after it
    // is not told over it.
    void zippyRunIsToldOnceAtItsEnd_data()
    {
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("stopped after the third call") << 3 << true;
        QTest::newRow("the whole deck") << 75 << false;
    }

    void zippyRunIsToldOnceAtItsEnd()
    {
        QFETCH(int, calls);
        QFETCH(bool, stopped);
        Caller c;
        Window1 *w = c.w;
        showActive(w);
        w->Zippy()->push();
        told.clear(); // what the window's opening left to tell is told by now, or never
        QString last;
        for (int call = 1; call <= calls; ++call) {
            w->Timer5()->fire();
            last = CallTexts::of(Module1::MyNumber - 1).display;
            // One call a second: the read-outs are still between two calls.
            if (call <= 3)
                QTest::qWait(StillWaitMs);
        }
        if (stopped) {
            c.env.hotKeys.press(HotKeyModule::StopZippy.id);
            w->Timer5()->fire();
        }
        QVERIFY(!Module1::ZippyGame);
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), EventWaitLimitMs);
        QTest::qWait(StillWaitMs);
        QCOMPARE(told, QStringList{QStringLiteral("Last call %1, Numbers Called %2").arg(last).arg(calls)});
    }

    // A pattern or a prize chosen with the keys sends the focus to the focus
    // sink, and the choice is told as it goes there: the patterns now chosen,
    // or the amount.
    void choiceByKeyIsTold()
    {
        Caller c;
        Window1 *w = c.w;
        c.usePatterns({{"Letter X", "-10001-01010-00100-01010-10001"}});
        w->ReceiveGamePays({QStringLiteral("$25"), QStringLiteral("$50")});
        showActive(w);

        // Each key a choice, told once the focus has left the box.
        const auto choose = [&](ComboBox *box, const QString &choice) {
            box->setFocus();
            const qsizetype before = told.size();
            QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), w->Dummy());
            QTRY_VERIFY_WITH_TIMEOUT(told.mid(before).contains(choice), EventWaitLimitMs);
        };
        choose(w->ComboBox1(), "Winning Patterns, first Full Card");
        choose(w->ComboBox1(), "Winning Patterns, first Regular Bingo");
        choose(w->ComboBox2(), "Winning Patterns, first Regular Bingo, Winning Patterns, second Full Card");
        // The pattern of the first box chosen in the second: the second is empty again.
        choose(w->ComboBox2(), "Winning Patterns, first Regular Bingo");
        choose(w->GameValue(), "Game Pays $25");
        QCOMPARE(c.questions(), QStringList()); // a pattern is chosen: nothing asked
    }
};

int main(int argc, char **argv)
{
    App app(argc, argv);
    Window1NoticesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window1_notices.moc"
