#include "platform/text_to_speech_worker.h"

#include "platform/audio_output.h"
#include "platform/speech.h"
#include "platform/speech_engine.h"

#include <QTimer>
#include <iterator>

namespace {
// The rates of the second and third hand-over of a text that flite dropped.
constexpr double AgainRates[] = {0.01, -0.01};

int toInt(SpeechEngine::State state)
{
    return int(state);
}
} // namespace

TextToSpeechWorker::TextToSpeechWorker(const QString &engine)
    : m_engineName(engine)
{
}

TextToSpeechWorker::~TextToSpeechWorker()
{
    delete m_engine;
}

void TextToSpeechWorker::open()
{
    // Flite plays through Qt's audio output, and Qt keeps its plug-in and
    // every voice it built in loaded once tried: where that output has no
    // sound server to play to, flite is not loaded only to fail.
    if (m_engineName == QLatin1String("flite")) {
        QString why;
        if (AudioOutput::serverReachable(&why) == AudioOutput::Answer::Unreachable) {
            emit stateChanged(toInt(SpeechEngine::State::Error), why);
            return;
        }
    }
    m_engine = new QTextToSpeech(m_engineName, this);
    if (m_engine->state() == QTextToSpeech::Error) {
        emit stateChanged(toInt(SpeechEngine::State::Error), m_engine->errorString());
        return;
    }
    chooseEnglish();
    connect(m_engine, &QTextToSpeech::stateChanged, this, &TextToSpeechWorker::engineStateChanged);
    connect(m_engine, &QTextToSpeech::errorOccurred, this, &TextToSpeechWorker::engineFailed);
    qCInfo(lcSpeech).noquote() << "speech engine:" << m_engineName << "voice:" << m_engine->voice().name()
                               << "locale:" << m_engine->locale().name();
    emit stateChanged(toInt(SpeechEngine::State::Ready), QString());
}

// Every text the program speaks is English. Where the session's locale has no
// voice of its own (a C locale picks the engine's first voice, of any
// language, or none), an English one is asked for.
void TextToSpeechWorker::chooseEnglish()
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

void TextToSpeechWorker::say(const QString &text)
{
    if (!m_engine)
        return;
    m_text = text;
    m_attempt = 0;
    handOver();
}

void TextToSpeechWorker::handOver()
{
    ++m_handOvers;
    m_spoke = false;
    m_inError = false;
    m_failed = false;
    m_again = false;
    const double rate = m_attempt == 0 ? 0.0 : AgainRates[m_attempt - 1];
    if (m_engine->rate() != rate)
        m_engine->setRate(rate);
    m_engine->say(m_text);
}

void TextToSpeechWorker::stop()
{
    if (!m_engine)
        return;
    m_text.clear();
    m_again = false;
    m_engine->stop();
    // A text between two hand-overs, or one already over, brings no state
    // change: the caller still hears that the engine is ready.
    if (m_engine->state() == QTextToSpeech::Ready)
        emit stateChanged(toInt(SpeechEngine::State::Ready), QString());
}

void TextToSpeechWorker::engineStateChanged(QTextToSpeech::State state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
        m_spoke = true;
        if (m_attempt == 0)
            emit stateChanged(toInt(SpeechEngine::State::Speaking), QString());
        break;
    case QTextToSpeech::Ready:
        if (m_inError && !m_failed)
            engineFailed(m_engine->errorReason(), m_engine->errorString());
        m_inError = false;
        if (m_again) {
            ++m_attempt;
            qCInfo(lcSpeech).noquote() << "speech engine" << m_engineName
                                       << "dropped the text; handing it over again:" << m_text;
            handOver();
            return;
        }
        m_text.clear();
        emit stateChanged(toInt(SpeechEngine::State::Ready), QString());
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

void TextToSpeechWorker::engineFailed(QTextToSpeech::ErrorReason reason, const QString &error)
{
    if (m_failed)
        return;
    m_failed = true;
    const bool droppedByFlite = m_engineName == QLatin1String("flite") && reason == QTextToSpeech::ErrorReason::Playback
                                && m_spoke && !m_text.isEmpty();
    if (droppedByFlite && m_attempt < int(std::size(AgainRates))) {
        m_again = true; // once the engine is ready again
        return;
    }
    m_text.clear();
    emit stateChanged(toInt(SpeechEngine::State::Error), error.isEmpty() ? m_engine->errorString() : error);
}
