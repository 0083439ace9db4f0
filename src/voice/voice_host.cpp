#include "voice/voice_host.h"

#include "voice/audio_output.h"
#include "voice/flite_retry.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

#include <malloc.h>
#include <sys/stat.h>

namespace {
Q_LOGGING_CATEGORY(lcVoice, "tarvell.speech")

using Kind = VoiceProtocol::Report::Kind;

bool isFlite(const QString &engine)
{
    return engine == QLatin1String("flite");
}

// The local socket of the speech-dispatcher this process talks to, as its
// client library finds it; empty when it is reached otherwise.
QString dispatcherSocket()
{
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (address.startsWith(QLatin1String("unix_socket:")))
        return address.mid(int(qstrlen("unix_socket:")));
    if (!address.isEmpty())
        return {};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR", QDir::homePath() + QStringLiteral("/.cache"));
    return runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
}

// The socket file's identity (device and inode); 0 when it is not there.
quint64 identity(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return (quint64(info.st_dev) << 32) ^ quint64(info.st_ino);
}
} // namespace

VoiceHost::VoiceHost(const QString &engine, Reporter report)
    : m_engineName(engine)
    , m_report(std::move(report))
{
}

void VoiceHost::report(Kind kind, const QString &reason)
{
    m_report(VoiceProtocol::Report{kind, {}, reason});
}

void VoiceHost::open()
{
    const QStringList installed = QTextToSpeech::availableEngines();
    m_report(VoiceProtocol::Report{Kind::Engines, installed, {}});
    if (!installed.contains(m_engineName)) {
        report(Kind::Error, QStringLiteral("not installed"));
        return;
    }
    // Flite plays through Qt's audio output: where that has no sound server
    // to play to, flite is not loaded only to fail.
    if (isFlite(m_engineName)) {
        QString why;
        if (AudioOutput::serverReachable(&why) == AudioOutput::Answer::Unreachable) {
            report(Kind::Error, why);
            return;
        }
    }
    m_engine = new QTextToSpeech(m_engineName, this);
    if (m_engine->state() == QTextToSpeech::Error) {
        report(Kind::Error, m_engine->errorString());
        return;
    }
    chooseEnglish();
    connect(m_engine, &QTextToSpeech::stateChanged, this, &VoiceHost::engineStateChanged);
    connect(m_engine, &QTextToSpeech::errorOccurred, this, &VoiceHost::engineFailed);
    qCInfo(lcVoice).noquote() << "speech engine:" << m_engineName << "voice:" << m_engine->voice().name()
                              << "locale:" << m_engine->locale().name();
    if (m_engineName == QLatin1String("speechd"))
        watchDispatcher();
    // Choosing a voice reads every voice the engine offers (thousands with
    // speech-dispatcher) and keeps a few: what was freed goes back to the
    // system, so that the voice does not hold it for the whole evening.
    malloc_trim(0);
    report(Kind::Ready);
}

// A speech-dispatcher that has gone (or been started anew) leaves the client
// library with a dead connection, on which the next text crashes it: that is
// told as soon as it is seen, so that the program can start a fresh voice
// before the next text rather than lose it.
void VoiceHost::watchDispatcher()
{
    const QString socket = dispatcherSocket();
    const quint64 connected = socket.isEmpty() ? 0 : identity(socket);
    if (connected == 0)
        return;
    m_dispatcherWatch.setInterval(500);
    connect(&m_dispatcherWatch, &QTimer::timeout, this, [this, socket, connected] {
        if (identity(socket) == connected)
            return;
        m_dispatcherWatch.stop();
        // Its connection is dead: it is never used again (nor released,
        // which would use the connection too).
        m_engine->disconnect(this);
        m_engine = nullptr;
        report(Kind::Error, QStringLiteral("speech-dispatcher went away"));
    });
    m_dispatcherWatch.start();
}

// Every text the program speaks is English. Where the session's locale has no
// voice of its own (a C locale picks the engine's first voice, of any
// language, or none), an English one is asked for.
void VoiceHost::chooseEnglish()
{
    if (m_engine->locale().language() == QLocale::English && !m_engine->voice().name().isEmpty())
        return;
    QLocale english;
    bool found = false;
    for (const QLocale &locale : m_engine->availableLocales()) {
        if (locale.language() != QLocale::English)
            continue;
        if (!found || locale.territory() == QLocale::UnitedStates)
            english = locale;
        found = true;
    }
    if (found)
        m_engine->setLocale(english);
    if (m_engine->voice().name().isEmpty() && !m_engine->availableVoices().isEmpty())
        m_engine->setVoice(m_engine->availableVoices().constFirst());
}

void VoiceHost::handle(const VoiceProtocol::Request &request)
{
    if (!m_engine)
        return;
    switch (request.kind) {
    case VoiceProtocol::Request::Kind::Say:
        say(request.text);
        break;
    case VoiceProtocol::Request::Kind::Stop:
        stop();
        break;
    }
}

void VoiceHost::say(const QString &text)
{
    m_text = text;
    m_attempt = 0;
    handOver();
}

void VoiceHost::handOver()
{
    ++m_handOvers;
    m_spoke = false;
    m_inError = false;
    m_failed = false;
    m_again = false;
    const double rate = FliteRetry::rate(m_attempt);
    if (m_engine->rate() != rate)
        m_engine->setRate(rate);
    m_engine->say(m_text);
}

void VoiceHost::stop()
{
    m_text.clear();
    m_again = false;
    m_engine->stop();
    // A text between two hand-overs, or one already over, brings no state
    // change: the program still hears that the engine is ready.
    if (m_engine->state() == QTextToSpeech::Ready)
        report(Kind::Ready);
}

void VoiceHost::engineStateChanged(QTextToSpeech::State state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
        m_spoke = true;
        if (m_attempt == 0)
            report(Kind::Speaking);
        break;
    case QTextToSpeech::Ready:
        if (m_inError && !m_failed)
            engineFailed(m_engine->errorReason(), m_engine->errorString());
        m_inError = false;
        if (m_again) {
            ++m_attempt;
            qCInfo(lcVoice).noquote() << "speech engine" << m_engineName
                                      << "dropped the text; handing it over again:" << m_text;
            handOver();
            return;
        }
        m_text.clear();
        report(Kind::Ready);
        break;
    case QTextToSpeech::Error:
        // The reason follows with errorOccurred; an engine that sends none is
        // reported a moment later from its error text.
        m_inError = true;
        QTimer::singleShot(100, this, [this, handOver = m_handOvers] {
            if (handOver == m_handOvers && m_inError && !m_failed)
                engineFailed(m_engine->errorReason(), m_engine->errorString());
        });
        break;
    case QTextToSpeech::Paused:
        break;
    }
}

void VoiceHost::engineFailed(QTextToSpeech::ErrorReason reason, const QString &error)
{
    if (m_failed)
        return;
    m_failed = true;
    const bool playbackFailed = isFlite(m_engineName) && reason == QTextToSpeech::ErrorReason::Playback;
    if (!m_text.isEmpty() && FliteRetry::again(playbackFailed, m_spoke, m_attempt)) {
        m_again = true; // once the engine is ready again
        return;
    }
    m_text.clear();
    report(Kind::Error, error.isEmpty() ? m_engine->errorString() : error);
}
