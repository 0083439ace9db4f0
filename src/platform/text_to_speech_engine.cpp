#include "platform/text_to_speech_engine.h"

#include "platform/text_to_speech_worker.h"

#include <QThread>

TextToSpeechEngine::TextToSpeechEngine(const QString &engine)
    : m_thread(new QThread)
    , m_worker(new TextToSpeechWorker(engine))
{
    m_thread->setObjectName(QStringLiteral("speech: ") + engine);
    m_worker->moveToThread(m_thread);
    connect(m_worker, &TextToSpeechWorker::stateChanged, this,
            [this](int state, const QString &error) { report(State(state), error); });
    // The worker goes first, then its thread, then the thread object.
    connect(m_worker, &QObject::destroyed, m_thread, &QThread::quit, Qt::DirectConnection);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->open(); }, Qt::QueuedConnection);
}

TextToSpeechEngine::~TextToSpeechEngine()
{
    m_worker->deleteLater();
}

void TextToSpeechEngine::say(const QString &text)
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, text] { worker->say(text); }, Qt::QueuedConnection);
}

void TextToSpeechEngine::stop()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->stop(); }, Qt::QueuedConnection);
}
