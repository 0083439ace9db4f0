#pragma once

#include "platform/speech.h"
#include "platform/speech_engine.h"
#include "platform/timer.h"

#include <QElapsedTimer>
#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>

class EngineTrial;

// The caller's voice over the system's speech engines, tried in order of
// preference (speech-dispatcher, then flite), each in a voice process of its
// own. The first engine is opened a moment after the first text, and not
// before the program's first frame is on the screen, so that it never holds
// up that frame. Texts go to the engine one at a time, each with a number of
// its own: a report about any other text than the one in hand is not heard.
//
// The voice is one state machine (Phase). Its events are the texts, the
// engine's reports and four timers, one for each thing it waits for: the
// start (the first frame), the engine's opening, the text in hand, and the
// preferred engine's opening as long as it takes when it is well.
//
// A text that fails is logged and dropped, and the next one is tried on the
// same engine; an engine that fails (it does not open, goes away, or shows no
// progress on its texts in good time) is released, and the other one starts
// when there is something to say. Progress is a text begun or said to its
// end: the text timer runs from the earliest text handed over since the last
// progress, so that texts that interrupt one another never hold it off. An
// engine that failed a text is kept only while it has texts to say, so that a
// voice whose audio is gone holds no engine at rest. A text that another
// program ended (a screen reader's cancel on the same speech-dispatcher) is
// over, not failed. After a few failures in a row the voice is off: the
// operator is told in one line, without waiting for an answer, and the texts
// that follow are only logged, until tryAgain() (the next game, or Sound
// switched on again). The notice is shown once an outage and taken away when
// a text is next said in full.
//
// tryAgain() also brings the preferred engine back where the voice went to
// another or rested: it opens beside the one in use (EngineTrial), which
// speaks on until the preferred one is ready and takes over between two
// texts (at once from an engine still opening). It then has a short time to
// begin its first text, after which the other one opens again at once, so
// that a preferred engine that answers but cannot play costs no more than
// one text, and one that does not open costs none. After a rest the engines
// are read again, and the fallback opens at once beside the preferred one.
// The preferred engine opened afresh that is still not ready after StandInMs
// goes on opening in the same way, as a trial beside the fallback, which
// opens then (unless it has failed in this row): an engine that hangs as it
// opens costs no call, from the first text of the evening.
//
// A trial is let go in one way (letGoOfTrial): its engine's reports are
// detached first, then it is deleted once it has returned.
class SystemSpeech : public Speech
{
public:
    // The engines installed, in order of preference, and why there is none
    // when the list is empty.
    struct Engines
    {
        QStringList names;
        QString whyNone;
    };
    using EngineList = std::function<Engines()>;
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>(const QString &name)>;

    enum class Phase {
        Idle,     // no engine; the first text opens one
        Opening,  // an engine is opening
        Ready,    // the engine waits for a text
        Speaking, // the engine has a text in hand
        Stopping, // the text in hand is being stopped for another
        Off,      // failed too often: silent until tryAgain()
    };

    // Failures in a row after which the voice is off.
    static constexpr int FailuresBeforeOff = 3;
    // Time for an engine to open, and for a text: a base and a time per
    // character (a text handed over has to begin and then to end in it).
    static constexpr int OpenMs = 15000;
    static constexpr int TextBaseMs = 5000;
    static constexpr int TextPerCharacterMs = 150;
    // Time for the preferred engine, back, to begin its first text.
    static constexpr int TrialTextMs = 3000;
    // The longest the preferred engine takes to open when it is well (tens
    // of ms; about a second where its service is started first); where it
    // takes longer, the fallback speaks meanwhile.
    static constexpr int StandInMs = 2500;
    // From the first text to the first engine, and the longest that waits for
    // the first frame.
    static constexpr int StartDelayMs = 250;
    static constexpr int FirstFrameWaitMs = 2000;

    // The engines (asked when the first is needed), and how one is made.
    SystemSpeech(EngineList engines, EngineFactory makeEngine);
    ~SystemSpeech() override;

    void tryAgain() override;

    Phase phase() const { return m_phase; }
    bool isOff() const { return m_phase == Phase::Off; }
    // The timers, for tests, which run them by hand.
    Timer &startTimer() { return m_startTimer; }
    Timer &openTimer() { return m_openTimer; }
    Timer &textTimer() { return m_textTimer; }
    Timer &standInTimer() { return m_standInTimer; }
    // The preferred engine's time to open while it is tried again beside the
    // one in use; nullptr when none is being tried.
    Timer *trialTimer();

    // The operator's notice when the voice goes off (the reasons are logged).
    static QString offNotice();

protected:
    void say(const QString &text, bool interrupt) override;

private:
    // Events.
    void startTimerFired();
    void open();
    void reported(const SpeechEngine::Report &report);
    void enginesInstalled(const QStringList &installed);
    void opened();
    void textBegun();
    void textOver(bool saidInFull);
    void textEndedElsewhere();
    void textFailed(const QString &reason);
    void engineFailed(const QString &reason);
    void openTimerFired();
    void textTimerFired();
    void standInTimerFired();
    void trialReady();
    void trialFailed(const QString &why);

    // Steps.
    void rested();
    void readEngines();
    void tryPreferredEngine();
    void beginTrial(std::unique_ptr<SpeechEngine> engine, const QElapsedTimer *since);
    void next();
    void takeOverFromTrial();
    void letGoOfTrial();
    void awaitOpening(const QElapsedTimer &since);
    void listenTo(SpeechEngine &engine);
    void armTextTimer(int ms);
    int textMs(const QString &text) const;
    void failed(const QString &why);
    void engineGaveOut(const QString &why);
    void moveToNextEngine();
    void releaseEngine();
    void switchOff();
    QString engineLabel() const;

    EngineList m_engineList;
    EngineFactory m_makeEngine;
    QStringList m_engines;
    QString m_whyNone;
    bool m_enginesKnown = false;
    int m_engineIndex = 0;
    std::unique_ptr<SpeechEngine> m_engine;
    Phase m_phase = Phase::Idle;
    QStringList m_queue;
    int m_lastText = 0;               // the number of the last text handed to an engine
    QString m_words;                  // the text in hand; empty once it is being stopped
    bool m_engineFailed = false;      // the engine failed a text, and has said none in full since
    bool m_onTrial = false;           // the preferred engine, back, has not yet said a text in full
    int m_failures = 0;               // in a row
    QMap<QString, QString> m_reasons; // the last failure of each engine in this row, by name
    bool m_noticeShown = false;       // the operator's notice that the voice is off
    std::unique_ptr<EngineTrial> m_trial;
    QElapsedTimer m_openClock;
    Timer m_startTimer;
    Timer m_openTimer;
    Timer m_textTimer;
    Timer m_standInTimer;
    QObject m_lifetime; // ends what waits for the first frame
};
