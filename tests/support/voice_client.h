#pragma once

#include "support/event_wait.h"
#include "voice/voice_protocol.h"

#include <QProcess>
#include <QTest>

#include <functional>

// The program's side of the real voice process, for the tests that talk to
// it: it starts tarvell-voice (TARVELL_VOICE_BINARY, which the test defines)
// with one engine, writes requests as the program writes them, and keeps every
// report in the order it came, each with a mark that the test chooses (the
// sound heard so far, say) taken as it came.
class VoiceClient
{
public:
    using Report = VoiceProtocol::Report;
    using Kind = Report::Kind;

    struct Heard
    {
        Report report;
        qsizetype mark = 0;
    };

    explicit VoiceClient(std::function<qsizetype()> mark = {})
        : m_mark(std::move(mark))
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] { read(); });
    }
    ~VoiceClient()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(EventWaitLimitMs);
        }
    }
    VoiceClient(const VoiceClient &) = delete;
    VoiceClient &operator=(const VoiceClient &) = delete;

    bool start(const QString &engine, const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(TARVELL_VOICE_BINARY), {engine});
        return m_process.waitForStarted(EventWaitLimitMs);
    }

    void say(int id, const QString &text) { write({VoiceProtocol::Request::Kind::Say, id, text}); }
    void stop(int id) { write({VoiceProtocol::Request::Kind::Stop, id, {}}); }

    // The first report of that kind about text `id` (0: about no text),
    // from index `from` on; -1 when it has not come.
    qsizetype indexOf(Kind kind, int id = 0, qsizetype from = 0) const
    {
        for (qsizetype i = from; i < m_heard.size(); ++i)
            if (m_heard.at(i).report.kind == kind && m_heard.at(i).report.id == id)
                return i;
        return -1;
    }
    bool has(Kind kind, int id = 0) const { return indexOf(kind, id) >= 0; }
    const Heard &at(Kind kind, int id = 0) const { return m_heard.at(indexOf(kind, id)); }

    // Waits for that report while the process runs, up to the outer limit.
    bool waitFor(Kind kind, int id = 0)
    {
        return QTest::qWaitFor([&] { return has(kind, id) || !running(); }, EventWaitLimitMs) && has(kind, id);
    }
    // The end of text `id`: done, stopped or an error.
    bool waitForEnd(int id)
    {
        return QTest::qWaitFor([&] { return ended(id) || !running(); }, EventWaitLimitMs) && ended(id);
    }
    bool ended(int id) const { return has(Kind::Done, id) || has(Kind::Stopped, id) || has(Kind::Error, id); }

    const QList<Heard> &heard() const { return m_heard; }
    // Every report as its line, for messages.
    QString lines() const
    {
        QByteArray all;
        for (const Heard &heard : m_heard)
            all += VoiceProtocol::reportLine(heard.report);
        return QString::fromUtf8(all) + (m_nonsense.isEmpty() ? QString() : "not reports:\n" + m_nonsense.join('\n'));
    }
    QStringList errors() const
    {
        QStringList errors;
        for (const Heard &heard : m_heard)
            if (heard.report.kind == Kind::Error)
                errors << QString::fromUtf8(VoiceProtocol::reportLine(heard.report).trimmed());
        return errors + m_nonsense;
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    QProcess &process() { return m_process; }

    // Closes its input, as the program does when it is done with its voice:
    // true when it then ended by itself, normally.
    bool close()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(EventWaitLimitMs) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

private:
    void write(const VoiceProtocol::Request &request) { m_process.write(VoiceProtocol::requestLine(request)); }

    void read()
    {
        m_buffer += m_process.readAllStandardOutput();
        for (qsizetype end; (end = m_buffer.indexOf('\n')) >= 0;) {
            const QByteArray line = m_buffer.first(end);
            m_buffer.remove(0, end + 1);
            if (const std::optional<Report> report = VoiceProtocol::parseReport(line))
                m_heard << Heard{*report, m_mark ? m_mark() : 0};
            else
                m_nonsense << QString::fromUtf8(line);
        }
    }

    std::function<qsizetype()> m_mark;
    QProcess m_process;
    QByteArray m_buffer;
    QList<Heard> m_heard;
    QStringList m_nonsense;
};
