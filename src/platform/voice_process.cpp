#include "platform/voice_process.h"

#include "platform/speech.h"
#include "voice/voice_protocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace {
using Request = VoiceProtocol::Request;

// Every voice process that may still run, whichever engine started it (one
// released is killed, but it is collected only with the event loop).
QList<QPointer<QProcess>> &running()
{
    static QList<QPointer<QProcess>> processes;
    return processes;
}

void endAllAtQuit()
{
    static bool connected = false;
    if (connected || !QCoreApplication::instance())
        return;
    connected = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { VoiceProcess::endAll(); });
}
} // namespace

VoiceProcess::VoiceProcess(const QString &program, const QString &engine)
    : m_program(program)
    , m_engine(engine)
    , m_process(new QProcess(QCoreApplication::instance()))
{
    // Its log goes where the program's goes; only its output is read.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(m_process, &QProcess::readyReadStandardOutput, this, [this] { readReports(); });
    QObject::connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) // told with the event loop, not from inside start()
            QMetaObject::invokeMethod(
                this,
                [this, why = m_process->errorString()] {
                    fail(QStringLiteral("the voice process could not start: ") + why);
                },
                Qt::QueuedConnection);
    });
    QObject::connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        readReports(); // what it said before it ended
        fail(status == QProcess::CrashExit ? QStringLiteral("the voice process crashed")
                                           : QStringLiteral("the voice process ended (code %1)").arg(code));
    });
}

VoiceProcess::~VoiceProcess()
{
    QObject::disconnect(m_process, nullptr, this, nullptr);
    if (m_process->state() == QProcess::NotRunning) {
        delete m_process;
        return;
    }
    // Gone once the system has ended it; until then its owner is the application.
    QObject::connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
    if (m_failed) { // killed already
        m_process->kill();
        return;
    }
    // Told to end, it lets go of whatever its engine holds, which a speech
    // service would otherwise say later, and ends; one that has not ended a
    // little later (it hangs) is killed. Nothing waits for it here.
    m_process->closeWriteChannel();
    QTimer::singleShot(EndWaitMs, m_process, [process = m_process] { process->kill(); });
}

void VoiceProcess::start()
{
    endAllAtQuit();
    if (m_program.isEmpty()) {
        // It was there when the voice began, and has been taken away since.
        QMetaObject::invokeMethod(
            this, [this] { fail(QStringLiteral("the voice process is gone: tarvell-voice is no longer installed")); },
            Qt::QueuedConnection);
        return;
    }
    running().removeAll(nullptr);
    running() << m_process;
    m_process->start(m_program, {m_engine});
}

QString VoiceProcess::program()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const QString &path :
         {folder.filePath(QStringLiteral(TARVELL_VOICE_PROGRAM)),
          folder.filePath(QStringLiteral(TARVELL_VOICE_FROM_PROGRAM "/" TARVELL_VOICE_PROGRAM))}) {
        const QFileInfo file(path);
        if (file.isFile() && file.isExecutable())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

void VoiceProcess::say(int text, const QString &words)
{
    if (!m_failed)
        m_process->write(VoiceProtocol::requestLine({Request::Kind::Say, text, words}));
}

void VoiceProcess::stop(int text)
{
    if (!m_failed)
        m_process->write(VoiceProtocol::requestLine({Request::Kind::Stop, text, {}}));
}

void VoiceProcess::readReports()
{
    if (m_failed)
        return;
    m_buffer += m_process->readAllStandardOutput();
    qsizetype start = 0;
    for (qsizetype end; !m_failed && (end = m_buffer.indexOf('\n', start)) >= 0; start = end + 1) {
        const QByteArrayView line = QByteArrayView(m_buffer).sliced(start, end - start);
        const std::optional<VoiceProtocol::Report> message = VoiceProtocol::parseReport(line);
        if (!message) {
            qCWarning(lcSpeech).noquote() << "the voice process said:" << VoiceProtocol::shown(line);
            fail(QStringLiteral("the voice process said what it should not"));
            return;
        }
        using Kind = VoiceProtocol::Report::Kind;
        switch (message->kind) {
        case Kind::Engines:
            reportInstalled(message->engines);
            break;
        case Kind::Ready:
            report({Report::Kind::Ready, 0, {}});
            break;
        case Kind::Begun:
            report({Report::Kind::Begun, message->id, {}});
            break;
        case Kind::Done:
            report({Report::Kind::Done, message->id, {}});
            break;
        case Kind::Stopped:
            report({Report::Kind::Stopped, message->id, {}});
            break;
        case Kind::Error:
            if (message->id == 0)
                fail(message->reason); // the engine is of no more use: the process goes
            else
                report({Report::Kind::Failed, message->id, message->reason});
            break;
        }
    }
    if (m_failed)
        return;
    m_buffer.remove(0, start);
    if (m_buffer.size() > VoiceProtocol::MaxLine) {
        qCWarning(lcSpeech).noquote() << "the voice process said:" << VoiceProtocol::shown(m_buffer);
        fail(QStringLiteral("the voice process said what it should not"));
    }
}

void VoiceProcess::fail(const QString &why)
{
    if (m_failed)
        return;
    m_failed = true;
    m_buffer.clear();
    if (m_process->state() != QProcess::NotRunning)
        m_process->kill();
    report({Report::Kind::Failed, 0, why});
}

void VoiceProcess::endAll()
{
    QList<QProcess *> ending;
    for (const QPointer<QProcess> &process : std::as_const(running()))
        if (process && process->state() != QProcess::NotRunning)
            ending << process.data();
    running().clear();
    // All told at once: a speech service says what it was given to the end
    // unless told to stop, and a closed input ends the voice process.
    for (QProcess *process : std::as_const(ending)) {
        process->disconnect(); // whatever it says now is of no use
        process->closeWriteChannel();
    }
    const QDeadlineTimer shared(QuitWaitMs);
    for (QProcess *process : std::as_const(ending))
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(int(std::max<qint64>(1, shared.remainingTime())));
    for (QProcess *process : std::as_const(ending))
        if (process->state() != QProcess::NotRunning)
            process->kill();
    for (QProcess *process : std::as_const(ending))
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(100); // gone at once: only to collect its end
}
