#pragma once

#include "platform/speech.h"
#include "platform/speech_engine.h"
#include "platform/timer.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>

// The caller's voice over the system's speech engines, tried in order of
// preference (speech-dispatcher, then flite), each in a voice process of its
// own. The first engine is started a moment after the first text, and not
// before the program's first frame is on the screen, so that it never holds
// up that frame. Texts go to the engine one at a time.
//
// A text that fails is logged and dropped, and the next one is tried: on the
// same engine when it comes back ready by itself, otherwise on a fresh engine,
// the other one first. An engine that does not start in good time, or shows
// no progress on the texts it is given (a text begun or ended), counts as
// failed: its time runs from the earliest text handed over since its last
// progress, and an interrupting text does not start it again. A failed engine
// is released; one that came back is kept only while it has texts to say, so
// that a voice whose audio is gone holds no engine at rest. After a few
// failures in a row the voice is off: the operator is told once, in one line,
// without waiting for an answer, and the texts that follow are only logged,
// until tryAgain() (the next game, or Sound switched on again).
//
// tryAgain() also brings the preferred engine back where the voice went to
// another: it starts beside the one in use, which speaks on until the
// preferred one is ready and takes over between two texts. It then has a
// short time to begin its first text, after which the other one starts again
// at once, so that a preferred engine that answers but cannot play costs no
// more than one text, and one that does not start costs none.
class SystemSpeech : public Speech
{
public:
    using EngineList = std::function<QStringList()>;
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>(const QString &name)>;

    // Failures in a row after which the voice is off.
    static constexpr int FailuresBeforeOff = 3;
    // Time for an engine to start (speech-dispatcher lists its voices, some
    // seconds), and for a text: a base and a time per character.
    static constexpr int StartMs = 15000;
    static constexpr int TextBaseMs = 5000;
    static constexpr int TextPerCharacterMs = 150;
    // Time for a failed engine to come back ready by itself.
    static constexpr int RecoverMs = 1000;
    // Time for the preferred engine, back, to begin its first text.
    static constexpr int RetryTextMs = 3000;
    // The longest the first engine waits for the first frame.
    static constexpr int FirstFrameWaitMs = 2000;

    // The engines installed, in order of preference (asked when the first is
    // needed), and how one is made.
    SystemSpeech(EngineList engines, EngineFactory makeEngine);
    ~SystemSpeech() override;

    void tryAgain() override;

    bool isOff() const { return m_off; }
    // The timer that starts the first engine, and the one that gives an engine
    // its time (for tests, which run timers by hand).
    Timer &startTimer() { return m_startTimer; }
    Timer &deadline() { return m_deadline; }
    // The time the preferred engine, tried again, has to start.
    Timer &candidateDeadline() { return m_candidateDeadline; }

    // The operator's notice when the voice goes off (the reasons are logged).
    static QString offNotice();

protected:
    void say(const QString &text, bool interrupt) override;

private:
    void startEngine();
    void watch(SpeechEngine &engine);
    void startCandidate();
    void candidateStateChanged(SpeechEngine::State state, const QString &error);
    void promoteCandidate();
    void dropCandidate(const QString &why);
    void enginesInstalled(const QStringList &installed);
    void engineStateChanged(SpeechEngine::State state, const QString &error);
    void armDeadline(int ms);
    int textMs(const QString &text) const;
    void next();
    void deadlinePassed();
    void failed(const QString &why);
    void releaseEngine();
    void switchOff();
    QString engineLabel() const;
    void nextEngine();

    EngineList m_engineList;
    QStringList m_engines;
    bool m_enginesKnown = false;
    EngineFactory m_makeEngine;
    int m_engineIndex = 0;
    std::unique_ptr<SpeechEngine> m_engine;
    SpeechEngine::State m_state = SpeechEngine::State::Starting;
    QStringList m_queue;
    QString m_current;                // the text the engine has in hand
    bool m_busy = false;              // the engine has a text in hand (or is stopping one)
    bool m_engineFailed = false;      // its last text failed, and none has been said in full since
    int m_failures = 0;               // in a row
    QMap<QString, QString> m_reasons; // the last failure of each engine in this row, by name
    bool m_off = false;
    bool m_told = false;
    bool m_retrying = false;                   // the preferred engine, tried again, has not yet said a text in full
    std::unique_ptr<SpeechEngine> m_candidate; // the preferred engine, tried again beside the one in use
    bool m_candidateReady = false;
    Timer m_startTimer;
    Timer m_deadline;
    Timer m_candidateDeadline;
    QObject m_lifetime; // ends what waits for the first frame
};
