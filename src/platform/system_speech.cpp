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
}

SystemSpeech::~SystemSpeech()
{
    releaseEngine();
}

QString SystemSpeech::offNotice(const QString &reason)
{
    return QStringLiteral("The voice is off: %1. The calls go on without it; the voice is tried again at the "
                          "next game or when Sound is switched on.")
        .arg(reason);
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
    if (!m_engine) {
        if (!m_startTimer.isRunning())
            m_startTimer.setMode(Timer::Single);
        return;
    }
    next();
}

void SystemSpeech::tryAgain()
{
    if (!m_off)
        return;
    qCInfo(lcSpeech) << "speech: trying again";
    m_off = false;
    m_failures = 0;
    m_reasons.clear();
    m_engineIndex = 0;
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
    m_engine->StateChanged = [this, engine = m_engine.get()](SpeechEngine::State state, const QString &error) {
        if (engine == m_engine.get()) // a released engine has no say any more
            engineStateChanged(state, error);
    };
    m_deadline.setPeriod(StartMs);
    m_deadline.setMode(Timer::Single);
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
    case SpeechEngine::State::Speaking:
        break;
    case SpeechEngine::State::Ready:
        m_deadline.setMode(Timer::Off);
        if (before == SpeechEngine::State::Starting)
            qCInfo(lcSpeech).noquote() << "speech engine ready:" << engineLabel();
        if (m_busy) {
            m_busy = false;
            if (!m_current.isEmpty()) { // said in full
                m_current.clear();
                m_failures = 0;
                m_reasons.clear();
                m_engineFailed = false;
            }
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
    m_deadline.setPeriod(TextBaseMs + TextPerCharacterMs * int(m_current.size()));
    m_deadline.setMode(Timer::Single);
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
    releaseEngine();
    m_engineIndex = (m_engineIndex + 1) % int(m_engines.size());
    if (!m_queue.isEmpty())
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
        MessageBoxes::instance().inform(offNotice(reason));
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
