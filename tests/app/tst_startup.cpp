/*
 * Runs the built program as a separate process on an X server and drives it with xdotool. run()
 * starts xdotool with the given arguments and returns its trimmed standard output. waitForWindow()
 * repeats a visible-window search by the program's process id until it gets an id, the program
 * stops running, or EventWaitLimitMs passes. The first-run test gives the program a fresh config
 * folder, sends Ctrl+Q to its window and compares the preferences it wrote with the defaults. The
 * other test checks --version and --help with no DISPLAY set.
 */
#include "support/event_wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The real program on a real X server: it starts, shows its main window, and
// Ctrl+Q closes it, saving the preferences and ending with code 0.
class StartupTest : public QObject
{
    Q_OBJECT

    static QString run(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        // The wait is bounded by EventWaitLimitMs; whatever xdotool printed by then is returned,
        // without its closing newline.
        p.waitForFinished(EventWaitLimitMs);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    // Waits for a visible top-level window of the program while it runs; its
    // id, or empty.
    static QString waitForWindow(const QProcess &program)
    {
        const QDeadlineTimer limit(EventWaitLimitMs);
        while (program.state() == QProcess::Running && !limit.hasExpired()) {
            const QString ids = run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                     QString::number(program.processId())});
            // The search may print several ids, one per line; the last one is taken.
            if (!ids.isEmpty())
                return ids.split(QLatin1Char('\n')).last();
            // qWait keeps events processed during the 200 ms pause between searches.
            QTest::qWait(200);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // A QFAIL here fails the whole test case, so no test function runs without an X server or
        // xdotool.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X server (run under xvfb-run)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("needs xdotool (scripts/install-deps.sh installs it)");
    }

    void firstRunThenQuitWritesTheDefaults()
    {
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With a fresh temporary folder as XDG_CONFIG_HOME this is a first run, because no
        // preferences file exists under it yet.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        // Forcing the xcb platform puts the window on the X server, where xdotool can search for
        // it.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(TARVELL_BINARY), {});
        QVERIFY(program.waitForStarted());

        const QString window = waitForWindow(program);
        QVERIFY2(!window.isEmpty(), "the main window did not come up");
        const QString prefs = QDir(home.path()).filePath(QStringLiteral("tarvell/tarvell4.txt"));
        QVERIFY(!QFile::exists(prefs)); // written only when the main window closes

        // --sync makes xdotool wait until the focus has moved, so the keystroke reaches this
        // window.
        run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        run({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+q")});
        QVERIFY2(program.waitForFinished(EventWaitLimitMs), "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QFile file(prefs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("#NormalRate 50\n#CardNumber 1\n#BatchSize 1\n#SetUpNumber 40\n"
                                            "#SpeedyRate 75\n#CalledRate 10\n#BillboardSelected False\n#Mode Auto\n"
                                            "#SoundSelected True\n#ModeIsClick False\n#FontColor Black\n"));
    }

    void helpAndVersionAnswerWithoutADisplay()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TARVELL_BINARY), {QStringLiteral("--version")});
        QVERIFY(p.waitForFinished(EventWaitLimitMs));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().startsWith("tarvell "));
        p.start(QStringLiteral(TARVELL_BINARY), {QStringLiteral("--help")});
        QVERIFY(p.waitForFinished(EventWaitLimitMs));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains("--version"));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
