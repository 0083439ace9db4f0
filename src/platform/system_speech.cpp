#include "platform/system_speech.h"

#include "platform/first_frame.h"
#include "platform/message_boxes.h"

namespace {
// The name an engine goes by for the operator.
QString label(const QString &engine)
{
    return engine == QLatin1String("speechd") ? QStringLiteral("speech-dispatcher") : engine;
}
} // namespace

SystemSpeech::SystemSpeech(EngineList engines, EngineFactory makeEngine)
    : m_engineList(std::move(engines))
    , m_makeEngine(std::move(makeEngine))
{
    m_startTimer.setPeriod(250);
    m_startTimer.Action = [this](Timer *) {
        FirstFrame::whenShown(&m_lifetime, FirstFrameWaitMs, [this] { startEngine(); });
    };
    m_deadline.Action = [this](Timer *) { deadlinePassed(); };
    m_candidateDeadline.setPeriod(StartMs);
    m_candidateDeadline.Action = [this](Timer *) {
        dropCandidate(QStringLiteral("%1 did not start in time").arg(label(m_engines.value(0))));
    };
}

SystemSpeech::~SystemSpeech()
{
    m_candidate.reset();
    releaseEngine();
}

QString SystemSpeech::offNotice()
{
    return QStringLiteral("The voice is off until the next game or Sound is switched on again.");
}

void SystemSpeech::say(const QString &text, bool interrupt)
{
    if (m_off)
        return;
    if (interrupt) {
        m_queue.clear();
        if (m_busy && !m_current.isEmpty()) {
            m_current.clear(); // stopped, not failed
            m_engine->stop();
        }
    }
    m_queue.append(text);
    promoteCandidate();
    if (!m_engine) {
        if (!m_startTimer.isRunning())
            m_startTimer.setMode(Timer::Single);
        return;
    }
    next();
}

void SystemSpeech::tryAgain()
{
    if (m_off) {
        qCInfo(lcSpeech) << "speech: trying again";
        m_off = false;
        m_failures = 0;
        m_reasons.clear();
        m_engineIndex = 0;
        return;
    }
    if (m_engineIndex == 0 || m_candidate || !m_enginesKnown)
        return; // on the preferred engine already, or on the way back to it
    qCInfo(lcSpeech).noquote() << "speech: trying" << label(m_engines.value(0)) << "again";
    startCandidate();
}

void SystemSpeech::startCandidate()
{
    m_candidate = m_makeEngine(m_engines.value(0));
    m_candidateReady = false;
    m_candidate->StateChanged = [this, engine = m_candidate.get()](SpeechEngine::State state, const QString &error) {
        if (engine == m_candidate.get())
            candidateStateChanged(state, error);
    };
    m_candidateDeadline.setMode(Timer::Single);
}

void SystemSpeech::candidateStateChanged(SpeechEngine::State state, const QString &error)
{
    if (state == SpeechEngine::State::Error) {
        dropCandidate(QStringLiteral("%1 could not start (%2)").arg(label(m_engines.value(0)), error.trimmed()));
    } else if (state == SpeechEngine::State::Ready && !m_candidateReady) {
        m_candidateDeadline.setMode(Timer::Off);
        m_candidateReady = true;
        qCInfo(lcSpeech).noquote() << "speech engine ready:" << label(m_engines.value(0));
        promoteCandidate();
    }
}

// The preferred engine, ready, takes over from the one in use once that has
// no text in hand.
void SystemSpeech::promoteCandidate()
{
    if (!m_candidateReady || m_busy || m_off)
        return;
    releaseEngine();
    m_engine = std::move(m_candidate);
    m_candidateReady = false;
    watch(*m_engine);
    m_engineIndex = 0;
    m_state = SpeechEngine::State::Ready;
    m_retrying = true;
    next();
}

// The voice goes on with the engine in use; the preferred one is tried at
// the next game again.
void SystemSpeech::dropCandidate(const QString &why)
{
    qCWarning(lcSpeech).noquote() << why;
    m_candidateDeadline.setMode(Timer::Off);
    m_candidateReady = false;
    if (m_candidate)
        m_candidate.release()->deleteLater(); // it may be reporting right now
}

void SystemSpeech::startEngine()
{
    if (m_off || m_engine)
        return;
    if (!m_enginesKnown) {
        m_engines = m_engineList();
        m_enginesKnown = true;
    }
    if (m_engines.isEmpty()) {
        switchOff();
        return;
    }
    m_engine = m_makeEngine(m_engines.at(m_engineIndex));
    m_state = SpeechEngine::State::Starting;
    m_busy = false;
    watch(*m_engine);
    armDeadline(StartMs);
}

// Hears the engine in use; a released engine has no say any more.
void SystemSpeech::watch(SpeechEngine &engine)
{
    engine.StateChanged = [this, e = &engine](SpeechEngine::State state, const QString &error) {
        if (e == m_engine.get())
            engineStateChanged(state, error);
    };
    engine.EnginesInstalled = [this, e = &engine](const QStringList &installed) {
        if (e == m_engine.get())
            enginesInstalled(installed);
    };
}

// The engines of the list that are installed, in the same order. Where the
// one starting is not, the first that is starts instead (not a failure).
void SystemSpeech::enginesInstalled(const QStringList &installed)
{
    QStringList engines;
    for (const QString &engine : std::as_const(m_engines))
        if (installed.contains(engine))
            engines << engine;
    if (engines == m_engines)
        return;
    const QString starting = m_engines.value(m_engineIndex);
    qCInfo(lcSpeech).noquote() << "speech engines installed:" << installed.join(QLatin1Char(' '));
    m_engines = engines;
    m_engineIndex = std::max(0, int(engines.indexOf(starting)));
    m_retrying = m_retrying && engines.size() > 1;
    if (engines.isEmpty()) {
        switchOff();
    } else if (!engines.contains(starting)) {
        releaseEngine();
        startEngine();
    }
}

void SystemSpeech::armDeadline(int ms)
{
    m_deadline.setMode(Timer::Off);
    m_deadline.setPeriod(ms);
    m_deadline.setMode(Timer::Single);
}

int SystemSpeech::textMs(const QString &text) const
{
    return TextBaseMs + TextPerCharacterMs * int(text.size());
}

void SystemSpeech::engineStateChanged(SpeechEngine::State state, const QString &engineError)
{
    QString error = engineError.trimmed();
    while (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    if (error.isEmpty())
        error = QStringLiteral("no reason given");
    const SpeechEngine::State before = m_state;
    m_state = state;
    switch (state) {
    case SpeechEngine::State::Starting:
        break;
    case SpeechEngine::State::Speaking:
        // Progress: the text in hand has its own time from now on.
        if (m_busy && !m_current.isEmpty())
            armDeadline(textMs(m_current));
        break;
    case SpeechEngine::State::Ready:
        if (before == SpeechEngine::State::Starting) {
            m_deadline.setMode(Timer::Off);
            qCInfo(lcSpeech).noquote() << "speech engine ready:" << engineLabel();
        } else if (before == SpeechEngine::State::Error) {
            m_deadline.setMode(Timer::Off); // back by itself
        }
        if (m_busy) {
            m_busy = false;
            if (!m_current.isEmpty()) { // said in full
                m_deadline.setMode(Timer::Off);
                m_current.clear();
                m_failures = 0;
                m_reasons.clear();
                m_engineFailed = false;
                m_retrying = false;
            }
            // A text stopped is no progress: the time runs on for the next.
        }
        if (m_candidateReady) {
            promoteCandidate();
            return;
        }
        next();
        if (m_engineFailed && !m_busy) // back, but with nothing to say: the next text starts it afresh
            releaseEngine();
        break;
    case SpeechEngine::State::Error:
        m_deadline.setMode(Timer::Off);
        m_busy = false;
        if (before == SpeechEngine::State::Starting) {
            failed(QStringLiteral("%1 could not start (%2)").arg(engineLabel(), error));
            if (!m_off)
                nextEngine();
            return;
        }
        m_engineFailed = true;
        failed(QStringLiteral("%1 could not speak (%2)").arg(engineLabel(), error));
        if (!m_off) { // it may come back by itself
            m_deadline.setPeriod(RecoverMs);
            m_deadline.setMode(Timer::Single);
        }
        break;
    }
}

void SystemSpeech::next()
{
    if (m_off || !m_engine || m_state != SpeechEngine::State::Ready || m_busy || m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    m_busy = true;
    if (!m_deadline.isRunning())
        armDeadline(m_retrying ? RetryTextMs : textMs(m_current));
    m_engine->say(m_current);
}

void SystemSpeech::deadlinePassed()
{
    if (!m_engine)
        return;
    if (m_state == SpeechEngine::State::Starting)
        failed(QStringLiteral("%1 did not start in time").arg(engineLabel()));
    else if (m_state != SpeechEngine::State::Error) // its failure is counted already
        failed(QStringLiteral("%1 did not finish speaking in time").arg(engineLabel()));
    if (!m_off)
        nextEngine();
}

// Releases the engine, which has failed, and starts the other one (or this
// one afresh) when there is something to say.
void SystemSpeech::nextEngine()
{
    // The preferred engine tried again has failed: the other one starts at
    // once, ready for the next text.
    const bool atOnce = m_retrying;
    m_retrying = false;
    releaseEngine();
    m_engineIndex = (m_engineIndex + 1) % int(m_engines.size());
    if (!m_queue.isEmpty() || atOnce)
        startEngine();
}

void SystemSpeech::failed(const QString &why)
{
    if (m_current.isEmpty())
        qCWarning(lcSpeech).noquote() << why;
    else
        qCWarning(lcSpeech).noquote() << "could not say" << m_current << "-" << why;
    m_current.clear();
    m_reasons[m_engines.value(m_engineIndex)] = why;
    if (++m_failures >= FailuresBeforeOff)
        switchOff();
}

void SystemSpeech::switchOff()
{
    m_off = true;
    m_retrying = false;
    if (m_candidate)
        dropCandidate(QStringLiteral("speech is off: %1 is not tried again now").arg(label(m_engines.value(0))));
    m_queue.clear();
    m_current.clear();
    releaseEngine();
    m_startTimer.setMode(Timer::Off);
    QStringList reasons;
    for (const QString &engine : std::as_const(m_engines))
        if (m_reasons.contains(engine))
            reasons << m_reasons.value(engine);
    const QString reason =
        reasons.isEmpty() ? QStringLiteral("no speech engine is installed") : reasons.join(QStringLiteral("; "));
    qCWarning(lcSpeech).noquote() << "speech is off:" << reason;
    if (!m_told) {
        m_told = true;
        MessageBoxes::instance().inform(offNotice());
    }
}

void SystemSpeech::releaseEngine()
{
    m_deadline.setMode(Timer::Off);
    m_busy = false;
    m_engineFailed = false;
    m_state = SpeechEngine::State::Starting;
    if (m_engine)
        m_engine.release()->deleteLater(); // it may be reporting right now
}

QString SystemSpeech::engineLabel() const
{
    return label(m_engines.value(m_engineIndex));
}
