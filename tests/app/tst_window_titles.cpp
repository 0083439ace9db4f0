/*
 * Shows each of the program's windows inside this test process and reads its title and class back
 * from the X server with xprop. The titles_data rows pair a window name with the expected title.
 * titles() looks that name up in a map of lambdas that return the window's instance. main() builds
 * App before the tests run, initTestCase() resets Module1 and sets up a TestEnvironment, and
 * cleanupTestCase() deletes the main window and that environment.
 */
#include "about_update/about_box.h"
#include "about_update/self_test.h"
#include "app/app.h"
#include "core/game/module1.h"
#include "main_window/window1.h"
#include "maintenance/game_pays_maintenance.h"
#include "maintenance/maintenance.h"
#include "printing/help.h"
#include "support/event_wait.h"
#include "support/test_environment.h"

#include <QProcess>
#include <QTest>
#include <functional>

// What the title bars read on a real X server: each window's own title and
// nothing after it; an empty title shows the bare program name.
class WindowTitlesTest : public QObject
{
    Q_OBJECT

    TestEnvironment *m_env = nullptr;

    static QString xprop(WId id, const char *property)
    {
        QProcess p;
        p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QString::fromLatin1(property)});
        p.waitForFinished(EventWaitLimitMs);
        // xprop's output is taken whole, as one trimmed line like the _NET_WM_NAME line compared
        // below.
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X server (run under xvfb-run)");
        m_env = new TestEnvironment;
        Module1::reset();
    }

    void cleanupTestCase()
    {
        // The main window is kept open across rows, so it is deleted here once.
        delete Window1::existing();
        delete m_env;
    }

    void titles_data()
    {
        // clang-format off
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window") << "main window" << "tarvell";
        QTest::newRow("About") << "About" << "About...";
        QTest::newRow("Self Test") << "Self Test" << "Self Test";
        QTest::newRow("Help") << "Help" << "Tarvell Help";
        QTest::newRow("Pattern Maintenance") << "Pattern Maintenance" << "Pattern Maintenance";
        // As for the main window, the expected title here is the bare program name.
        QTest::newRow("Game Pays Maintenance") << "Game Pays Maintenance" << "tarvell";
        // clang-format on
    }

    void titles()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        const QMap<QString, std::function<Window *()>> open{
            {"main window", [] { return static_cast<Window *>(Window1::instance()); }},
            {"About", [] { return static_cast<Window *>(AboutBox::instance()); }},
            {"Self Test", [] { return static_cast<Window *>(selfTest::instance()); }},
            {"Help", [] { return static_cast<Window *>(Help::instance()); }},
            {"Pattern Maintenance", [] { return static_cast<Window *>(Maintenance::instance()); }},
            {"Game Pays Maintenance", [] { return static_cast<Window *>(GamePaysMaintenance::instance()); }},
        };
        // Every row names a key of the map; an unknown key would give an empty std::function, and
        // calling that throws.
        Window *w = open.value(window)();
        w->show();
        // Waiting for exposure gives the window a mapped X id before xprop reads its properties.
        QVERIFY(QTest::qWaitForWindowExposed(w, EventWaitLimitMs));
        QCOMPARE(xprop(w->winId(), "_NET_WM_NAME"), QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(title));
        // The window manager groups the windows by their class, the name of
        // the program's desktop entry.
        QVERIFY2(xprop(w->winId(), "WM_CLASS").endsWith(QLatin1String(", \"tarvell\"")),
                 qPrintable(xprop(w->winId(), "WM_CLASS")));
        if (w != Window1::existing())
            w->close();
    }
};

int main(int argc, char **argv)
{
    // App is built before the test object so every window the rows open has its application.
    App app(argc, argv);
    WindowTitlesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_titles.moc"
