#include "platform/voice_process.h"

#include "voice/voice_protocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

VoiceProcess::VoiceProcess(const QString &program, const QString &engine)
    : m_process(new QProcess(QCoreApplication::instance()))
{
    // Its log goes where the program's goes; only its output is read.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(m_process, &QProcess::readyReadStandardOutput, this, [this] { readReports(); });
    QObject::connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(QStringLiteral("the voice process could not start: ") + m_process->errorString());
    });
    QObject::connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        readReports(); // what it said before it ended
        fail(status == QProcess::CrashExit ? QStringLiteral("the voice process crashed")
                                           : QStringLiteral("the voice process ended (code %1)").arg(code));
    });
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, this, [this] { endAtQuit(); });
    m_process->start(program, {engine});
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
    m_process->kill();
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

void VoiceProcess::say(const QString &text)
{
    if (!m_failed)
        m_process->write(VoiceProtocol::requestLine({VoiceProtocol::Request::Kind::Say, text}));
}

void VoiceProcess::stop()
{
    if (!m_failed)
        m_process->write(VoiceProtocol::requestLine({VoiceProtocol::Request::Kind::Stop, {}}));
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
            fail(QStringLiteral("the voice process said what it should not"));
            return;
        }
        switch (message->kind) {
        case VoiceProtocol::Report::Kind::Engines:
            reportInstalled(message->engines);
            break;
        case VoiceProtocol::Report::Kind::Ready:
            report(State::Ready);
            break;
        case VoiceProtocol::Report::Kind::Speaking:
            report(State::Speaking);
            break;
        case VoiceProtocol::Report::Kind::Error:
            report(State::Error, message->reason);
            break;
        }
    }
    if (m_failed)
        return;
    m_buffer.remove(0, start);
    if (m_buffer.size() > VoiceProtocol::MaxLine)
        fail(QStringLiteral("the voice process said what it should not"));
}

void VoiceProcess::fail(const QString &why)
{
    if (m_failed)
        return;
    m_failed = true;
    m_buffer.clear();
    if (m_process->state() != QProcess::NotRunning)
        m_process->kill();
    report(State::Error, why);
}

void VoiceProcess::endAtQuit()
{
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_failed = true; // whatever it says now is of no use
    QObject::disconnect(m_process, nullptr, this, nullptr);
    // A speech service says what it was given to the end unless told to stop.
    m_process->write(VoiceProtocol::requestLine({VoiceProtocol::Request::Kind::Stop, {}}));
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(QuitWaitMs)) {
        m_process->kill();
        m_process->waitForFinished(100); // gone at once: only to collect its end
    }
}
