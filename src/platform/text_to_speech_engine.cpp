#include "platform/text_to_speech_engine.h"

#include "platform/text_to_speech_worker.h"

#include <QCoreApplication>
#include <QThread>
#include <malloc.h>

namespace {
// How long a quitting program waits for an engine to let go.
constexpr int QuitWaitMs = 3000;

// An engine's start reads every voice its service offers and keeps a few; a
// released engine frees all of it. What they freed goes back to the system,
// so that it is not counted against the program for as long as it runs.
void returnFreedMemory()
{
    malloc_trim(0);
}
} // namespace

TextToSpeechEngine::TextToSpeechEngine(const QString &engine)
    : m_thread(new QThread)
    , m_worker(new TextToSpeechWorker(engine))
{
    m_thread->setObjectName(QStringLiteral("speech: ") + engine);
    m_worker->moveToThread(m_thread);
    connect(m_worker, &TextToSpeechWorker::stateChanged, this, [this](int state, const QString &error) {
        if (!m_opened) {
            m_opened = true;
            returnFreedMemory();
        }
        report(State(state), error);
    });
    // The worker goes first, then its thread, then the thread object.
    connect(m_worker, &QObject::destroyed, m_thread, &QThread::quit, Qt::DirectConnection);
    connect(m_thread, &QThread::finished, m_thread, [thread = m_thread] {
        thread->deleteLater();
        returnFreedMemory();
    });
    m_thread->start();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->open(); }, Qt::QueuedConnection);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (!m_worker)
                return;
            QThread *thread = m_thread;
            release();
            thread->wait(QuitWaitMs);
        });
}

TextToSpeechEngine::~TextToSpeechEngine()
{
    release();
}

void TextToSpeechEngine::release()
{
    if (m_worker)
        m_worker->deleteLater();
    m_worker = nullptr;
}

void TextToSpeechEngine::say(const QString &text)
{
    if (m_worker)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, text] { worker->say(text); }, Qt::QueuedConnection);
}

void TextToSpeechEngine::stop()
{
    if (m_worker)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker] { worker->stop(); }, Qt::QueuedConnection);
}
