#include "platform/application_shortcut.h"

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

    // A window with a text field holding "bingo", typed after "bin", so
    // that Ctrl+Z in it takes back the typing.
    struct Editor
    {
        Editor()
        {
            field = new QLineEdit(&window);
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(field);
            window.show();
            window.activateWindow();
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("bingo"));
        }
        QWidget window;
        QLineEdit *field;
    };

    static void pressCtrlZ()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    }

private slots:
    void offTheKeyGoesToTheFocusedField()
    {
        QWidget owner;
        owner.show();
        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        ApplicationShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &owner);
        int runs = 0;
        shortcut.Action = [&runs](ApplicationShortcut *) { ++runs; };
        pressCtrlZ();
        QCOMPARE(runs, 0);
        QCOMPARE(editor.field->text(), QString());
    }

    void onItActsFromAnyWindowOverAField()
    {
        QWidget owner; // another window of the program, behind the editor
        owner.show();
        Editor editor;
        QVERIFY(QTest::qWaitForWindowActive(&editor.window));
        ApplicationShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &owner);
        int runs = 0;
        shortcut.Action = [&runs](ApplicationShortcut *) { ++runs; };
        shortcut.setEnabled(true);
        pressCtrlZ();
        QCOMPARE(runs, 1);
        QCOMPARE(editor.field->text(), QStringLiteral("bingo"));

        shortcut.setEnabled(false);
        pressCtrlZ();
        QCOMPARE(runs, 1);
        QCOMPARE(editor.field->text(), QString());
    }
};

QTEST_MAIN(ApplicationShortcutTest)
#include "tst_application_shortcut.moc"
