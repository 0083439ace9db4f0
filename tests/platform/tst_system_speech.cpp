#include "platform/message_boxes.h"
#include "platform/speech.h"
#include "platform/system_speech.h"
#include "platform/timer.h"
#include "support/manual_timers.h"
#include "support/scripted_message_boxes.h"

#include <QPointer>
#include <QTest>

// The caller's voice as a state machine over engines the test drives, with
// scripted message boxes and timers run by hand.
namespace {
QStringList logged;
void captureSpeechLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category) == "tarvell.speech")
        logged << message;
}

using Kind = SpeechEngine::Report::Kind;

// A speech engine that keeps what it is given and reports what the test
// tells it to.
class FakeEngine : public SpeechEngine
{
public:
    explicit FakeEngine(const QString &name)
        : name(name)
    {
    }
    const QString name;
    QStringList said;
    QList<int> numbers; // of the texts said
    QList<int> stops;
    std::function<void(FakeEngine &)> onStart;

    void start() override
    {
        if (onStart)
            onStart(*this);
    }
    void say(int text, const QString &words) override
    {
        said << words;
        numbers << text;
    }
    void stop(int text) override { stops << text; }

    // A report about the text given last, or about `text`.
    void tell(Kind kind, const QString &reason = {}, int text = -1)
    {
        report({kind, text >= 0 ? text : numbers.value(numbers.size() - 1), reason});
    }
    void ready() { report({Kind::Ready, 0, {}}); }
    void fail(const QString &reason) { report({Kind::Failed, 0, reason}); } // the engine itself
    void installed(const QStringList &engines) { reportInstalled(engines); }
};

struct Voice
{
    explicit Voice(const SystemSpeech::Engines &engines = {{QStringLiteral("speechd"), QStringLiteral("flite")}, {}})
        : installed(engines)
        , speech(
              [this] {
                  ++enginesRead;
                  return installed;
              },
              [this](const QString &name) {
                  auto engine = std::make_unique<FakeEngine>(name);
                  if (onStart)
                      engine->onStart = onStart;
                  made << engine.get();
                  return engine;
              })
    {
        Timer::setDriver(&timers);
        MessageBoxes::setInstance(&boxes);
        previousHandler = qInstallMessageHandler(captureSpeechLog);
        logged.clear();
    }
    ~Voice()
    {
        qInstallMessageHandler(previousHandler);
        MessageBoxes::setInstance(nullptr);
        Timer::setDriver(nullptr);
    }

    // The engine made last, once the start timer has run.
    FakeEngine *engine()
    {
        speech.startTimer().fire();
        return made.isEmpty() ? nullptr : made.last().data();
    }
    FakeEngine *last() { return made.last().data(); }
    void speak(const QString &text, bool interrupt = false) { static_cast<Speech &>(speech).speak(text, interrupt); }
    // Whether engine number i has been released.
    bool released(int i)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return made.at(i).isNull();
    }
    // The off notices shown and not taken away since.
    int noticesShown() const { return int(notices().size() - boxes.withdrawn.count(SystemSpeech::offNotice())); }
    QStringList notices() const
    {
        QStringList texts;
        for (const auto &record : boxes.records)
            if (record.kind == ScriptedMessageBoxes::Kind::Inform)
                texts << record.text;
        return texts;
    }
    bool hasLogged(const QString &part) const { return !logged.filter(part).isEmpty(); }
    QString log() const { return logged.join(QLatin1Char('\n')); }

    ScriptedMessageBoxes boxes;
    ManualTimers timers;
    QList<QPointer<FakeEngine>> made;
    std::function<void(FakeEngine &)> onStart;
    SystemSpeech::Engines installed; // what the engine list answers
    int enginesRead = 0;
    SystemSpeech speech;
    QtMessageHandler previousHandler = nullptr;
};
} // namespace

class SystemSpeechTest : public QObject
{
    Q_OBJECT

private slots:
    // One text at a time: a non-interrupting text waits for the one before;
    // an interrupting one drops what waits and stops the text in hand, and is
    // handed over only once the engine has let that text go.
    void oneTextAtATime()
    {
        Voice v;
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        v.speak(QStringLiteral("Game Paused."));
        QVERIFY(v.made.isEmpty()); // opened a moment later
        FakeEngine *e = v.engine();
        QCOMPARE(e->name, QStringLiteral("speechd"));
        QCOMPARE(v.speech.phase(), SystemSpeech::Phase::Opening);
        QVERIFY(e->said.isEmpty());
        e->ready();
        QCOMPARE(e->said, QStringList{"Hello! Let's play Bingo!"});
        e->tell(Kind::Begun);
        e->tell(Kind::Done);
        QCOMPARE(e->said.last(), QStringLiteral("Game Paused."));
        QCOMPARE(e->numbers, (QList<int>{1, 2}));
        v.speak(QStringLiteral("Callback of numbers was stopped!"));
        v.speak(QStringLiteral("B-7. B,7"), true);
        QCOMPARE(e->stops, QList<int>{2});
        QCOMPARE(v.speech.phase(), SystemSpeech::Phase::Stopping);
        QCOMPARE(e->said.size(), 2); // not before the stopped text is let go
        e->tell(Kind::Stopped);
        QCOMPARE(e->said.last(), QStringLiteral("B-7. B,7"));
        QCOMPARE(e->said.size(), 3); // what waited was dropped
        QCOMPARE(v.made.size(), 1);
        QVERIFY(v.notices().isEmpty());
    }

    // A report about another text than the one in hand (a stopped text's
    // late begin and end) is not heard: it neither ends the text in hand nor
    // counts as its progress.
    void lateReportsAboutAnotherTextAreNotHeard()
    {
        Voice v;
        v.speak(QStringLiteral("Under the Bee. 1"));
        FakeEngine *e = v.engine();
        e->ready();
        v.speak(QStringLiteral("Callback of numbers was stopped!"), true);
        e->tell(Kind::Stopped, {}, 1);
        QCOMPARE(e->numbers, (QList<int>{1, 2}));
        v.speak(QStringLiteral("Game cleared."));
        const int starts = v.timers.starts;
        for (Kind late : {Kind::Begun, Kind::Done, Kind::Stopped})
            e->tell(late, {}, 1);
        e->tell(Kind::Failed, QStringLiteral("gone"), 1);
        QCOMPARE(e->said.size(), 2); // the second text is still in hand
        QCOMPARE(v.timers.starts, starts);
        QCOMPARE(v.speech.phase(), SystemSpeech::Phase::Speaking);
        v.speech.textTimer().fire();
        QVERIFY2(v.hasLogged(QStringLiteral("could not say Callback of numbers was stopped! - speech-dispatcher did "
                                            "not finish speaking in time")),
                 qPrintable(v.log()));
    }

    // A failure costs one text: it is logged and dropped, and the next text
    // goes to the same engine where only the text failed, otherwise to a
    // fresh engine, the other one. A failed engine is released.
    void aFailureCostsOneText_data()
    {
        // clang-format off
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("nextOn");
        QTest::addColumn<QStringList>("nextSaid");
        QTest::addColumn<QString>("logs");
        QTest::newRow("text fails") << "text fails" << "speechd" << QStringList{"A", "B"}
            << "could not say A - speech-dispatcher could not speak (Audio streaming error)";
        QTest::newRow("text never ends") << "text hangs" << "flite" << QStringList{"B"}
            << "could not say A - speech-dispatcher did not finish speaking in time";
        QTest::newRow("stop never answered") << "stop hangs" << "flite" << QStringList{"B"}
            << "speech-dispatcher did not finish speaking in time";
        QTest::newRow("engine goes away") << "engine fails" << "flite" << QStringList{"B"}
            << "could not say A - speech-dispatcher could not speak (the voice process crashed)";
        QTest::newRow("engine cannot start") << "start fails" << "flite" << QStringList{"A"}
            << "speech-dispatcher could not start (no socket)";
        QTest::newRow("engine fails as it starts") << "fails in start" << "flite" << QStringList{"A"}
            << "speech-dispatcher could not start (no socket)";
        QTest::newRow("engine never starts") << "start hangs" << "flite" << QStringList{"A"}
            << "speech-dispatcher did not start in time";
        // clang-format on
    }

    void aFailureCostsOneText()
    {
        QFETCH(QString, failure);
        QFETCH(QString, nextOn);
        QFETCH(QStringList, nextSaid);
        QFETCH(QString, logs);
        Voice v;
        if (failure == QLatin1String("fails in start"))
            v.onStart = [](FakeEngine &e) {
                if (e.name == QLatin1String("speechd"))
                    e.fail(QStringLiteral("no socket"));
            };
        v.speak(QStringLiteral("A"));
        v.speak(QStringLiteral("B"));
        v.engine();
        FakeEngine *first = v.made.first().data();
        if (failure == QLatin1String("start fails")) {
            first->fail(QStringLiteral("no socket"));
        } else if (failure == QLatin1String("start hangs")) {
            v.speech.openTimer().fire();
        } else if (failure != QLatin1String("fails in start")) {
            first->ready();
            first->tell(Kind::Begun);
            if (failure == QLatin1String("text hangs")) {
                v.speech.textTimer().fire();
            } else if (failure == QLatin1String("stop hangs")) {
                v.speak(QStringLiteral("B"), true);
                v.speech.textTimer().fire();
            } else if (failure == QLatin1String("engine fails")) {
                first->fail(QStringLiteral("the voice process crashed"));
            } else {
                first->tell(Kind::Failed, QStringLiteral("Audio streaming error."));
            }
        }
        FakeEngine *next = v.last();
        QCOMPARE(next->name, nextOn);
        QCOMPARE(v.released(0), next != first);
        if (next != first)
            next->ready();
        QCOMPARE(next->said, nextSaid);
        QVERIFY2(v.hasLogged(logs), qPrintable(v.log()));
        QVERIFY(v.notices().isEmpty());
        QVERIFY(!v.speech.isOff());
    }

    // An engine that failed a text is not kept with nothing to say (a voice
    // whose audio is gone would hold its voices at rest); the next text opens
    // it afresh.
    void aFailedEngineIsNotKeptAtRest()
    {
        Voice v;
        v.speak(QStringLiteral("A"));
        FakeEngine *first = v.engine();
        first->ready();
        first->tell(Kind::Begun);
        first->tell(Kind::Failed, QStringLiteral("No audio device specified."));
        QVERIFY(v.released(0));
        QCOMPARE(v.speech.phase(), SystemSpeech::Phase::Idle);
        v.speak(QStringLiteral("B"));
        FakeEngine *second = v.engine();
        QCOMPARE(v.made.size(), 2);
        QCOMPARE(second->name, QStringLiteral("speechd"));
        second->ready();
        QCOMPARE(second->said, QStringList{QStringLiteral("B")});
    }

    // An engine must show progress (begin or end a text) within the time of
    // the earliest text handed over since its last progress: a stop let go
    // is no progress, so interrupting calls do not give a voice that never
    // begins a text more time. A hung voice is found however fast the calls
    // come.
    void interruptingCallsDoNotHoldOffTheTextTimer()
    {
        Voice v;
        v.speak(QStringLiteral("B-1. B1"));
        FakeEngine *e = v.engine();
        e->ready();
        e->tell(Kind::Begun);
        e->tell(Kind::Done);
        QVERIFY(!v.speech.textTimer().isRunning());
        v.speak(QStringLiteral("B-2. B2"), true); // handed over: its time starts
        QVERIFY(v.speech.textTimer().isRunning());
        const int starts = v.timers.starts;
        for (const char *call : {"B-3. B3", "B-4. B4", "B-5. B5"}) {
            v.speak(QLatin1String(call), true);
            e->tell(Kind::Stopped);
            QCOMPARE(e->said.last(), QLatin1String(call));
        }
        QCOMPARE(v.timers.starts, starts); // the time of B-2 runs on
        v.speech.textTimer().fire();
        QVERIFY2(v.hasLogged(QStringLiteral("could not say B-5. B5 - speech-dispatcher did not finish")),
                 qPrintable(v.log()));
        QVERIFY(v.released(0));

        // Progress gives the text in hand its own time.
        v.speak(QStringLiteral("B-6. B6"), true);
        FakeEngine *flite = v.engine();
        QCOMPARE(flite->name, QStringLiteral("flite"));
        flite->ready();
        const int handedOver = v.timers.starts;
        flite->tell(Kind::Begun);
        QCOMPARE(v.timers.starts, handedOver + 1);
    }

    // The voice process tells which engines are installed: the list keeps the
    // order of preference, and an engine that is not there is skipped without
    // counting as a failure. With none, the log's last line says why.
    void onlyInstalledEnginesAreTried()
    {
        Voice v;
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        FakeEngine *first = v.engine();
        first->installed({QStringLiteral("espeak"), QStringLiteral("flite")});
        QVERIFY(v.released(0));
        FakeEngine *flite = v.last();
        QCOMPARE(flite->name, QStringLiteral("flite"));
        flite->installed({QStringLiteral("flite")});
        flite->ready();
        QCOMPARE(flite->said, QStringList{"Hello! Let's play Bingo!"});
        QVERIFY(!v.hasLogged(QStringLiteral("could not")));

        Voice none;
        none.speak(QStringLiteral("Hello! Let's play Bingo!"));
        none.engine()->installed({});
        QVERIFY(none.speech.isOff());
        QVERIFY(none.released(0));
        QCOMPARE(none.notices(), QStringList{SystemSpeech::offNotice()});
        QCOMPARE(logged.last(), QStringLiteral("speech is off: no speech engine is installed"));
    }

    void withoutAVoiceProcessTheVoiceIsOffAndSaysWhy()
    {
        Voice v({{}, QStringLiteral("the voice process (tarvell-voice) is not installed")});
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        QVERIFY(!v.engine());
        QVERIFY(v.speech.isOff());
        QCOMPARE(v.notices(), QStringList{SystemSpeech::offNotice()});
        QCOMPARE(logged.last(), QStringLiteral("speech is off: the voice process (tarvell-voice) is not installed"));
    }

    // The next game brings the preferred engine back where flite took over:
    // it opens beside flite, which speaks on until it is ready and takes
    // over between two texts. Back, it has a short time to begin its first
    // text; when it fails, flite opens again at once, so the game loses one
    // text at most (none when it does not open).
    void theNextGameTriesThePreferredEngineAgain_data()
    {
        QTest::addColumn<QString>("tried");
        QTest::newRow("it speaks") << "speaks";
        QTest::newRow("it answers but cannot play") << "silent";
        QTest::newRow("it answers but fails the text") << "fails";
        QTest::newRow("it does not open") << "hangs";
        QTest::newRow("it cannot open") << "cannot";
    }

    void theNextGameTriesThePreferredEngineAgain()
    {
        QFETCH(QString, tried);
        Voice v;
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        v.engine()->fail(QStringLiteral("no socket"));
        FakeEngine *flite = v.last();
        flite->ready();
        flite->tell(Kind::Done); // the greeting, said in full

        v.speech.tryAgain(); // Start Game
        QCOMPARE(v.made.size(), 3);
        FakeEngine *speechd = v.last();
        QCOMPARE(speechd->name, QStringLiteral("speechd"));
        v.speak(QStringLiteral("B-1. B1"), true);
        QCOMPARE(flite->said.last(), QStringLiteral("B-1. B1")); // flite speaks on meanwhile
        if (tried == QLatin1String("hangs") || tried == QLatin1String("cannot")) {
            if (tried == QLatin1String("hangs"))
                v.speech.trialTimer()->fire();
            else
                speechd->fail(QStringLiteral("no socket"));
            QVERIFY(v.released(2));
            QVERIFY(!v.speech.trialTimer());
            flite->tell(Kind::Done);
            v.speak(QStringLiteral("B-2. B2"), true);
            QCOMPARE(flite->said.last(), QStringLiteral("B-2. B2"));
            QVERIFY2(v.hasLogged(tried == QLatin1String("hangs")
                                     ? QStringLiteral("speech-dispatcher did not start in time")
                                     : QStringLiteral("speech-dispatcher could not start")),
                     qPrintable(v.log()));
            QVERIFY(!v.speech.isOff());
            return;
        }
        speechd->ready();
        QVERIFY(!v.released(1)); // not in the middle of a text
        flite->tell(Kind::Done);
        QVERIFY(v.released(1));
        v.speak(QStringLiteral("B-2. B2"), true);
        QCOMPARE(speechd->said, QStringList{"B-2. B2"});
        if (tried == QLatin1String("speaks")) {
            speechd->tell(Kind::Begun);
            speechd->tell(Kind::Done);
            QVERIFY(!v.speech.textTimer().isRunning());
            QCOMPARE(v.made.size(), 3);
            return;
        }
        QCOMPARE(v.speech.textTimer().period(), SystemSpeech::TrialTextMs);
        if (tried == QLatin1String("silent"))
            v.speech.textTimer().fire(); // no sign of the text in its short time
        else
            speechd->tell(Kind::Failed, QStringLiteral("no audio"));
        QVERIFY(v.released(2));
        FakeEngine *back = v.last();
        QCOMPARE(back->name, QStringLiteral("flite")); // at once, before the next call
        back->ready();
        v.speak(QStringLiteral("B-3. B3"), true);
        QCOMPARE(back->said, QStringList{"B-3. B3"});
        QVERIFY(v.notices().isEmpty());
    }

    // Where the voice holds no engine when the preferred one is ready again,
    // the next text goes to it, and the other one is not opened at all.
    void aPreferredEngineReadyAgainTakesTheNextTextDirectly()
    {
        Voice v;
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        FakeEngine *speechd = v.engine();
        speechd->ready();
        speechd->fail(QStringLiteral("speech-dispatcher went away")); // nothing waits: no engine opens
        QVERIFY(v.released(0));
        v.speech.tryAgain();
        FakeEngine *back = v.last();
        QCOMPARE(back->name, QStringLiteral("speechd"));
        back->ready();
        v.speak(QStringLiteral("O-69. O6,9"), true);
        v.speech.startTimer().fire();
        QCOMPARE(v.made.size(), 2);
        QCOMPARE(back->said, QStringList{"O-69. O6,9"});
        QCOMPARE(v.speech.textTimer().period(), SystemSpeech::TrialTextMs);
    }

    // Another program on the same speech-dispatcher (a screen reader's cancel
    // of all) ends the text in hand: it is over, not failed and not said
    // again; the engine is kept and the next text goes to it with its own
    // time. With nothing in hand the text timer is off.
    void aTextStoppedByAnotherProgramIsOverNotFailed_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("nothing waits") << "nothing waits";
        QTest::newRow("a text waits") << "a text waits";
        QTest::newRow("the preferred engine tried beside") << "beside a trial";
        QTest::newRow("the preferred engine on trial") << "on trial";
    }

    void aTextStoppedByAnotherProgramIsOverNotFailed()
    {
        QFETCH(QString, when);
        Voice v;
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        FakeEngine *e = v.engine();
        if (when == QLatin1String("beside a trial") || when == QLatin1String("on trial")) {
            e->fail(QStringLiteral("no socket"));
            e = v.last(); // flite
            e->ready();
            e->tell(Kind::Done);
            v.speech.tryAgain();
            if (when == QLatin1String("on trial")) {
                v.last()->ready(); // takes over at once: flite has nothing in hand
                e = v.last();
                QCOMPARE(e->name, QStringLiteral("speechd"));
            }
        } else {
            e->ready();
            e->tell(Kind::Done);
        }
        const int engines = int(v.made.size());
        const qsizetype setUp = logged.size();
        v.speak(QStringLiteral("B-1. B1"), true);
        if (when == QLatin1String("a text waits"))
            v.speak(QStringLiteral("B-2. B2"));
        e->tell(Kind::Begun);
        e->tell(Kind::Stopped); // no stop was asked
        QVERIFY(e->stops.isEmpty());
        QCOMPARE(e->said.count(QStringLiteral("B-1. B1")), 1); // not said again
        if (when == QLatin1String("a text waits")) {
            QCOMPARE(e->said.last(), QStringLiteral("B-2. B2"));
            QCOMPARE(v.speech.textTimer().period(), SystemSpeech::TextBaseMs + 7 * SystemSpeech::TextPerCharacterMs);
            QVERIFY(v.speech.textTimer().isRunning());
            e->tell(Kind::Done);
        } else {
            QCOMPARE(v.speech.phase(), SystemSpeech::Phase::Ready);
            QVERIFY(!v.speech.textTimer().isRunning());
        }
        QCOMPARE(v.speech.trialTimer() != nullptr, when == QLatin1String("beside a trial"));
        v.speak(QStringLiteral("B-3. B3"), true);
        QCOMPARE(e->said.last(), QStringLiteral("B-3. B3"));
        QCOMPARE(v.made.size(), engines);
        QVERIFY(!v.released(int(v.made.indexOf(e))));
        QVERIFY2(logged.mid(setUp).filter(QStringLiteral("could not")).isEmpty(), qPrintable(v.log()));
    }

    // After a rest the next game reads the engines again and comes back at
    // once on the fallback, with the preferred engine opening beside it: one
    // that hangs costs no call, one ready first takes over from the fallback
    // still opening, and a voice process put back since is found.
    void theNextGameAfterARestSpeaksAtOnce_data()
    {
        QTest::addColumn<QString>("preferred");
        QTest::newRow("speech-dispatcher hangs") << "hangs";
        QTest::newRow("speech-dispatcher ready first") << "ready first";
        QTest::newRow("the voice process put back") << "put back";
    }

    void theNextGameAfterARestSpeaksAtOnce()
    {
        QFETCH(QString, preferred);
        Voice v;
        if (preferred == QLatin1String("put back"))
            v.installed = {{}, QStringLiteral("the voice process (tarvell-voice) is not installed")};
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        if (preferred == QLatin1String("put back")) {
            QVERIFY(!v.engine());
            v.speech.tryAgain(); // still missing
            QVERIFY(v.made.isEmpty());
            v.installed = {{QStringLiteral("speechd"), QStringLiteral("flite")}, {}};
        } else {
            v.engine()->fail(QStringLiteral("no socket"));
            v.last()->fail(QStringLiteral("no audio"));
            v.last()->fail(QStringLiteral("no socket"));
        }
        QVERIFY(v.speech.isOff());
        QCOMPARE(v.notices().size(), 1);
        const int read = v.enginesRead;
        const int before = int(v.made.size());

        v.speech.tryAgain(); // Start Game
        QCOMPARE(v.enginesRead, read + 1);
        QCOMPARE(v.made.size(), before + 2);
        FakeEngine *speechd = v.made.at(before).data();
        FakeEngine *flite = v.last();
        QCOMPARE(speechd->name, QStringLiteral("speechd"));
        QCOMPARE(flite->name, QStringLiteral("flite"));
        FakeEngine *speaks = flite;
        if (preferred == QLatin1String("ready first")) {
            speechd->ready(); // flite has not opened yet
            QVERIFY(v.released(before + 1));
            speaks = speechd;
        } else {
            flite->ready();
        }
        v.speak(QStringLiteral("B-1. B1"), true);
        QCOMPARE(speaks->said, QStringList{"B-1. B1"});
        if (preferred == QLatin1String("hangs")) {
            v.speech.trialTimer()->fire();
            QVERIFY(v.released(before));
        }
        speaks->tell(Kind::Begun);
        speaks->tell(Kind::Done);
        QVERIFY(!v.speech.isOff());
        QCOMPARE(v.noticesShown(), 0);
        QCOMPARE(v.notices().size(), 1);
    }

    // The preferred engine opened afresh (from the first text of the
    // evening) and still not ready when it would be if well: it goes on
    // opening beside the fallback, which speaks meanwhile, and takes over
    // once ready (at once from a fallback still opening, otherwise between
    // two texts); one that never opens is given up on without costing a
    // text. Ready in good time, it is the only engine opened; after the
    // fallback failed in this row, it is waited for as before.
    void aPreferredEngineSlowToOpenCostsNoText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("ready in good time") << "in time";
        QTest::newRow("never ready") << "hangs";
        QTest::newRow("ready while the fallback speaks") << "late";
        QTest::newRow("ready before the fallback") << "before the fallback";
        QTest::newRow("after the fallback failed") << "fallback failed";
    }

    void aPreferredEngineSlowToOpenCostsNoText()
    {
        QFETCH(QString, how);
        Voice v;
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        FakeEngine *speechd = v.engine();
        QVERIFY(v.speech.standInTimer().isRunning());
        if (how == QLatin1String("in time")) {
            speechd->ready();
            QVERIFY(!v.speech.standInTimer().isRunning());
            QCOMPARE(speechd->said, QStringList{"Hello! Let's play Bingo!"});
            QCOMPARE(v.made.size(), 1);
            return;
        }
        if (how == QLatin1String("fallback failed")) {
            speechd->fail(QStringLiteral("no socket"));
            v.last()->fail(QStringLiteral("no audio"));
            QCOMPARE(v.last()->name, QStringLiteral("speechd"));
            QVERIFY(!v.speech.standInTimer().isRunning());
            QVERIFY(!v.speech.trialTimer());
            QCOMPARE(v.speech.openTimer().period(), SystemSpeech::OpenMs);
            return;
        }
        v.speech.standInTimer().fire();
        QCOMPARE(v.made.size(), 2);
        FakeEngine *flite = v.last();
        QCOMPARE(flite->name, QStringLiteral("flite"));
        QVERIFY(!v.released(0));
        QVERIFY(v.speech.trialTimer());
        if (how == QLatin1String("before the fallback")) {
            speechd->ready();
            QVERIFY(v.released(1));
            QCOMPARE(speechd->said, QStringList{"Hello! Let's play Bingo!"});
            return;
        }
        flite->ready();
        QCOMPARE(flite->said, QStringList{"Hello! Let's play Bingo!"});
        flite->tell(Kind::Begun);
        if (how == QLatin1String("hangs")) {
            v.speech.trialTimer()->fire();
            QVERIFY(v.released(0));
            QVERIFY(v.hasLogged(QStringLiteral("speech-dispatcher did not start in time")));
            flite->tell(Kind::Done);
            v.speak(QStringLiteral("B-1. B1"), true);
            QCOMPARE(flite->said.last(), QStringLiteral("B-1. B1"));
        } else {
            speechd->ready();
            QVERIFY(!v.released(1)); // not in the middle of a text
            flite->tell(Kind::Done);
            QVERIFY(v.released(1));
            v.speak(QStringLiteral("B-1. B1"), true);
            QCOMPARE(speechd->said, QStringList{"B-1. B1"});
        }
        QCOMPARE(v.made.size(), 2);
        QVERIFY(!v.speech.isOff());
        QVERIFY(v.notices().isEmpty());
        QVERIFY2(!v.hasLogged(QStringLiteral("could not")), qPrintable(v.log()));
    }

    // A trial let go (the voice process tells that its engine is not
    // installed, or that none is) hears its engine no more: a report the
    // engine makes before the trial is deleted is not heard, and the voice
    // goes on as it was.
    void aTrialLetGoOfIsNotHeard_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("ready"); // what the trial's engine then reports
        const QStringList fliteOnly{QStringLiteral("flite")};
        QTest::newRow("preferred engine not installed, then ready") << fliteOnly << true;
        QTest::newRow("preferred engine not installed, then failed") << fliteOnly << false;
        QTest::newRow("no engine installed, then ready") << QStringList() << true;
        QTest::newRow("no engine installed, then failed") << QStringList() << false;
    }

    void aTrialLetGoOfIsNotHeard()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, ready);
        Voice v;
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        v.engine()->fail(QStringLiteral("no socket"));
        v.last()->fail(QStringLiteral("no audio"));
        v.last()->fail(QStringLiteral("no socket"));
        QVERIFY(v.speech.isOff());
        const int before = int(v.made.size());
        v.speech.tryAgain(); // after a rest: flite at once, speech-dispatcher beside it
        FakeEngine *speechd = v.made.at(before).data();
        FakeEngine *flite = v.last();
        QCOMPARE(speechd->name, QStringLiteral("speechd"));
        flite->installed(installed); // lets the trial go (or switches the voice off)
        QVERIFY(!v.speech.trialTimer());
        if (ready)
            speechd->ready();
        else
            speechd->fail(QStringLiteral("no socket"));
        QVERIFY(v.released(before));
        QVERIFY2(!v.hasLogged(QStringLiteral("speech engine ready: speech-dispatcher")), qPrintable(v.log()));
        QCOMPARE(v.made.size(), before + 2);
        if (installed.isEmpty()) {
            QVERIFY(v.speech.isOff());
            return;
        }
        QVERIFY(!v.released(before + 1));
        flite->ready();
        v.speak(QStringLiteral("B-1. B1"), true);
        QCOMPARE(flite->said, QStringList{"B-1. B1"});
        QVERIFY(!v.speech.isOff());
    }

    // After a few failures in a row the voice is off: the operator is told
    // once an outage, no engine is kept, and the texts that follow cost
    // nothing until the voice is asked to try again. A text said in full
    // ends the row and takes the notice away.
    void theVoiceGoesOffAndTriesAgain()
    {
        Voice v;
        v.speak(QStringLiteral("Hello! Let's play Bingo!"));
        v.engine()->fail(QStringLiteral("no socket")); // 1: speechd does not open
        FakeEngine *flite = v.last();
        flite->ready();
        flite->tell(Kind::Failed, QStringLiteral("No audio device available.")); // 2
        QVERIFY(v.released(1));                                                  // nothing to say: not kept
        v.speak(QStringLiteral("Game Paused."));
        flite = v.engine(); // afresh
        QCOMPARE(flite->name, QStringLiteral("flite"));
        flite->ready();
        flite->tell(Kind::Done); // said in full: the row starts again
        v.speak(QStringLiteral("B-7. B,7"), true);
        flite->tell(Kind::Failed, QStringLiteral("No audio device available.")); // 1
        QVERIFY(v.released(2));
        v.speak(QStringLiteral("I-16. I1,6"), true);
        QVERIFY(!v.speech.isOff());
        QCOMPARE(v.engine()->name, QStringLiteral("flite"));          // the engine that failed a text, afresh
        v.last()->fail(QStringLiteral("No audio device available.")); // 2
        v.last()->fail(QStringLiteral("no socket"));                  // 3: speechd
        QVERIFY(v.speech.isOff());
        QCOMPARE(v.made.size(), 5);
        for (int i = 0; i < v.made.size(); ++i)
            QVERIFY(v.released(i));
        QCOMPARE(v.notices(), QStringList{SystemSpeech::offNotice()});
        QVERIFY(!v.notices().first().contains(QLatin1Char('\n')));
        QCOMPARE(logged.last(), QStringLiteral("speech is off: speech-dispatcher could not start (no socket); flite "
                                               "could not start (No audio device available)"));

        v.speak(QStringLiteral("G-52. G5,2"), true);
        QVERIFY(!v.speech.startTimer().isRunning()); // no engine is opened
        QCOMPARE(v.made.size(), 5);

        // The next game: flite at once for the first call, speech-dispatcher
        // beside it.
        v.speech.tryAgain();
        QCOMPARE(v.made.size(), 7);
        FakeEngine *tried = v.made.at(5).data();
        FakeEngine *again = v.last();
        QCOMPARE(tried->name, QStringLiteral("speechd"));
        QCOMPARE(again->name, QStringLiteral("flite"));
        again->ready();
        v.speak(QStringLiteral("O-75. O7,5"), true);
        QCOMPARE(again->said, QStringList{"O-75. O7,5"});
        QCOMPARE(v.noticesShown(), 1); // until a text is said in full
        again->tell(Kind::Begun);
        again->tell(Kind::Done);
        QCOMPARE(v.noticesShown(), 0);

        // A second outage is told again.
        tried->fail(QStringLiteral("no socket")); // not tried again in this game: no failure
        v.speak(QStringLiteral("I-16. I1,6"), true);
        again->tell(Kind::Failed, QStringLiteral("No audio device available."));
        for (int i = 1; i < SystemSpeech::FailuresBeforeOff; ++i) {
            v.speak(QStringLiteral("I-16. I1,6"), true);
            FakeEngine *e = v.engine();
            e->ready();
            e->tell(Kind::Failed, QStringLiteral("No audio device available."));
        }
        QVERIFY(v.speech.isOff());
        QCOMPARE(v.notices().size(), 2);
        QCOMPARE(v.noticesShown(), 1);
    }
};

QTEST_GUILESS_MAIN(SystemSpeechTest)
#include "tst_system_speech.moc"
