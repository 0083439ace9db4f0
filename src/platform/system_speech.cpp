#include "platform/system_speech.h"

#include "platform/first_frame.h"
#include "platform/message_boxes.h"

namespace {
using Report = SpeechEngine::Report;

// The name an engine goes by for the operator.
QString label(const QString &engine)
{
    return engine == QLatin1String("speechd") ? QStringLiteral("speech-dispatcher") : engine;
}

// The start-up benchmark reads this line for the time an engine took to open.
void logReady(const QString &engine, qint64 openedInMs)
{
    qCInfo(lcSpeech).noquote() << "speech engine ready:" << engine
                               << QStringLiteral("(opened in %1 ms)").arg(openedInMs);
}

// What is left of an engine's time to open, opening since `since`.
int openMsLeft(const QElapsedTimer &since)
{
    return int(std::clamp<qint64>(SystemSpeech::OpenMs - since.elapsed(), 0, SystemSpeech::OpenMs));
}

QString plainReason(const QString &reason)
{
    QString text = reason.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("no reason given") : text;
}
} // namespace

// The preferred engine, opened again beside the one in use. It tells once
// whether it is ready or has failed; the voice then takes its engine over, or
// lets it go.
class EngineTrial : public QObject
{
public:
    // An engine that opens now, or one already opening since `since` (it has
    // what is left of its time).
    EngineTrial(std::unique_ptr<SpeechEngine> engine, const QString &name, std::function<void()> ready,
                std::function<void(const QString &why)> failed, const QElapsedTimer *since = nullptr)
        : m_engine(std::move(engine))
        , m_name(name)
        , m_ready(std::move(ready))
        , m_failed(std::move(failed))
    {
        if (since)
            m_clock = *since;
        else
            m_clock.start();
        m_timer.setPeriod(openMsLeft(m_clock));
        m_timer.Action = [this](Timer *) { fail(QStringLiteral("%1 did not start in time").arg(m_name)); };
        m_engine->EnginesInstalled = nullptr;
        m_engine->Reported = [this](const Report &report) {
            if (report.kind == Report::Kind::Ready && !m_isReady && !m_over) {
                m_timer.setMode(Timer::Off);
                m_isReady = true;
                m_ready();
            } else if (report.kind == Report::Kind::Failed && report.text == 0) {
                fail(QStringLiteral("%1 could not start (%2)").arg(m_name, plainReason(report.reason)));
            }
        };
        m_timer.setMode(Timer::Single);
        if (!since)
            m_engine->start();
    }

    bool isReady() const { return m_isReady; }
    qint64 openedInMs() const { return m_clock.elapsed(); }
    const QElapsedTimer &clock() const { return m_clock; }
    Timer &timer() { return m_timer; }

    // Hears its engine no more, and tells nothing more.
    void detach()
    {
        m_over = true;
        m_timer.setMode(Timer::Off);
        if (m_engine)
            m_engine->Reported = nullptr;
    }

    // The engine, ready, for the voice to use.
    std::unique_ptr<SpeechEngine> take()
    {
        detach();
        return std::move(m_engine);
    }

private:
    void fail(const QString &why)
    {
        if (m_over)
            return;
        m_over = true;
        m_timer.setMode(Timer::Off);
        m_failed(why);
    }

    std::unique_ptr<SpeechEngine> m_engine;
    QString m_name;
    std::function<void()> m_ready;
    std::function<void(const QString &why)> m_failed;
    bool m_isReady = false;
    bool m_over = false;
    QElapsedTimer m_clock;
    Timer m_timer;
};

SystemSpeech::SystemSpeech(EngineList engines, EngineFactory makeEngine)
    : m_engineList(std::move(engines))
    , m_makeEngine(std::move(makeEngine))
{
    m_startTimer.setPeriod(StartDelayMs);
    m_startTimer.Action = [this](Timer *) { startTimerFired(); };
    m_openTimer.Action = [this](Timer *) { openTimerFired(); };
    m_textTimer.Action = [this](Timer *) { textTimerFired(); };
    m_standInTimer.setPeriod(StandInMs);
    m_standInTimer.Action = [this](Timer *) { standInTimerFired(); };
}

SystemSpeech::~SystemSpeech()
{
    m_trial.reset();
    releaseEngine();
}

QString SystemSpeech::offNotice()
{
    return QStringLiteral("The voice is off until the next game or Sound is switched on again.");
}

Timer *SystemSpeech::trialTimer()
{
    return m_trial ? &m_trial->timer() : nullptr;
}

// --- Events -----------------------------------------------------------------

void SystemSpeech::say(const QString &text, bool interrupt)
{
    if (m_phase == Phase::Off)
        return;
    if (interrupt) {
        m_queue.clear();
        if (m_phase == Phase::Speaking) {
            m_phase = Phase::Stopping;
            m_words.clear(); // stopped, not failed
            m_engine->stop(m_lastText);
        }
    }
    m_queue.append(text);
    if (m_phase == Phase::Idle) {
        if (!m_startTimer.isRunning())
            m_startTimer.setMode(Timer::Single);
        return;
    }
    next();
}

void SystemSpeech::tryAgain()
{
    if (m_phase == Phase::Off) {
        rested();
        return;
    }
    if (m_engineIndex == 0 || m_trial || !m_enginesKnown)
        return; // on the preferred engine already, or on the way back to it
    tryPreferredEngine();
}

// After a rest the engines are read again (a voice process put back is
// found), and the voice comes back as after a move to the fallback: the
// fallback opens at once, ready for the first call, and the preferred engine
// opens beside it, to take over once it is ready. An engine that hangs as it
// opens costs no call.
void SystemSpeech::rested()
{
    qCInfo(lcSpeech) << "speech: trying again";
    m_phase = Phase::Idle;
    m_failures = 0;
    m_reasons.clear();
    readEngines();
    if (m_engines.isEmpty()) {
        switchOff();
        return;
    }
    m_engineIndex = int(m_engines.size()) - 1;
    if (m_engineIndex > 0)
        tryPreferredEngine();
    open();
}

void SystemSpeech::tryPreferredEngine()
{
    qCInfo(lcSpeech).noquote() << "speech: trying" << label(m_engines.value(0)) << "again";
    beginTrial(m_makeEngine(m_engines.value(0)), nullptr);
}

// The preferred engine opens beside the one in use: afresh, or going on
// from `since`.
void SystemSpeech::beginTrial(std::unique_ptr<SpeechEngine> engine, const QElapsedTimer *since)
{
    m_trial = std::make_unique<EngineTrial>(
        std::move(engine), label(m_engines.value(0)), [this] { trialReady(); },
        [this](const QString &why) { trialFailed(why); }, since);
}

void SystemSpeech::startTimerFired()
{
    FirstFrame::whenShown(&m_lifetime, FirstFrameWaitMs, [this] { open(); });
}

void SystemSpeech::open()
{
    if (m_phase != Phase::Idle)
        return; // off, or opened already
    if (!m_enginesKnown)
        readEngines();
    if (m_engines.isEmpty()) {
        switchOff();
        return;
    }
    if (m_trial && (m_trial->isReady() || m_engineIndex == 0)) { // the preferred engine is open, or opening, already
        takeOverFromTrial();
        return;
    }
    m_engine = m_makeEngine(m_engines.at(m_engineIndex));
    listenTo(*m_engine);
    QElapsedTimer now;
    now.start();
    awaitOpening(now);
    // The preferred engine, fresh, may hang as it opens: where it takes
    // longer than it does when well, a fallback that has not failed in this
    // row speaks meanwhile.
    const QString fallback = m_engines.value(m_engines.size() - 1);
    if (m_engineIndex == 0 && m_engines.size() > 1 && !m_reasons.contains(fallback))
        m_standInTimer.setMode(Timer::Single);
    m_engine->start();
}

// A report of the engine in use, about the text in hand or the engine itself;
// one about any other text is late and not heard.
void SystemSpeech::reported(const Report &report)
{
    const bool textInHand = (m_phase == Phase::Speaking || m_phase == Phase::Stopping) && report.text == m_lastText;
    switch (report.kind) {
    case Report::Kind::Ready:
        if (m_phase == Phase::Opening)
            opened();
        break;
    case Report::Kind::Begun:
        if (textInHand && m_phase == Phase::Speaking)
            textBegun();
        break;
    case Report::Kind::Done:
        if (textInHand)
            textOver(true);
        break;
    case Report::Kind::Stopped:
        if (textInHand && m_phase == Phase::Stopping)
            textOver(false);
        else if (textInHand)
            textEndedElsewhere();
        break;
    case Report::Kind::Failed:
        if (report.text == 0)
            engineFailed(report.reason);
        else if (textInHand)
            textFailed(report.reason);
        break;
    }
}

// The engines of the list that are installed, in the same order. Where the
// one opening is not, the first that is opens instead (not a failure).
void SystemSpeech::enginesInstalled(const QStringList &installed)
{
    QStringList engines;
    for (const QString &engine : std::as_const(m_engines))
        if (installed.contains(engine))
            engines << engine;
    if (engines == m_engines)
        return;
    const QString opening = m_engines.value(m_engineIndex);
    qCInfo(lcSpeech).noquote() << "speech engines installed:" << installed.join(QLatin1Char(' '));
    if (!engines.contains(m_engines.value(0)))
        letGoOfTrial(); // the preferred engine is not here to be tried
    m_engines = engines;
    m_engineIndex = std::max(0, int(engines.indexOf(opening)));
    if (engines.isEmpty()) {
        switchOff();
    } else if (!engines.contains(opening)) {
        releaseEngine();
        open();
    }
}

void SystemSpeech::opened()
{
    m_openTimer.setMode(Timer::Off);
    m_standInTimer.setMode(Timer::Off);
    logReady(engineLabel(), m_openClock.elapsed());
    m_phase = Phase::Ready;
    next();
}

// Progress: the text in hand has its own time from now on.
void SystemSpeech::textBegun()
{
    armTextTimer(textMs(m_words));
}

// The text in hand is over: said to its end, or stopped (which is no
// progress: the time runs on for the next text).
void SystemSpeech::textOver(bool saidInFull)
{
    m_phase = Phase::Ready;
    m_words.clear();
    if (saidInFull) {
        m_textTimer.setMode(Timer::Off);
        m_failures = 0;
        m_reasons.clear();
        m_engineFailed = false;
        m_onTrial = false;
        if (m_noticeShown) { // the voice is back
            m_noticeShown = false;
            MessageBoxes::instance().withdraw(offNotice());
        }
    }
    next();
}

// Another program ended the text in hand (a screen reader's cancel of all on
// the same speech-dispatcher): it is over, not failed, and not said again.
// The engine answered, so its time runs from the next text handed over.
void SystemSpeech::textEndedElsewhere()
{
    qCInfo(lcSpeech).noquote() << "speech: another program stopped" << m_words;
    m_textTimer.setMode(Timer::Off);
    textOver(false);
}

void SystemSpeech::textFailed(const QString &reason)
{
    m_textTimer.setMode(Timer::Off);
    m_phase = Phase::Ready;
    failed(QStringLiteral("%1 could not speak (%2)").arg(engineLabel(), plainReason(reason)));
    if (m_phase == Phase::Off)
        return;
    if (m_onTrial) { // the preferred engine, back, cannot speak after all
        moveToNextEngine();
        return;
    }
    m_engineFailed = true;
    next();
}

void SystemSpeech::engineFailed(const QString &reason)
{
    const QString how =
        m_phase == Phase::Opening ? QStringLiteral("could not start") : QStringLiteral("could not speak");
    engineGaveOut(QStringLiteral("%1 %2 (%3)").arg(engineLabel(), how, plainReason(reason)));
}

void SystemSpeech::openTimerFired()
{
    engineGaveOut(QStringLiteral("%1 did not start in time").arg(engineLabel()));
}

void SystemSpeech::textTimerFired()
{
    engineGaveOut(QStringLiteral("%1 did not finish speaking in time").arg(engineLabel()));
}

// The preferred engine is still opening, longer than it takes when well: it
// goes on opening beside the fallback, which opens now and speaks until the
// preferred one is ready (or is given up on, which costs nothing).
void SystemSpeech::standInTimerFired()
{
    const QString fallback = label(m_engines.value(m_engines.size() - 1));
    qCInfo(lcSpeech).noquote() << "speech:" << engineLabel() << "is slow to start;" << fallback
                               << "speaks until it is ready";
    m_openTimer.setMode(Timer::Off);
    beginTrial(std::move(m_engine), &m_openClock);
    m_engineIndex = int(m_engines.size()) - 1;
    m_phase = Phase::Idle;
    open();
}

// The preferred engine, ready, takes over between two texts, and at once
// from an engine that is still opening.
void SystemSpeech::trialReady()
{
    if (!m_trial)
        return; // let go of as it told
    logReady(label(m_engines.value(0)), m_trial->openedInMs());
    if (m_phase == Phase::Opening)
        takeOverFromTrial();
    else
        next();
}

// The voice goes on with the engine in use; the preferred one is tried at
// the next game again.
void SystemSpeech::trialFailed(const QString &why)
{
    if (!m_trial)
        return; // let go of as it told
    qCWarning(lcSpeech).noquote() << why;
    letGoOfTrial();
}

// --- Steps ------------------------------------------------------------------

void SystemSpeech::readEngines()
{
    const Engines engines = m_engineList();
    m_engines = engines.names;
    m_whyNone = engines.whyNone;
    m_enginesKnown = true;
}

// Hands the engine the next text, once it has none in hand. The preferred
// engine, ready beside it, takes over first.
void SystemSpeech::next()
{
    if (m_phase != Phase::Ready)
        return;
    if (m_trial && m_trial->isReady()) {
        takeOverFromTrial();
        return;
    }
    if (m_queue.isEmpty()) {
        if (m_engineFailed) // back, but with nothing to say: the next text opens it afresh
            releaseEngine();
        return;
    }
    m_words = m_queue.takeFirst();
    ++m_lastText;
    m_phase = Phase::Speaking;
    if (!m_textTimer.isRunning())
        armTextTimer(m_onTrial ? TrialTextMs : textMs(m_words));
    m_engine->say(m_lastText, m_words);
}

// The preferred engine, tried beside the one in use, becomes the engine in
// use. One still opening goes on opening as the voice's own, in the time it
// had left.
void SystemSpeech::takeOverFromTrial()
{
    const bool ready = m_trial->isReady();
    const QElapsedTimer openClock = m_trial->clock();
    std::unique_ptr<SpeechEngine> engine = m_trial->take();
    letGoOfTrial();
    releaseEngine();
    m_engine = std::move(engine);
    listenTo(*m_engine);
    m_engineIndex = 0;
    m_onTrial = true;
    if (!ready) {
        awaitOpening(openClock);
        return;
    }
    m_phase = Phase::Ready;
    next();
}

// The engine in use opens, since `since`, in what is left of its time.
void SystemSpeech::awaitOpening(const QElapsedTimer &since)
{
    m_phase = Phase::Opening;
    m_openClock = since;
    m_openTimer.setPeriod(openMsLeft(since));
    m_openTimer.setMode(Timer::Single);
}

// Hears the engine in use; one released has no say any more.
void SystemSpeech::listenTo(SpeechEngine &engine)
{
    engine.Reported = [this, e = &engine](const Report &report) {
        if (e == m_engine.get())
            reported(report);
    };
    engine.EnginesInstalled = [this, e = &engine](const QStringList &installed) {
        if (e == m_engine.get())
            enginesInstalled(installed);
    };
}

void SystemSpeech::armTextTimer(int ms)
{
    m_textTimer.setMode(Timer::Off);
    m_textTimer.setPeriod(ms);
    m_textTimer.setMode(Timer::Single);
}

int SystemSpeech::textMs(const QString &text) const
{
    return TextBaseMs + TextPerCharacterMs * int(text.size());
}

void SystemSpeech::failed(const QString &why)
{
    if (m_words.isEmpty())
        qCWarning(lcSpeech).noquote() << why;
    else
        qCWarning(lcSpeech).noquote() << "could not say" << m_words << "-" << why;
    m_words.clear();
    m_reasons[m_engines.value(m_engineIndex)] = why;
    if (++m_failures >= FailuresBeforeOff)
        switchOff();
}

// The engine in use has failed as a whole: the failure counts, and the next
// engine takes over unless the voice is off now.
void SystemSpeech::engineGaveOut(const QString &why)
{
    failed(why);
    if (m_phase != Phase::Off)
        moveToNextEngine();
}

// Releases the engine, which has failed, and opens the other one (or this
// one afresh) when there is something to say. Where the preferred engine,
// back, has failed, the other one opens at once, ready for the next text.
void SystemSpeech::moveToNextEngine()
{
    const bool atOnce = m_onTrial;
    m_onTrial = false;
    releaseEngine();
    m_engineIndex = (m_engineIndex + 1) % int(m_engines.size());
    if (!m_queue.isEmpty() || atOnce)
        open();
}

// The preferred engine tried beside the one in use is let go: it is heard no
// more, then deleted once it has returned from whatever it is telling now.
void SystemSpeech::letGoOfTrial()
{
    if (!m_trial)
        return;
    m_trial->detach();
    m_trial.release()->deleteLater();
}

void SystemSpeech::releaseEngine()
{
    m_openTimer.setMode(Timer::Off);
    m_standInTimer.setMode(Timer::Off);
    m_textTimer.setMode(Timer::Off);
    m_engineFailed = false;
    m_words.clear();
    if (m_phase != Phase::Off)
        m_phase = Phase::Idle;
    if (m_engine)
        m_engine.release()->deleteLater(); // it may be reporting right now
}

void SystemSpeech::switchOff()
{
    releaseEngine();
    m_phase = Phase::Off;
    m_onTrial = false;
    if (m_trial) {
        qCWarning(lcSpeech).noquote() << "speech is off:" << label(m_engines.value(0)) << "is not tried again now";
        letGoOfTrial();
    }
    m_queue.clear();
    m_startTimer.setMode(Timer::Off);
    QStringList reasons;
    for (const QString &engine : std::as_const(m_engines))
        if (m_reasons.contains(engine))
            reasons << m_reasons.value(engine);
    QString reason = reasons.join(QStringLiteral("; "));
    if (reason.isEmpty())
        reason = m_whyNone.isEmpty() ? QStringLiteral("no speech engine is installed") : m_whyNone;
    qCWarning(lcSpeech).noquote() << "speech is off:" << reason;
    // Told once an outage: until a text is said in full again.
    if (!m_noticeShown) {
        m_noticeShown = true;
        MessageBoxes::instance().inform(offNotice());
    }
}

QString SystemSpeech::engineLabel() const
{
    return label(m_engines.value(m_engineIndex));
}
