#include "platform/application_shortcut.h"
#include "support/event_wait.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// A key of the whole program: off, the key goes where it would go without it;
// on, it acts from any window of the program, even over a text field that
// would take the key for itself.
class ApplicationShortcutTest : public QObject
{
    Q_OBJECT

    // The window that owns Ctrl+Z, behind another window of the program in
    // front, whose text field holds "bingo", just typed, so that Ctrl+Z in
    // it takes back the typing.
    struct Windows
    {
        Windows()
        {
            owner.show();
            field = new QLineEdit(&front);
            auto *layout = new QVBoxLayout(&front);
            layout->addWidget(field);
            front.show();
            front.activateWindow();
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("bingo"));
            shortcut.Action = [this](ApplicationShortcut *) { ++runs; };
        }
        QWidget owner;
        QWidget front;
        QLineEdit *field;
        ApplicationShortcut shortcut{QKeySequence(Qt::CTRL | Qt::Key_Z), &owner};
        int runs = 0;
    };

    static void pressCtrlZ() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }

private slots:
    void offTheKeyGoesToTheFocusedField()
    {
        Windows w;
        QVERIFY(QTest::qWaitForWindowActive(&w.front, EventWaitLimitMs));
        pressCtrlZ();
        QCOMPARE(w.runs, 0);
        QCOMPARE(w.field->text(), QString());
    }

    void onItActsFromAnyWindowOverAField()
    {
        Windows w;
        QVERIFY(QTest::qWaitForWindowActive(&w.front, EventWaitLimitMs));
        w.shortcut.setEnabled(true);
        pressCtrlZ();
        QCOMPARE(w.runs, 1);
        QCOMPARE(w.field->text(), QStringLiteral("bingo"));

        w.shortcut.setEnabled(false);
        pressCtrlZ();
        QCOMPARE(w.runs, 1);
        QCOMPARE(w.field->text(), QString());
    }
};

QTEST_MAIN(ApplicationShortcutTest)
#include "tst_application_shortcut.moc"
