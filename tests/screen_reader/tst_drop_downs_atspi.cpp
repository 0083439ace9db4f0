#include "support/event_wait.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The main window's drop-downs read through AT-SPI on the real program, the
// way a screen reader (Orca) reads a drop-down's value as it takes the focus:
// the text of its editable text field, else the text of the box itself. The
// test runs a session bus of its own with at-spi2-core's bus launcher on it,
// starts the program there on the real X server with its accessibility on,
// drives it with the keys and reads its tree with a client of its own.
//
// Every wait is for an event (a line printed, a bus name taken, a state of
// the tree) up to EventWaitLimitMs, so that a busy machine only makes the
// test slower.
class DropDownsAtSpiTest : public QObject
{
    Q_OBJECT

    // AT-SPI's numbers for the roles and states read here.
    enum Role : uint { CheckBox = 7, ComboBox = 11, List = 31, Table = 55, Text = 61, Tree = 65 };
    enum State : uint { Checked = 4, Editable = 7, Expanded = 10, Focused = 12 };

    static inline const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
    static inline const QString TextInterface = QStringLiteral("org.a11y.atspi.Text");
    static inline const QString EditableTextInterface = QStringLiteral("org.a11y.atspi.EditableText");
    static inline const QString SessionBus = QStringLiteral("tst-session");
    static inline const QString AccessibilityBus = QStringLiteral("tst-a11y");

    // An object of the tree: the bus name of its application and its path.
    struct Node
    {
        QString service;
        QString path;
    };

    QTemporaryDir m_root;
    QProcessEnvironment m_env; // the test's folders and its session bus
    QProcess m_bus;
    QProcess m_launcher;
    QProcess m_program;
    QString m_window;

    // Waits, handling events, until `condition` holds; false when it does
    // not by the limit.
    template <typename Condition>
    static bool eventually(Condition condition)
    {
        return QTest::qWaitFor(condition, EventWaitLimitMs);
    }

    static QDBusConnection accessibilityBus() { return QDBusConnection(AccessibilityBus); }

    static QVariant reply(const Node &node, const QString &interface, const QString &method,
                          const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage answer = accessibilityBus().call(message, QDBus::Block, EventWaitLimitMs);
        return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
                   ? answer.arguments().constFirst()
                   : QVariant();
    }
    static uint role(const Node &node) { return reply(node, AccessibleInterface, QStringLiteral("GetRole")).toUInt(); }
    static QString name(const Node &node)
    {
        return reply(node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                     {AccessibleInterface, QStringLiteral("Name")})
            .value<QDBusVariant>()
            .variant()
            .toString();
    }
    static QStringList interfaces(const Node &node)
    {
        return reply(node, AccessibleInterface, QStringLiteral("GetInterfaces")).toStringList();
    }
    static bool has(const Node &node, State state)
    {
        const auto words = qdbus_cast<QList<uint>>(reply(node, AccessibleInterface, QStringLiteral("GetState")));
        return words.size() > int(state / 32) && ((words.at(state / 32) >> (state % 32)) & 1U);
    }
    static QString text(const Node &node)
    {
        return reply(node, TextInterface, QStringLiteral("GetText"), {0, -1}).toString();
    }
    static QList<Node> children(const Node &node)
    {
        QList<Node> parts;
        const QVariant list = reply(node, AccessibleInterface, QStringLiteral("GetChildren"));
        if (!list.canConvert<QDBusArgument>())
            return parts;
        const auto argument = list.value<QDBusArgument>();
        argument.beginArray();
        while (!argument.atEnd()) {
            QString service;
            QDBusObjectPath path;
            argument.beginStructure();
            argument >> service >> path;
            argument.endStructure();
            parts.append({service, path.path()});
        }
        argument.endArray();
        return parts;
    }

    // What a screen reader reads as a drop-down's value: the text of its
    // editable text field, else the box's own text.
    static QString valueOf(const Node &box)
    {
        for (const Node &part : children(box))
            if (role(part) == Text && has(part, Editable))
                return text(part);
        return interfaces(box).contains(TextInterface) ? text(box) : QStringLiteral("(no text)");
    }

    // The program's application on the accessibility bus: the one the
    // registry lists whose connection is the program's process.
    Node application() const
    {
        const Node desktop{QStringLiteral("org.a11y.atspi.Registry"),
                           QStringLiteral("/org/a11y/atspi/accessible/root")};
        for (const Node &app : children(desktop))
            if (accessibilityBus().interface()->servicePid(app.service).value() == m_program.processId())
                return app;
        return {};
    }

    // The drop-downs and check boxes below `app`, by name (the rows of lists
    // and trees left out).
    static QHash<QString, Node> controlsOf(const Node &app)
    {
        QHash<QString, Node> found;
        QList<Node> toRead{app};
        while (!toRead.isEmpty()) {
            const Node node = toRead.takeLast();
            const uint kind = role(node);
            if (kind == ComboBox || kind == CheckBox)
                found.insert(name(node), node);
            else if (kind != List && kind != Table && kind != Tree)
                toRead << children(node);
        }
        return found;
    }

    static QStringList xdotool(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(EventWaitLimitMs);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // A key pressed in the main window, which is given the keyboard first.
    void press(const QString &key) const
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window});
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
    }
    // A key pressed where the keyboard is (an open list holds it).
    static void pressOn(const QString &key)
    {
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
    }

    static QString launcherPath()
    {
        return QStandardPaths::findExecutable(
            QStringLiteral("at-spi-bus-launcher"),
            {QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/at-spi2-core")});
    }

    // A session bus of the test's own and at-spi2-core's bus launcher on it;
    // the test connected to both buses.
    bool startBuses()
    {
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QByteArray address;
        if (!m_bus.waitForStarted(EventWaitLimitMs) || !eventually([&] {
                address += m_bus.readAllStandardOutput();
                return address.contains('\n') || m_bus.state() != QProcess::Running;
            })
            || !address.contains('\n'))
            return false;
        const QString sessionAddress = QString::fromLocal8Bit(address.left(address.indexOf('\n')));
        const QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, SessionBus);
        if (!session.isConnected())
            return false;

        m_env = environment();
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
        m_launcher.setProcessEnvironment(m_env);
        m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_launcher.start(launcherPath(), {QStringLiteral("--launch-immediately")});
        if (!m_launcher.waitForStarted(EventWaitLimitMs) || !eventually([&] {
                return session.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")).value()
                       || m_launcher.state() != QProcess::Running;
            }))
            return false;
        const QDBusMessage answer =
            session.call(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                         QDBus::Block, EventWaitLimitMs);
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
            return false;
        return QDBusConnection::connectToBus(answer.arguments().constFirst().toString(), AccessibilityBus)
            .isConnected();
    }

    // The test's folders: a runtime folder, a home and a configuration
    // folder, where no voice is heard (no sound server, no speech-dispatcher
    // started on demand).
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *sub : {"run", "home", "config/tarvell", "config/speech-dispatcher"})
            QDir().mkpath(m_root.filePath(QLatin1String(sub)));
        QFile::setPermissions(m_root.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("PULSE_SERVER"),
                   QStringLiteral("unix:") + m_root.filePath(QStringLiteral("no-server")));
        env.remove(QStringLiteral("SPEECHD_ADDRESS"));
        return env;
    }

    // The program on the test's buses with its accessibility on, with the
    // preferences of a manual game and a Bonanza set-up of 40; its main
    // window shown.
    bool launch()
    {
        QFile conf(m_root.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")));
        QFile prefs(m_root.filePath(QStringLiteral("config/tarvell/tarvell4.txt")));
        if (!conf.open(QIODevice::WriteOnly) || conf.write("DisableAutoSpawn\n") <= 0
            || !prefs.open(QIODevice::WriteOnly)
            || prefs.write("#NormalRate 50\n#CardNumber 1\n#BatchSize 1\n#SetUpNumber 40\n#SpeedyRate 75\n"
                           "#CalledRate 10\n#BillboardSelected False\n#Mode Manual\n#SoundSelected False\n"
                           "#ModeIsClick False\n#FontColor Black\n")
                   <= 0)
            return false;
        conf.close();
        prefs.close();
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QStringLiteral(TARVELL_BINARY), {});
        return m_program.waitForStarted(EventWaitLimitMs) && eventually([&] {
                   m_window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--pid"), QString::number(m_program.processId())})
                                  .value(0);
                   return !m_window.isEmpty() || m_program.state() != QProcess::Running;
               })
               && !m_window.isEmpty();
    }

    static void end(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(EventWaitLimitMs)) {
            process.kill();
            process.waitForFinished(EventWaitLimitMs);
        }
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("needs an X server (run under xvfb-run)");
        for (const QString &tool : {QStringLiteral("xdotool"), QStringLiteral("dbus-daemon")})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QFAIL(qPrintable(tool + QStringLiteral(" is missing (scripts/install-deps.sh installs it)")));
        if (launcherPath().isEmpty())
            QFAIL("at-spi-bus-launcher is missing (scripts/install-deps.sh installs at-spi2-core)");
        QVERIFY(m_root.isValid());
    }

    void cleanupTestCase()
    {
        if (m_program.state() != QProcess::NotRunning) {
            press(QStringLiteral("ctrl+q"));
            if (!m_program.waitForFinished(EventWaitLimitMs))
                end(m_program);
        }
        QDBusConnection::disconnectFromBus(AccessibilityBus);
        QDBusConnection::disconnectFromBus(SessionBus);
        end(m_launcher);
        end(m_bus);
    }

    // Each drop-down tells its value: the pattern and prize boxes through
    // their text fields, the Bonanza size, which the operator only chooses,
    // as the text of the box, which reads as a drop-down that is not
    // editable. With Bonanza checked the size box, entered with Tab, tells
    // 40, and 38 once 38 is chosen from its list with the keys.
    void eachDropDownTellsItsValue()
    {
        QVERIFY2(startBuses(), "the session and accessibility buses did not come up");
        QVERIFY2(launch(), "the main window did not come up");
        Node app;
        QVERIFY2(eventually([&] {
                     app = application();
                     return !app.service.isEmpty() || m_program.state() != QProcess::Running;
                 }) && !app.service.isEmpty(),
                 "the program did not join the accessibility bus");
        const QString first = QStringLiteral("Winning Patterns, first");
        const QString second = QStringLiteral("Winning Patterns, second");
        const QString pays = QStringLiteral("Game Pays");
        const QString sizeName = QStringLiteral("Bonanza Setup Numbers");
        const QString bonanzaName = QStringLiteral(" Bonanza");
        QHash<QString, Node> controls;
        QVERIFY2(eventually([&] {
                     controls = controlsOf(app);
                     for (const QString &control : {first, second, pays, sizeName, bonanzaName})
                         if (!controls.contains(control))
                             return m_program.state() != QProcess::Running;
                     return true;
                 }) && controls.contains(bonanzaName),
                 qPrintable(QStringList(controls.keys()).join(QStringLiteral(", "))));
        const Node size = controls.value(sizeName);
        const Node bonanza = controls.value(bonanzaName);
        const auto valuesRead = [&] {
            QStringList values;
            for (const QString &box : {first, second, pays, sizeName})
                values << valueOf(controls.value(box));
            return values;
        };
        QCOMPARE(valuesRead(), (QStringList{QStringLiteral("(None)"), QStringLiteral("(None)"),
                                            QStringLiteral("       0"), QStringLiteral("40")}));

        // Bonanza checked with the space bar, and Tab to the size box.
        QVERIFY(reply(bonanza, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus")).toBool());
        press(QStringLiteral("space"));
        QVERIFY2(eventually([&] { return has(bonanza, Checked); }), "Bonanza was not checked");
        press(QStringLiteral("Tab"));
        QVERIFY2(eventually([&] { return has(size, Focused); }), "the size box did not take the focus");
        QCOMPARE(valuesRead(), (QStringList{QStringLiteral("(None)"), QStringLiteral("(None)"),
                                            QStringLiteral("       0"), QStringLiteral("40")}));
        QVERIFY(!has(size, Editable));
        QVERIFY(!interfaces(size).contains(EditableTextInterface));
        for (const Node &part : children(size))
            QVERIFY(role(part) != Text);

        // 38, the list's first size, chosen from the open list.
        press(QStringLiteral("F4"));
        QVERIFY2(eventually([&] { return has(size, Expanded); }), "the list did not open");
        pressOn(QStringLiteral("Home"));
        pressOn(QStringLiteral("Return"));
        QVERIFY2(eventually([&] { return valueOf(size) == QStringLiteral("38") && !has(size, Expanded); }),
                 qPrintable(valueOf(size)));

        press(QStringLiteral("ctrl+q"));
        QVERIFY2(m_program.waitForFinished(EventWaitLimitMs), "the program did not end");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(DropDownsAtSpiTest)
#include "tst_drop_downs_atspi.moc"
