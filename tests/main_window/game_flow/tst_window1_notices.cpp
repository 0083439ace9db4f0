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
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <climits>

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

    // The controls the window shows now that the box covers, by name: those
    // of the content area and the items of the menu bar.
    static QStringList coveredBy(Window1 *w, const QRect &box)
    {
        QStringList covered;
        for (auto *control : w->content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->isVisible() && onScreen(control).intersects(box))
                covered << control->objectName();
        QMenuBar *bar = menuBar(w);
        for (QAction *item : bar->actions()) {
            const QRect r(bar->mapToGlobal(bar->actionGeometry(item).topLeft()), bar->actionGeometry(item).size());
            if (item->isVisible() && r.intersects(box))
                covered << item->text();
        }
        for (auto *more : bar->findChildren<QToolButton *>())
            if (more->isVisible() && onScreen(more).intersects(box))
                covered << QStringLiteral("the menu bar's extension");
        return covered;
    }

    static QMenuBar *menuBar(Window1 *w) { return qobject_cast<QMenuBar *>(w->menuWidget()); }

    // The type of the smallest caption the window shows, in pixels.
    static int smallestCaptionPixels(Window1 *w)
    {
        int least = INT_MAX;
        for (auto *caption : w->content()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (caption->isVisible() && !caption->text().isEmpty())
                least = std::min(least, QFontInfo(caption->font()).pixelSize());
        return least;
    }

    // What is wrong with the notice's place: empty when it covers no control
    // shown, lies inside the window, wholly on the content area or the menu
    // bar, shows its whole text and has at least the smallest caption's type.
    static QStringList misplaced(Window1 *w, QWidget *box)
    {
        QStringList faults;
        const QRect shown = onScreen(box);
        for (const QString &control : coveredBy(w, shown))
            faults << QStringLiteral("covers ") + control;
        if (!onScreen(w).contains(shown))
            faults << QStringLiteral("outside the window");
        if (!onScreen(w->content()).contains(shown) && !onScreen(menuBar(w)).contains(shown))
            faults << QStringLiteral("neither on the content area nor on the menu bar");
        const auto *label = box->findChild<QLabel *>();
        if (label->height() < label->heightForWidth(label->width()))
            faults << QStringLiteral("text cut");
        const int type = QFontInfo(label->font()).pixelSize();
        if (type < smallestCaptionPixels(w))
            faults << QStringLiteral("type %1 px under the captions' %2 px").arg(type).arg(smallestCaptionPixels(w));
        return faults;
    }

    // The place of the notice once the window's controls are still: a
    // rescale held back for the clock runs.
    QStringList settledPlace(Window1 *w, QWidget *box)
    {
        if (Timer *heldBack = w->DideviZuvav1()->trailingTimer(); heldBack->isRunning()) {
            m_clock.advanceTicks(20);
            heldBack->fire();
        }
        return misplaced(w, box);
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

    // The notice of the voice gone off covers none of the controls that the
    // window shows in the ready state or during a game, in either mode, at
    // every size of the window, in type no smaller than the captions'; it
    // takes neither the focus nor the default button, and is told once.
    // Taken away, it leaves the window as it was.
    void voiceNoticeHidesNoControl_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("clickMode");
        for (const bool clickMode : {false, true})
            for (const QSize size : {QSize(760, 540), QSize(1024, 768), QSize(1440, 900), QSize(1920, 1080),
                                     QSize(2560, 1440), QSize(3840, 2160)})
                QTest::addRow("%dx%d, Click Mode %s", size.width(), size.height(), clickMode ? "on" : "off")
                    << size << clickMode;
    }

    void voiceNoticeHidesNoControl()
    {
        QFETCH(QSize, size);
        QFETCH(bool, clickMode);
        Caller c;
        Window1 *w = c.w;
        showActive(w);
        if (clickMode) {
            w->ClickMode()->setValue(true);
            QVERIFY(w->ClickBanner()->isVisible());
        }
        // The window opens at its design size; the notice follows its
        // controls as the window grows.
        m_clock.advanceTicks(20);
        w->resize(size);
        const QSize content = w->content()->size();
        const int barHeight = menuBar(w)->height();
        QWidget *focus = QApplication::focusWidget();
        PushButton *defaultButton = w->defaultButton();
        const QString text = SystemSpeech::offNotice();
        MessageBoxes::setInstance(nullptr);
        MessageBoxes::instance().inform(text);
        MessageBoxes::setInstance(&c.env.messages);
        QWidget *box = noticeBox(text);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(w->defaultButton(), defaultButton);

        QStringList faults;
        QTRY_VERIFY2_WITH_TIMEOUT((faults = settledPlace(w, box)).isEmpty(), qPrintable(faults.join(u", ")),
                                  EventWaitLimitMs);

        if (clickMode) {
            c.answer({false, false});
            c.click(52);
            QCOMPARE(w->NoBalls()->text(), QStringLiteral("1"));
        } else {
            c.startGame();
            QVERIFY(w->PauseContinue()->isVisible());
            QCOMPARE(w->defaultButton(), w->PauseContinue());
        }
        QTRY_VERIFY2_WITH_TIMEOUT((faults = settledPlace(w, box)).isEmpty(), qPrintable(faults.join(u", ")),
                                  EventWaitLimitMs);
        // The place holds: the room the box takes from the content area, and
        // the controls moving to the area's new size, do not send it on.
        const QRect place = onScreen(box);
        for (int round = 0; round < 3; ++round) {
            QTest::qWait(1);
            QCOMPARE(settledPlace(w, box), QStringList());
        }
        QCOMPARE(onScreen(box), place);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(told.count(text), 1);

        // Taken away: the menu bar and the content area as before it.
        QPointer<QWidget> closing(box);
        MessageBoxes::setInstance(nullptr);
        MessageBoxes::instance().withdraw(text);
        MessageBoxes::setInstance(&c.env.messages);
        QVERIFY(!closing || !closing->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(menuBar(w)->height(), barHeight, EventWaitLimitMs);
        QCOMPARE(w->content()->size(), content);
    }

    // Two notices at once: closing one leaves the other its room, and the
    // menu bar gets its own height back once both are gone.
    void twoNoticesShareTheMenuBar()
    {
        Caller c;
        Window1 *w = c.w;
        showActive(w);
        const int barHeight = menuBar(w)->height();
        const QString other = QStringLiteral("Another notice that does not wait.");
        MessageBoxes::setInstance(nullptr);
        MessageBoxes::instance().inform(SystemSpeech::offNotice());
        MessageBoxes::instance().inform(other);
        MessageBoxes::setInstance(&c.env.messages);
        QWidget *first = noticeBox(SystemSpeech::offNotice());
        QWidget *second = noticeBox(other);
        QVERIFY(first && second);
        QStringList faults;
        QTRY_VERIFY2_WITH_TIMEOUT((faults = settledPlace(w, first) + settledPlace(w, second)).isEmpty(),
                                  qPrintable(faults.join(u", ")), EventWaitLimitMs);

        QTest::mouseClick(first->findChild<QPushButton *>(), Qt::LeftButton);
        QVERIFY(!first->isVisible());
        QTRY_VERIFY2_WITH_TIMEOUT((faults = settledPlace(w, second)).isEmpty(), qPrintable(faults.join(u", ")),
                                  EventWaitLimitMs);
        MessageBoxes::setInstance(nullptr);
        MessageBoxes::instance().withdraw(other);
        MessageBoxes::setInstance(&c.env.messages);
        QTRY_COMPARE_WITH_TIMEOUT(menuBar(w)->height(), barHeight, EventWaitLimitMs);
    }

    // The window grows to the screen a moment after it opens, maybe with the
    // notice already on the menu bar: it fills the screen then, and still
    // once the notice is taken away and the bar is its own height again.
    void windowGrownWithTheNoticeFillsTheScreen()
    {
        Caller c;
        Window1 *w = c.w;
        showActive(w);
        const QString text = SystemSpeech::offNotice();
        MessageBoxes::setInstance(nullptr);
        MessageBoxes::instance().inform(text);
        MessageBoxes::setInstance(&c.env.messages);
        QTRY_VERIFY_WITH_TIMEOUT(menuBar(w)->height() > menuBar(w)->sizeHint().height(), EventWaitLimitMs);
        w->BloomTimer()->fire();
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QTRY_COMPARE_WITH_TIMEOUT(w->frameGeometry().size(), screen, EventWaitLimitMs);
        MessageBoxes::setInstance(nullptr);
        MessageBoxes::instance().withdraw(text);
        MessageBoxes::setInstance(&c.env.messages);
        QTRY_COMPARE_WITH_TIMEOUT(menuBar(w)->height(), menuBar(w)->sizeHint().height(), EventWaitLimitMs);
        QCOMPARE(w->frameGeometry().size(), screen);
        QCOMPARE(w->content()->height() + menuBar(w)->height(), w->height());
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
