// tarvell-voice: the caller's voice in a process of its own. The program
// starts it with the name of one speech engine ("speechd" or "flite"), hands
// it texts and stop requests on its standard input and reads on its standard
// output what becomes of each text (VoiceProtocol). An engine that hangs or
// crashes takes only this process with it, which the program kills and
// starts again.
//
// When the program closes its end of the input (or ends), this process ends
// at once, once it has handled what came before and let go of whatever the
// engine holds (a speech service would say it on, or later), without waiting
// for the engine to finish.

#include "voice/flite_engine.h"
#include "voice/speechd_engine.h"
#include "voice/voice_host.h"
#include "voice/voice_protocol.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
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

// Reads the requests as they come, a line each. A line longer than any
// request is skipped to its end, however it arrives, and never kept whole.
class RequestReader
{
public:
    RequestReader(VoiceHost &host, std::function<void()> ended)
        : m_host(host)
        , m_ended(std::move(ended))
        , m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { read(); });
    }

private:
    void read()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (n <= 0)
                break;
            take(QByteArrayView(chunk, n));
        }
        // What came before has been handled; an unfinished line is no request.
        m_ended();
    }

    void take(QByteArrayView bytes)
    {
        while (!bytes.isEmpty()) {
            const qsizetype end = bytes.indexOf('\n');
            const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
            if (!m_skipping) {
                if (m_line.size() + piece.size() > VoiceProtocol::MaxLine) {
                    QByteArray begins = m_line.left(80);
                    begins.append(piece.first(std::min<qsizetype>(piece.size(), 80 - begins.size())));
                    qCWarning(lcVoice).noquote()
                        << "tarvell-voice: a line of more than" << VoiceProtocol::MaxLine
                        << "bytes is not a request, skipped:" << VoiceProtocol::shown(begins) + QStringLiteral("...");
                    m_skipping = true;
                    m_line = QByteArray();
                } else {
                    m_line += piece;
                }
            }
            if (end < 0)
                return;
            if (!m_skipping)
                handle(m_line);
            m_skipping = false;
            m_line.clear();
            bytes = bytes.sliced(end + 1);
        }
    }

    void handle(QByteArrayView line)
    {
        if (const std::optional<VoiceProtocol::Request> request = VoiceProtocol::parseRequest(line))
            m_host.handle(*request);
        else
            qCWarning(lcVoice).noquote() << "tarvell-voice: not a request:" << VoiceProtocol::shown(line);
    }

    VoiceHost &m_host;
    std::function<void()> m_ended;
    QSocketNotifier m_notifier;
    QByteArray m_line;       // the line so far
    bool m_skipping = false; // the rest of a line too long to be a request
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

    // Asked before any engine has started a thread.
    QStringList installed;
    if (SpeechdEngine::installed())
        installed << QStringLiteral("speechd");
    if (FliteEngine::installed())
        installed << QStringLiteral("flite");

    VoiceHost host(
        engine.get(), [](const VoiceProtocol::Report &report) { writeAll(VoiceProtocol::reportLine(report)); },
        missing);
    RequestReader reader(host, [&host] {
        host.silence();
        _exit(0); // the program is done with its voice: gone at once, nothing left with the engine
    });
    host.open(installed);
    return app.exec();
}
