#include "platform/speech.h"

#include "platform/seam.h"

#include <QPointer>
#include <QTextToSpeech>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSpeech, "tarvell.speech")

namespace {
// The system voice over Qt TextToSpeech. The engine is started a moment after
// the first request, so that it never holds up the first frame of a window.
class SystemSpeech : public Speech
{
protected:
    void say(const QString &text, bool interrupt) override
    {
        if (m_failed)
            return;
        if (interrupt) {
            m_queue.clear();
            if (m_engine)
                m_engine->stop();
        }
        m_queue.append(text);
        if (!m_engine) {
            if (!m_starting) {
                m_starting = true;
                QTimer::singleShot(250, [this] { start(); });
            }
            return;
        }
        next();
    }

private:
    void start()
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        QString chosen;
        for (const QString &preferred : {QStringLiteral("speechd"), QStringLiteral("flite")})
            if (engines.contains(preferred)) {
                chosen = preferred;
                break;
            }
        if (chosen.isEmpty()) {
            fail(QStringLiteral("no speech engine is installed"));
            return;
        }
        m_engine = new QTextToSpeech(chosen);
        if (m_engine->state() == QTextToSpeech::Error) {
            qCInfo(lcSpeech) << "speech engine" << chosen << "cannot speak:" << m_engine->errorString();
            // The preferred engine is there but cannot speak: try the other.
            delete m_engine;
            m_engine = nullptr;
            if (chosen == QLatin1String("speechd") && engines.contains(QStringLiteral("flite")))
                m_engine = new QTextToSpeech(QStringLiteral("flite"));
            if (!m_engine || m_engine->state() == QTextToSpeech::Error) {
                fail(QStringLiteral("the speech engine reports an error"));
                return;
            }
        }
        qCInfo(lcSpeech) << "speech engine:" << m_engine->engine();
        QObject::connect(m_engine, &QTextToSpeech::stateChanged, m_engine, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Ready)
                next();
            else if (s == QTextToSpeech::Error)
                fail(QStringLiteral("the speech engine reports an error"));
        });
        next();
    }

    void next()
    {
        if (!m_engine || m_queue.isEmpty())
            return;
        if (m_engine->state() != QTextToSpeech::Ready)
            return;
        m_engine->say(m_queue.takeFirst());
    }

    void fail(const QString &why)
    {
        m_queue.clear();
        if (!m_failed)
            qCWarning(lcSpeech) << "speech is off:" << why;
        m_failed = true;
    }

    QPointer<QTextToSpeech> m_engine;
    QStringList m_queue;
    bool m_starting = false;
    bool m_failed = false;
};

} // namespace

void Speech::speak(const QString &text, bool interrupt)
{
    qCInfo(lcSpeech).noquote() << (interrupt ? "speak (interrupting):" : "speak:") << text;
    say(text, interrupt);
}

Speech &Speech::instance()
{
    static SystemSpeech *system = new SystemSpeech; // lives to the end of the process
    return Seam<Speech>::get(*system);
}

void Speech::setInstance(Speech *speech)
{
    Seam<Speech>::install(speech);
}

QStringList RecordingSpeech::texts() const
{
    QStringList list;
    for (const auto &entry : spoken)
        list.append(entry.first);
    return list;
}
