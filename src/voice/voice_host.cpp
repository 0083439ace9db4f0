#include "voice/voice_host.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcVoice, "tarvell.speech")

namespace {
using Kind = VoiceProtocol::Report::Kind;
} // namespace

VoiceHost::VoiceHost(VoiceEngine *engine, Reporter report, QString missing)
    : m_engine(engine)
    , m_report(std::move(report))
    , m_unavailable(missing.isEmpty() ? QStringLiteral("the engine is not open") : std::move(missing))
{
    if (m_engine)
        m_engine->setListener(this);
}

void VoiceHost::report(Kind kind, int id, const QString &reason)
{
    m_report(VoiceProtocol::Report{kind, id, {}, reason});
}

void VoiceHost::open(const QStringList &installed)
{
    m_report(VoiceProtocol::Report{Kind::Engines, 0, installed, {}});
    if (!m_engine) {
        report(Kind::Error, 0, m_unavailable);
        return;
    }
    QString reason;
    if (!m_engine->open(&reason)) {
        m_unavailable = reason.isEmpty() ? QStringLiteral("the engine could not start") : reason;
        report(Kind::Error, 0, m_unavailable);
        return;
    }
    m_phase = Phase::Idle;
    report(Kind::Ready);
}

void VoiceHost::handle(const VoiceProtocol::Request &request)
{
    switch (request.kind) {
    case VoiceProtocol::Request::Kind::Say:
        say(Text{request.id, request.text});
        break;
    case VoiceProtocol::Request::Kind::Stop:
        stop(request.id);
        break;
    }
}

void VoiceHost::say(Text text)
{
    switch (m_phase) {
    case Phase::Closed:
    case Phase::Gone:
        report(Kind::Error, text.id, m_unavailable);
        break;
    case Phase::Idle:
        hand(text);
        break;
    case Phase::Speaking:
        // A new text without a stop first: the one in hand makes way for it.
        m_waiting = std::move(text);
        m_phase = Phase::Stopping;
        m_engine->stop();
        break;
    case Phase::Stopping:
        if (m_waiting)
            m_dropped << m_waiting->id; // never handed over: only the latest waits
        m_waiting = std::move(text);
        break;
    }
}

void VoiceHost::silence()
{
    if (m_phase == Phase::Idle || m_phase == Phase::Speaking || m_phase == Phase::Stopping)
        m_engine->end();
}

void VoiceHost::stop(int id)
{
    if (holds(id)) {
        // Told once the engine has let it go.
        if (m_phase == Phase::Speaking) {
            m_phase = Phase::Stopping;
            m_engine->stop();
        }
        return;
    }
    if (m_dropped.contains(id))
        return; // told after the text in hand
    if (m_waiting && m_waiting->id == id) {
        // Told after the text in hand, so that the texts end in their order.
        m_dropped << id;
        m_waiting.reset();
        return;
    }
    report(Kind::Stopped, id);
}

bool VoiceHost::holds(int id) const
{
    return (m_phase == Phase::Speaking || m_phase == Phase::Stopping) && id == m_inHand;
}

void VoiceHost::hand(const Text &text)
{
    m_phase = Phase::Speaking;
    m_inHand = text.id;
    m_begun = false;
    m_engine->say(text.id, text.text);
}

// The text in hand is over (and told): the texts dropped while it was being
// stopped are told next, then the one waiting, if any, goes.
void VoiceHost::letGo()
{
    m_phase = Phase::Idle;
    for (const int id : std::exchange(m_dropped, {}))
        report(Kind::Stopped, id);
    if (!m_waiting)
        return;
    Text next = std::move(*m_waiting);
    m_waiting.reset();
    hand(next);
}

void VoiceHost::begun(int id)
{
    if (!holds(id) || m_begun)
        return;
    m_begun = true;
    report(Kind::Begun, id);
}

void VoiceHost::done(int id)
{
    if (!holds(id))
        return;
    // A text that ended while it was being stopped is told as stopped.
    report(m_phase == Phase::Stopping ? Kind::Stopped : Kind::Done, id);
    letGo();
}

void VoiceHost::stopped(int id)
{
    if (!holds(id))
        return;
    report(Kind::Stopped, id);
    letGo();
}

void VoiceHost::failed(int id, const QString &reason)
{
    if (!holds(id))
        return;
    const QString why = reason.isEmpty() ? QStringLiteral("the engine could not say it") : reason;
    if (m_phase == Phase::Stopping) {
        // It is let go all the same: the stop is answered as asked.
        qCWarning(lcVoice).noquote() << "text" << id << "failed as it was stopped:" << why;
        report(Kind::Stopped, id);
    } else {
        report(Kind::Error, id, why);
    }
    letGo();
}

void VoiceHost::lost(const QString &reason)
{
    if (m_phase == Phase::Closed || m_phase == Phase::Gone)
        return;
    const Phase was = m_phase;
    m_phase = Phase::Gone;
    m_unavailable = reason.isEmpty() ? QStringLiteral("the engine went away") : reason;
    report(Kind::Error, 0, m_unavailable);
    if (was == Phase::Speaking)
        report(Kind::Error, m_inHand, m_unavailable);
    else if (was == Phase::Stopping)
        report(Kind::Stopped, m_inHand);
    for (const int id : std::exchange(m_dropped, {}))
        report(Kind::Stopped, id);
    if (m_waiting) {
        report(Kind::Error, m_waiting->id, m_unavailable);
        m_waiting.reset();
    }
}
