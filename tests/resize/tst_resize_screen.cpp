/*
 * Checks centring on a 1440 by 900 primary screen, with and without a menu bar. A 760 by 540
 * content area lands at 340,180, that is (1440−760)/2 and (900−540)/2, in both cases, so a menu
 * bar does not shift the origin.
 */
#include "resize_test_window.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

// The centring on a real X server with a 1440 by 900 screen.
class ResizeScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void centresTheContentAreaOnTheWholeScreen()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1440, 900));
        for (const bool withMenuBar : {false, true}) {
            ResizeTestWindow window;
            if (withMenuBar)
                window.menuBar()->addMenu(QStringLiteral("File"));
            window.setContentSize(760, 540);
            window.openWindow();
            // Init runs before CenterWindow, and both run before show.
            window.engine->Init(0, 0);
            window.engine->CenterWindow();
            window.show();
            QCOMPARE(window.contentWidth(), 760);
            QCOMPARE(window.left(), 340);
            QCOMPARE(window.top(), 180);
            window.setContentSize(761, 540);
            window.engine->CenterWindow();
            QCOMPARE(window.left(), 340); // 339.5 rounds away from zero
        }
    }
};

QTEST_MAIN(ResizeScreenTest)
#include "tst_resize_screen.moc"
