#include "voice/voice_engine.h"
#include "voice/voice_host.h"
#include "voice/voice_protocol.h"

#include <QTest>

// The voice process's rules, over an engine the test plays: what the program
// hears, and what reaches the engine, in their order.
class VoiceHostTest : public QObject
{
    Q_OBJECT

    // Records what it is asked into the log the reports go to; the test
    // tells its events.
    class ScriptedEngine final : public VoiceEngine
    {
    public:
        explicit ScriptedEngine(QStringList &log, QString openFailure = {})
            : m_log(log)
            , m_openFailure(std::move(openFailure))
        {
        }
        Listener &events() { return *listener(); }

        bool open(QString *reason) override
        {
            *reason = m_openFailure;
            return m_openFailure.isEmpty();
        }
        void say(int id, const QString &text) override
        {
            m_log << QStringLiteral("engine says %1: %2").arg(id).arg(text);
        }
        void stop() override { m_log << QStringLiteral("engine stops"); }
        void end() override { m_log << QStringLiteral("engine ends"); }

    private:
        QStringList &m_log;
        QString m_openFailure;
    };

    struct Fixture
    {
        explicit Fixture(QString openFailure = {}, bool withEngine = true)
            : engine(log, std::move(openFailure))
            , host(
                  withEngine ? &engine : nullptr,
                  [this](const VoiceProtocol::Report &report) {
                      log << QString::fromUtf8(VoiceProtocol::reportLine(report).chopped(1));
                  },
                  QStringLiteral("no engine named x"))
        {
            host.open({QStringLiteral("speechd"), QStringLiteral("flite")});
        }

        // "say 1", "stop 1": a request (text n is "tn"); "silence": the
        // program done with its voice; "=begun 1",
        // "=done 1", "=stopped 1", "=failed 1", "=lost": an engine event
        // (reasons "broke", "gone").
        void run(const QStringList &steps)
        {
            for (const QString &step : steps) {
                const QStringList words = step.split(QLatin1Char(' '));
                const int id = words.value(1).toInt();
                if (words[0] == QLatin1String("say"))
                    host.handle({VoiceProtocol::Request::Kind::Say, id, QStringLiteral("t%1").arg(id)});
                else if (words[0] == QLatin1String("stop"))
                    host.handle({VoiceProtocol::Request::Kind::Stop, id, {}});
                else if (words[0] == QLatin1String("silence"))
                    host.silence();
                else if (words[0] == QLatin1String("=begun"))
                    engine.events().begun(id);
                else if (words[0] == QLatin1String("=done"))
                    engine.events().done(id);
                else if (words[0] == QLatin1String("=stopped"))
                    engine.events().stopped(id);
                else if (words[0] == QLatin1String("=failed"))
                    engine.events().failed(id, QStringLiteral("broke"));
                else if (words[0] == QLatin1String("=lost"))
                    engine.events().lost(QStringLiteral("gone"));
                else
                    QFAIL(qPrintable(step));
            }
        }

        QStringList log;
        ScriptedEngine engine;
        VoiceHost host;
    };

private slots:
    void theRulesOverAnEngine_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("heard"); // reports and the engine's calls, in order

        QTest::newRow("said to its end") << QStringList{"say 1", "=begun 1", "=done 1"}
                                         << QStringList{"engine says 1: t1", "begun 1", "done 1"};
        QTest::newRow("stop answered once the engine lets go")
            << QStringList{"say 1", "=begun 1", "stop 1", "=stopped 1"}
            << QStringList{"engine says 1: t1", "begun 1", "engine stops", "stopped 1"};
        QTest::newRow("ended as it was stopped") << QStringList{"say 1", "stop 1", "=done 1"}
                                                 << QStringList{"engine says 1: t1", "engine stops", "stopped 1"};
        QTest::newRow("failed as it was stopped") << QStringList{"say 1", "stop 1", "=failed 1"}
                                                  << QStringList{"engine says 1: t1", "engine stops", "stopped 1"};
        QTest::newRow("a second stop asks nothing more")
            << QStringList{"say 1", "stop 1", "stop 1", "=stopped 1"}
            << QStringList{"engine says 1: t1", "engine stops", "stopped 1"};
        QTest::newRow("a text waits for the stopped one")
            << QStringList{"say 1", "stop 1", "say 2", "=stopped 1", "=begun 2", "=done 2"}
            << QStringList{"engine says 1: t1", "engine stops", "stopped 1", "engine says 2: t2", "begun 2", "done 2"};
        QTest::newRow("only the latest text waits")
            << QStringList{"say 1", "stop 1", "say 2", "say 3", "=stopped 1"}
            << QStringList{"engine says 1: t1", "engine stops", "stopped 1", "stopped 2", "engine says 3: t3"};
        QTest::newRow("the waiting text stopped")
            << QStringList{"say 1", "stop 1", "say 2", "stop 2", "stop 2", "=stopped 1"}
            << QStringList{"engine says 1: t1", "engine stops", "stopped 1", "stopped 2"};
        QTest::newRow("a say without a stop first")
            << QStringList{"say 1", "=begun 1", "say 2", "=stopped 1", "=begun 2", "=done 2"}
            << QStringList{"engine says 1: t1", "begun 1", "engine stops", "stopped 1",
                           "engine says 2: t2", "begun 2", "done 2"};
        QTest::newRow("stops of texts not in hand")
            << QStringList{"stop 4", "say 1", "=done 1", "stop 1", "stop 7"}
            << QStringList{"stopped 4", "engine says 1: t1", "done 1", "stopped 1", "stopped 7"};
        QTest::newRow("a failed text, then the next")
            << QStringList{"say 1", "=failed 1", "say 2"}
            << QStringList{"engine says 1: t1", "error 1 broke", "engine says 2: t2"};
        QTest::newRow("late, repeated and foreign events")
            << QStringList{"say 1", "=begun 1", "=begun 1", "=done 1", "=done 1", "=begun 1", "=stopped 1", "=done 5"}
            << QStringList{"engine says 1: t1", "begun 1", "done 1"};
        QTest::newRow("engine lost as it speaks")
            << QStringList{"say 1", "=begun 1", "=lost", "=done 1", "say 2", "stop 2"}
            << QStringList{"engine says 1: t1", "begun 1", "error 0 gone", "error 1 gone", "error 2 gone", "stopped 2"};
        QTest::newRow("engine lost as it stops, texts waiting")
            << QStringList{"say 1", "stop 1", "say 2", "say 3", "=lost", "=lost"}
            << QStringList{"engine says 1: t1", "engine stops", "error 0 gone",
                           "stopped 1",         "stopped 2",    "error 3 gone"};
        QTest::newRow("engine lost with nothing in hand")
            << QStringList{"=lost", "say 3"} << QStringList{"error 0 gone", "error 3 gone"};
        // The program done with its voice: whatever the engine holds is let
        // go for good, in hand, being stopped, or ended already (a speech
        // service may still hold it); a lost engine is left alone.
        QTest::newRow("silenced as it speaks") << QStringList{"say 1", "=begun 1", "silence"}
                                               << QStringList{"engine says 1: t1", "begun 1", "engine ends"};
        QTest::newRow("silenced as it stops") << QStringList{"say 1", "stop 1", "say 2", "silence"}
                                              << QStringList{"engine says 1: t1", "engine stops", "engine ends"};
        QTest::newRow("silenced with nothing in hand")
            << QStringList{"say 1", "=done 1", "silence"} << QStringList{"engine says 1: t1", "done 1", "engine ends"};
        QTest::newRow("silenced once lost") << QStringList{"=lost", "silence"} << QStringList{"error 0 gone"};
    }

    void theRulesOverAnEngine()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        Fixture fixture;
        QCOMPARE(fixture.log, (QStringList{"engines speechd flite", "ready"}));
        fixture.log.clear();
        fixture.run(steps);
        QCOMPARE(fixture.log, heard);
    }

    // An engine that cannot speak is told once, as error 0; every text asked
    // for afterwards fails with the same reason, and never reaches it.
    void anEngineThatCannotOpen_data()
    {
        QTest::addColumn<QString>("openFailure");
        QTest::addColumn<bool>("withEngine");
        QTest::addColumn<QString>("reason");
        QTest::newRow("it could not open") << QStringLiteral("no sound server: Connection refused") << true
                                           << QStringLiteral("no%20sound%20server%3A%20Connection%20refused");
        QTest::newRow("no engine by that name") << QString() << false << QStringLiteral("no%20engine%20named%20x");
    }

    void anEngineThatCannotOpen()
    {
        QFETCH(QString, openFailure);
        QFETCH(bool, withEngine);
        QFETCH(QString, reason);
        Fixture fixture(openFailure, withEngine);
        fixture.run({"say 1", "stop 1", "silence"});
        if (withEngine)
            fixture.run({"=done 1", "=lost"}); // an engine that did not open has nothing to tell
        QCOMPARE(fixture.log,
                 (QStringList{"engines speechd flite", "error 0 " + reason, "error 1 " + reason, "stopped 1"}));
    }
};

QTEST_GUILESS_MAIN(VoiceHostTest)
#include "tst_voice_host.moc"
