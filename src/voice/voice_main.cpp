// tarvell-voice: the caller's voice in a process of its own. The program
// starts it with the name of one speech engine ("speechd" or "flite"), hands
// it texts and stop requests on its standard input and reads on its standard
// output what becomes of each text (VoiceProtocol). An engine that hangs or
// crashes takes only this process with it, which the program kills and
// starts again.
//
// When the program closes its end of the input (or ends), this process ends
// at once, once it has handled what came before and stopped the text in hand
// (a speech service would say it on), without waiting for the engine.

#include "voice/flite_engine.h"
#include "voice/speechd_engine.h"
#include "voice/voice_host.h"
#include "voice/voice_protocol.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// The reports' own descriptor: the standard output itself is pointed at the
// standard error, so that nothing a library prints can pass for a report.
int reports = STDOUT_FILENO;

void keepReportsApart()
{
    const int copy = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (copy < 0)
        return;
    reports = copy;
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
}

void writeAll(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(reports, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(0); // nobody listens any more
        done += n;
    }
}

// Reads the requests as they come, a line each.
class RequestReader
{
public:
    explicit RequestReader(VoiceHost &host)
        : m_host(host)
        , m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { read(); });
    }

private:
    void read()
    {
        char chunk[4096];
        bool ended = false;
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            if (n <= 0) {
                ended = true;
                break;
            }
            m_buffer.append(chunk, n);
        }
        qsizetype start = 0;
        for (qsizetype end; (end = m_buffer.indexOf('\n', start)) >= 0; start = end + 1) {
            const QByteArrayView line = QByteArrayView(m_buffer).sliced(start, end - start);
            if (m_skipping) { // the rest of a line too long to be a request
                m_skipping = false;
                continue;
            }
            if (const std::optional<VoiceProtocol::Request> request = VoiceProtocol::parseRequest(line))
                m_host.handle(*request);
            else
                qWarning("tarvell-voice: not a request: %s",
                         line.first(std::min<qsizetype>(line.size(), 80)).toByteArray().constData());
        }
        if (ended) {
            m_host.silence();
            _exit(0); // the program is done with its voice: gone at once, the text in hand stopped
        }
        m_buffer.remove(0, start);
        if (m_buffer.size() > VoiceProtocol::MaxLine) {
            m_buffer.clear();
            m_skipping = true;
        }
    }

    VoiceHost &m_host;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
    bool m_skipping = false;
};
} // namespace

int main(int argc, char *argv[])
{
    // Ends with the program, even when the program could not say goodbye.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A speech service or sound server that goes away is an error of the
    // engine, not the end of this process; the program going away is seen as
    // the end of input.
    ::signal(SIGPIPE, SIG_IGN);
    keepReportsApart();

    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        fprintf(stderr, "usage: tarvell-voice <engine>\n"
                        "Speaks for the tarvell bingo caller, which starts it.\n"
                        "Engines: speechd (speech-dispatcher), flite.\n");
        return 2;
    }
    const QString &name = args.at(1);
    std::unique_ptr<VoiceEngine> engine;
    QString missing;
    if (name == QLatin1String("speechd"))
        engine = std::make_unique<SpeechdEngine>();
    else if (name == QLatin1String("flite"))
        engine = std::make_unique<FliteEngine>();
    else
        missing = QStringLiteral("no engine named \"%1\"").arg(name);

    QStringList installed;
    if (SpeechdEngine::installed())
        installed << QStringLiteral("speechd");
    installed << QStringLiteral("flite"); // built in

    VoiceHost host(
        engine.get(), [](const VoiceProtocol::Report &report) { writeAll(VoiceProtocol::reportLine(report)); },
        missing);
    RequestReader reader(host);
    host.open(installed);
    return app.exec();
}
