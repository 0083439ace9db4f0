#include "about_update/about_box.h"
#include "app/app.h"
#include "maintenance/game_pays_maintenance.h"
#include "maintenance/list_receiver.h"
#include "maintenance/maintenance.h"
#include "platform/focus_sink.h"
#include "platform/notice.h"
#include "support/caller_fixture.h"
#include "support/event_wait.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
// What a screen reader hears of the program, in order: the text of each
// notification as it shows (a Notice is read as it shows) and, as the focus
// sink takes the focus in an active window, what the sink reads once the
// handler that sent the focus there is done.
class Heard : public QObject
{
public:
    QStringList told;
    QStringList heard;
    QWidget *sink = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<Notice *>(watched)) {
            QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(watched);
            if (notification->role() == QAccessible::Notification) {
                told << notification->text(QAccessible::Name);
                heard << told.last();
            }
        } else if (event->type() == QEvent::FocusIn && watched == sink && sink->window()->isActiveWindow()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (sink)
                        heard << QAccessible::queryAccessibleInterface(sink)->text(QAccessible::Name);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

    void clear()
    {
        told.clear();
        heard.clear();
    }
};

// Long enough for the read-outs to be told once they are still: waited on
// for what must not come.
constexpr int StillWaitMs = FocusSink::StillMs * 3;

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
    previousHandler(type, context, message);
}

// The interface of every widget of window and of each widget that stands
// above it, asked for its place in its parent: what a screen reader asks of
// the object of each event it is sent (a part shown, enabled, its model
// changed) and of the object's ancestors.
void askEveryPart(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->parentWidget() == window || w == window)
            widgets << w << w->findChildren<QWidget *>(); // a drop-down's list lives in a window of its own
    for (QWidget *widget : std::as_const(widgets)) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        for (int up = 0; iface && up < 30; ++up) {
            QAccessibleInterface *parent = iface->parent();
            if (parent)
                parent->indexOfChild(iface);
            iface = parent;
        }
    }
}

QString text(QAccessibleInterface *iface, QAccessible::Text t = QAccessible::Name)
{
    return iface ? iface->text(t) : QString();
}

// The names of every interface below iface.
QStringList namesBelow(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i)) {
            names << child->text(QAccessible::Name);
            names << namesBelow(child);
        }
    }
    return names;
}

// All the text of an interface's text.
QString allText(QAccessibleInterface *iface)
{
    QAccessibleTextInterface *text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// What a screen reader (Orca) reads as a drop-down's value as the box takes
// the focus: the text of its editable text field, else the box's own text
// (Qt 6.4 has no way to offer the list's selected item).
QString valueRead(QAccessibleInterface *box)
{
    for (int i = 0; i < box->childCount(); ++i) {
        QAccessibleInterface *part = box->child(i);
        if (part && part->role() == QAccessible::EditableText && part->state().editable)
            return allText(part);
    }
    return allText(box);
}

const QString TenCentsShown = QStringLiteral("10") + QChar(0xFFE0);
const QString TenCentsSpoken = QStringLiteral("10") + QChar(0x00A2);
} // namespace

// What a screen reader is told and reads of the program, beyond the main
// window's read-outs: the Bonanza set-up's size, amounts in cents, the
// windows' names and the About box, the start of a run and a cleared game,
// and the item views' parts.
class ScreenReaderTest : public QObject
{
    Q_OBJECT

    Heard m_heard;

    static void showActive(QWidget *w)
    {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w, EventWaitLimitMs));
    }

private slots:
    void initTestCase()
    {
        qApp->installEventFilter(&m_heard);
        previousHandler = qInstallMessageHandler(keepWarnings);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        qApp->removeEventFilter(&m_heard);
    }

    void init() { m_heard.clear(); }

    void cleanup()
    {
        m_heard.sink = nullptr;
        for (Window *window : Window::openWindows())
            if (window != Window1::existing())
                window->close();
    }

    // Chosen with the keys, the size of the Bonanza set-up is told once, as
    // the pattern and the prize are; the box reads as a drop-down to choose
    // in, not an editable one, with no text field among its parts.
    void bonanzaSizeChosenByKeyIsTold()
    {
        Caller c;
        Window1 *w = c.w;
        w->Bonanza()->setValue(true);
        QVERIFY(w->SetupBalls()->isEnabled());
        showActive(w);
        QTest::qWait(StillWaitMs); // what the opening left to tell is told by now
        m_heard.clear();

        ComboBox *box = w->SetupBalls();
        const QString before = box->text();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w->Dummy());
        const QString chosen = QStringLiteral("Bonanza Setup Numbers ") + box->text();
        QVERIFY(box->text() != before);
        QTRY_VERIFY_WITH_TIMEOUT(m_heard.told.contains(chosen), EventWaitLimitMs);
        QTest::qWait(StillWaitMs);
        QCOMPARE(m_heard.told, QStringList{chosen});

        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(reading->role(), QAccessible::ComboBox);
        QVERIFY(!reading->state().editable);
        QCOMPARE(reading->childCount(), 1);
        QCOMPARE(reading->child(0)->role(), QAccessible::List);
        QCOMPARE(reading->text(QAccessible::Value), box->text());
        // A box the operator types in keeps its text field.
        QAccessibleInterface *typed = QAccessible::queryAccessibleInterface(w->ComboBox1());
        QVERIFY(typed->state().editable);
        QCOMPARE(typed->childCount(), 2);
        QCOMPARE(typed->child(1)->role(), QAccessible::EditableText);
    }

    // Each drop-down offers its value where a screen reader reads it as the
    // box takes the focus: a box the operator types in through its text
    // field, the Bonanza size, only chosen, as a text of its own, which
    // follows the choice made with the keys.
    void everyDropDownTellsItsValue()
    {
        Caller c;
        Window1 *w = c.w;
        w->ReceivePatterns({});
        Caller::choose(w->ComboBox1(), QStringLiteral("Regular Bingo"));
        w->ReceiveGamePays({QStringLiteral("$10"), QStringLiteral("$25")});
        w->GameValue()->setListIndex(2);
        const auto read = [](ComboBox *box) { return valueRead(QAccessible::queryAccessibleInterface(box)); };
        QCOMPARE(read(w->ComboBox1()), QStringLiteral("Regular Bingo"));
        QCOMPARE(read(w->ComboBox2()), QStringLiteral("(None)"));
        QCOMPARE(read(w->GameValue()).trimmed(), QStringLiteral("$25"));

        w->Bonanza()->setValue(true);
        showActive(w);
        ComboBox *size = w->SetupBalls();
        QCOMPARE(read(size), QStringLiteral("40"));
        for (const QString &chosen : {QStringLiteral("39"), QStringLiteral("38")}) {
            size->setFocus();
            QTest::keyClick(size, Qt::Key_Up);
            QCOMPARE(size->text(), chosen);
            QCOMPARE(read(size), chosen);
        }
    }

    // Passing through a drop-down with the keys selects none of its text:
    // nothing is unselected as the focus leaves it, which a screen reader
    // would say ("Text unselected.") whichever control has the focus by the
    // time it hears of it. Qt's text field tells assistive technology of each
    // change of its selection as it signals it.
    void passingThroughADropDownSelectsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bonanza");
        QTest::newRow("first pattern") << QStringLiteral("ComboBox1") << false;
        QTest::newRow("game pays") << QStringLiteral("GameValue") << false;
        QTest::newRow("second pattern") << QStringLiteral("ComboBox2") << false;
        QTest::newRow("Bonanza size") << QStringLiteral("SetupBalls") << true;
    }

    void passingThroughADropDownSelectsNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, bonanza);
        Caller c;
        Window1 *w = c.w;
        w->Bonanza()->setValue(bonanza);
        showActive(w);
        auto *box = w->findChild<ComboBox *>(name);
        QVERIFY(box && box->isEnabled());
        box->setFocus();

        QList<QObject *> happened; // the widget given the focus, or the field whose selection changed
        QLineEdit *field = box->lineEdit();
        const QMetaObject::Connection selecting =
            connect(field, &QLineEdit::selectionChanged, this, [&] { happened << field; });
        const QMetaObject::Connection focusing =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget *, QWidget *now) { happened << now; });
        QTest::keyClick(box, Qt::Key_Backtab);
        QWidget *before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget *after = QApplication::focusWidget();
        disconnect(selecting);
        disconnect(focusing);
        QVERIFY(after != box);
        QCOMPARE(happened, (QList<QObject *>{before, box, after}));
    }

    // An amount in cents is told and read with the cent sign a speech engine
    // reads; the window shows, and the box holds, the sign as written.
    void centsAreToldAsCents()
    {
        Caller c;
        Window1 *w = c.w;
        w->ReceivePatterns({});
        Caller::choose(w->ComboBox1(), QStringLiteral("Regular Bingo"));
        w->ReceiveGamePays({TenCentsShown, QStringLiteral("$10")});
        showActive(w);
        QTest::qWait(StillWaitMs);
        m_heard.clear();

        ComboBox *box = w->GameValue();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QTRY_VERIFY_WITH_TIMEOUT(!m_heard.told.isEmpty(), EventWaitLimitMs);
        QCOMPARE(m_heard.told, QStringList{QStringLiteral("Game Pays ") + TenCentsSpoken});

        QCOMPARE(box->text().trimmed(), TenCentsShown);
        QCOMPARE(w->StaticText14()->text(), TenCentsShown);
        QCOMPARE(text(QAccessible::queryAccessibleInterface(w->StaticText14())), TenCentsSpoken);
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(reading->text(QAccessible::Value).trimmed(), TenCentsSpoken);
        QAccessibleInterface *item = reading->child(0)->child(1);
        QCOMPARE(text(item).trimmed(), TenCentsSpoken);
        QCOMPARE(text(reading->child(0)->child(2)).trimmed(), QStringLiteral("$10"));
    }

    // The game-pays window reads its amounts the same way; its file keeps the
    // sign as written.
    void centsInTheGamePaysList()
    {
        TestEnvironment env;
        Module1::reset();
        ListReceiver::set([]() -> ListReceiver * { return Window1::instance(); });
        GamePaysMaintenance *g = GamePaysMaintenance::instance();
        showActive(g);
        ListBox *list = g->findChild<ListBox *>(QStringLiteral("Wordwell"));
        int row = -1;
        for (int r = 0; r < list->listCount() && row < 0; ++r)
            if (list->cell(r, 1) == TenCentsShown)
                row = r;
        QVERIFY(row >= 0);
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(list);
        QAccessibleTableInterface *table = reading->tableInterface();
        QVERIFY(table);
        // The tree counts its hidden header as a row of its own.
        bool found = false;
        for (int i = 0; i < reading->childCount() && !found; ++i)
            found = text(reading->child(i)) == TenCentsSpoken;
        QVERIFY(found);
        g->close();
        ListReceiver::set(nullptr);
        delete Window1::existing();
        QFile file(env.preferencesPath(QStringLiteral("TVLGamePays.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(file.readAll());
        QVERIFY(saved.contains(TenCentsShown));
        QVERIFY(!saved.contains(QChar(0x00A2)));
    }

    // Each window reads by a name; the About box tells what it shows once,
    // as it comes to the front, and its texts are among its parts.
    void windowsReadByTheirNames()
    {
        TestEnvironment env;
        Module1::reset();
        ListReceiver::set([]() -> ListReceiver * { return Window1::instance(); });
        QCOMPARE(text(QAccessible::queryAccessibleInterface(Maintenance::instance())),
                 QStringLiteral("Pattern Maintenance"));
        GamePaysMaintenance *g = GamePaysMaintenance::instance();
        QCOMPARE(text(QAccessible::queryAccessibleInterface(g)), QStringLiteral("Game Pays Maintenance"));
        QCOMPARE(g->windowTitle(), QString()); // the title bar stays as it was
        ListReceiver::set(nullptr);

        App::instance()->_TarvellHelpAbout_Action();
        AboutBox *box = AboutBox::existing();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box, EventWaitLimitMs));
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(text(window), QStringLiteral("About..."));
        const QString version = App::LongVersion();
        const QString told = QStringLiteral("Tarvell, Version: %1, Developed by, ").arg(version);
        QTRY_VERIFY_WITH_TIMEOUT(!m_heard.told.isEmpty(), EventWaitLimitMs);
        QCOMPARE(m_heard.told.size(), 1);
        QVERIFY2(m_heard.told.first().startsWith(told), qPrintable(m_heard.told.first()));
        QVERIFY(m_heard.told.first().contains(QStringLiteral(", Sr. Beta Tester, ")));
        const QStringList names = namesBelow(window);
        for (const QString &shown : {QStringLiteral("Tarvell"), QStringLiteral("Version:"), version,
                                     box->StaticText2()->text(), QStringLiteral("Email Author")})
            QVERIFY2(names.contains(shown), qPrintable(shown));

        // Shown again while open: nothing new to tell.
        App::instance()->_TarvellHelpAbout_Action();
        QTest::qWait(StillWaitMs);
        QCOMPARE(m_heard.told.size(), 1);
    }

    // What the board shows as a run starts, and again after Clear Game, is
    // heard once: read with the focus sink as it takes the focus, not told
    // again; the program's own choice of the empty prize is not told.
    void startAndClearAreHeardOnce()
    {
        Caller c;
        Window1 *w = c.w;
        m_heard.sink = w->Dummy();
        showActive(w);
        QTest::qWait(StillWaitMs);
        QCOMPARE(m_heard.heard, QStringList{QStringLiteral("Numbers Called 0")});

        c.startGame();
        w->Timer1()->fire();
        QTRY_VERIFY_WITH_TIMEOUT(!m_heard.told.isEmpty(), EventWaitLimitMs); // the calls, once still
        m_heard.clear();

        // Clear Game pushed with the keys: the button, disabled, hands the
        // focus to the sink.
        w->ClearGame()->setEnabled(true);
        w->ClearGame()->setFocus();
        c.answer({true});
        QTest::keyClick(w->ClearGame(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), w->Dummy());
        QTest::qWait(StillWaitMs);
        QCOMPARE(m_heard.heard, QStringList{QStringLiteral("Numbers Called 0")});
    }

    // No part of the lists and drop-downs gets a warning from Qt's reading of
    // item views, in the main window paused and in the maintenance windows.
    void itemViewsAnswerWithoutWarning()
    {
        Caller c;
        Window1 *w = c.w;
        showActive(w);
        c.startGame();
        w->PauseContinue()->push();
        ListReceiver::set([]() -> ListReceiver * { return Window1::instance(); });
        Maintenance *m = Maintenance::instance();
        GamePaysMaintenance *g = GamePaysMaintenance::instance();
        m->show();
        g->show();

        warnings.clear();
        for (QWidget *window : {static_cast<QWidget *>(w), static_cast<QWidget *>(m), static_cast<QWidget *>(g)})
            askEveryPart(window);
        QCOMPARE(warnings.filter(QStringLiteral("indexOfChild")), QStringList());
        g->close();
        m->close();
        ListReceiver::set(nullptr);
    }
};

int main(int argc, char **argv)
{
    App app(argc, argv);
    ScreenReaderTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screen_reader.moc"
