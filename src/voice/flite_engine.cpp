#include "voice/flite_engine.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <flite/flite.h>
#include <poll.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

extern "C" cst_voice *register_cmu_us_kal16(const char *voxdir);

namespace {
// Flite and the sound server's client library are loaded when the flite
// engine opens, not with the process: a voice process that speaks through
// speech-dispatcher maps neither, nor the dozen audio libraries they bring,
// and stays small at rest.
struct Libraries
{
    decltype(&::flite_init) init = nullptr;
    decltype(&::register_cmu_us_kal16) registerVoice = nullptr;
    decltype(&::flite_get_param_int) paramInt = nullptr;
    decltype(&::flite_text_to_wave) textToWave = nullptr;
    decltype(&::delete_wave) deleteWave = nullptr;
    decltype(&::pa_simple_new) streamNew = nullptr;
    decltype(&::pa_simple_free) streamFree = nullptr;
    decltype(&::pa_simple_write) streamWrite = nullptr;
    decltype(&::pa_simple_get_latency) streamLatency = nullptr;
    decltype(&::pa_simple_flush) streamFlush = nullptr;
    decltype(&::pa_strerror) strError = nullptr;

    // Loads them once; false, with why, when one is missing.
    bool load(QString *why)
    {
        void *voice = dlopen("libflite_cmu_us_kal16.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!voice) {
            *why = QStringLiteral("flite is not installed (%1)").arg(QString::fromLocal8Bit(dlerror()));
            return false;
        }
        void *sound = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!sound) {
            *why = QStringLiteral("the sound server's client library is not installed (%1)")
                       .arg(QString::fromLocal8Bit(dlerror()));
            return false;
        }
        // Each library's own functions and those of what it depends on.
        const auto find = [why](void *library, auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function)
                *why = QStringLiteral("flite could not be loaded (%1 is missing)").arg(QLatin1String(name));
            return function != nullptr;
        };
        return find(voice, init, "flite_init") && find(voice, registerVoice, "register_cmu_us_kal16")
               && find(voice, paramInt, "flite_get_param_int") && find(voice, textToWave, "flite_text_to_wave")
               && find(voice, deleteWave, "delete_wave") && find(sound, streamNew, "pa_simple_new")
               && find(sound, streamFree, "pa_simple_free") && find(sound, streamWrite, "pa_simple_write")
               && find(sound, streamLatency, "pa_simple_get_latency") && find(sound, streamFlush, "pa_simple_flush")
               && find(sound, strError, "pa_strerror");
    }
};

// The longest the libraries may take to load in the probe's child.
constexpr int ProbeMs = 2000;

Libraries &lib()
{
    static Libraries libraries;
    return libraries;
}

// Where the probe of the libraries timed out, they are not loaded here.
bool &probeTimedOut()
{
    static bool timedOut = false;
    return timedOut;
}

bool loadLibraries(QString *why)
{
    if (probeTimedOut()) {
        *why = QStringLiteral("flite is not installed (its libraries did not load in %1 ms)").arg(ProbeMs);
        return false;
    }
    static QString failure;
    static const bool loaded = lib().load(&failure);
    if (!loaded)
        *why = failure;
    return loaded;
}

constexpr int PieceMs = 20;
// The stream's buffer, in pieces: small, so that little is queued past a stop.
constexpr int BufferPieces = 4;
// Played out: the stream's latency has not fallen for this many looks, a
// short sleep apart (it falls steadily while anything plays).
constexpr int StillLooks = 3;
constexpr std::chrono::milliseconds LookEvery{10};

QString soundServerError(int error)
{
    return QString::fromLocal8Bit(lib().strError(error));
}
} // namespace

bool FliteEngine::installed()
{
    // The child answers on a pipe, so that the wait has a bound: a library
    // that hangs as it loads keeps neither this process nor its child.
    int answer[2];
    if (::pipe2(answer, O_CLOEXEC) != 0)
        return true; // not known: tried when it opens
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(answer[0]);
        ::close(answer[1]);
        return true;
    }
    if (child == 0) {
        QString why;
        const char loads = loadLibraries(&why) ? 1 : 0;
        ::_exit(::write(answer[1], &loads, 1) == 1 ? 0 : 1);
    }
    ::close(answer[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ProbeMs);
    pollfd watch{answer[0], POLLIN, 0};
    int polled = 0;
    do {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        polled = ::poll(&watch, 1, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    } while (polled < 0 && errno == EINTR);
    char loads = 0;
    const bool answered = polled > 0 && ::read(answer[0], &loads, 1) == 1;
    ::close(answer[0]);
    if (polled == 0) {
        ::kill(child, SIGKILL);
        probeTimedOut() = true;
        qCWarning(lcVoice).noquote() << "tarvell-voice: flite's libraries did not load in" << ProbeMs
                                     << "ms; flite is not used";
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return answered && loads == 1;
}

FliteEngine::~FliteEngine()
{
    if (m_playback.joinable()) {
        {
            const std::lock_guard<std::mutex> locker(m_lock);
            m_quit = true;
            m_stop = true;
        }
        m_wake.notify_all();
        m_playback.join();
    }
    disconnect();
}

bool FliteEngine::open(QString *reason)
{
    if (!loadLibraries(reason))
        return false;
    lib().init();
    m_voice = lib().registerVoice(nullptr);
    if (!m_voice) {
        *reason = QStringLiteral("flite has no voice");
        return false;
    }
    const int rate = lib().paramInt(m_voice->features, "sample_rate", 16000);
    if (!connect(rate, reason))
        return false;
    m_playback = std::thread([this] { run(); });
    qCInfo(lcVoice).noquote() << "speech engine: flite, voice kal16," << rate << "samples a second";
    return true;
}

bool FliteEngine::connect(int rate, QString *reason)
{
    disconnect();
    const pa_sample_spec format{PA_SAMPLE_S16NE, uint32_t(rate), 1};
    const auto piece = uint32_t(rate / (1000 / PieceMs) * sizeof(short));
    // The server's defaults, but for the buffer's length and for playback
    // starting (again, after a flush or the end of a text) from one piece.
    const pa_buffer_attr buffer{uint32_t(-1), piece * BufferPieces, piece, uint32_t(-1), uint32_t(-1)};
    int error = 0;
    m_stream =
        lib().streamNew(nullptr, "tarvell", PA_STREAM_PLAYBACK, nullptr, "voice", &format, nullptr, &buffer, &error);
    if (!m_stream) {
        *reason = QStringLiteral("no sound server: ") + soundServerError(error);
        return false;
    }
    m_rate = rate;
    return true;
}

void FliteEngine::disconnect()
{
    if (m_stream)
        lib().streamFree(m_stream);
    m_stream = nullptr;
}

void FliteEngine::say(int id, const QString &text)
{
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        m_next = Text{id, text};
        m_stop = false;
    }
    m_wake.notify_all();
}

void FliteEngine::stop()
{
    {
        const std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
}

bool FliteEngine::stopAsked()
{
    const std::lock_guard<std::mutex> locker(m_lock);
    return m_stop;
}

void FliteEngine::post(int id, Outcome outcome, const QString &reason)
{
    tellLater([id, outcome, reason](Listener &listener) {
        switch (outcome) {
        case Outcome::Done:
            listener.done(id);
            break;
        case Outcome::Stopped:
            listener.stopped(id);
            break;
        case Outcome::Failed:
            listener.failed(id, reason);
            break;
        }
    });
}

// The playback thread: one text at a time, made and played.
void FliteEngine::run()
{
    for (;;) {
        Text text;
        {
            std::unique_lock<std::mutex> locker(m_lock);
            m_wake.wait(locker, [this] { return m_quit || m_next; });
            if (m_quit)
                return;
            text = std::move(*m_next);
            m_next.reset();
            if (m_stop) {
                locker.unlock();
                post(text.id, Outcome::Stopped);
                continue;
            }
        }
        cst_wave *wave = lib().textToWave(text.text.toUtf8().constData(), m_voice);
        QString reason;
        Outcome outcome = Outcome::Failed;
        if (!wave)
            reason = QStringLiteral("flite could not make the text");
        else if (stopAsked())
            outcome = Outcome::Stopped;
        else if (wave->num_samples <= 0)
            outcome = Outcome::Done; // nothing to say
        else if ((!m_stream || wave->sample_rate != m_rate) && !connect(wave->sample_rate, &reason))
            outcome = Outcome::Failed;
        else
            outcome = speak(text.id, *wave, &reason);
        if (wave)
            lib().deleteWave(wave);
        if (outcome == Outcome::Failed)
            qCWarning(lcVoice).noquote() << QStringLiteral("flite could not say \"%1\": %2").arg(text.text, reason);
        post(text.id, outcome, reason);
    }
}

FliteEngine::Outcome FliteEngine::speak(int id, const cst_wave &wave, QString *reason)
{
    const int piece = wave.sample_rate / (1000 / PieceMs) * wave.num_channels;
    const int samples = wave.num_samples * wave.num_channels;
    for (int at = 0; at < samples; at += piece) {
        if (stopAsked())
            return flush();
        const int count = std::min(piece, samples - at);
        int error = 0;
        if (lib().streamWrite(m_stream, wave.samples + at, size_t(count) * sizeof(short), &error) < 0) {
            *reason = soundServerError(error);
            disconnect(); // the next text connects again
            return Outcome::Failed;
        }
        if (at == 0)
            tellLater([id](Listener &listener) { listener.begun(id); });
    }
    return playOut(reason);
}

// Waits, in short looks that a stop cuts short, until the stream has played
// out what it holds: its latency stops falling.
FliteEngine::Outcome FliteEngine::playOut(QString *reason)
{
    pa_usec_t last = 0;
    int still = -1; // no look yet
    for (;;) {
        {
            std::unique_lock<std::mutex> locker(m_lock);
            if (still >= 0)
                m_wake.wait_for(locker, LookEvery, [this] { return m_stop; });
            if (m_stop) {
                locker.unlock();
                return flush();
            }
        }
        int error = 0;
        const pa_usec_t latency = lib().streamLatency(m_stream, &error);
        if (latency == pa_usec_t(-1)) {
            *reason = soundServerError(error);
            disconnect();
            return Outcome::Failed;
        }
        // Falling by less than a millisecond between two looks is standing still.
        still = still >= 0 && latency + 1000 > last ? still + 1 : 0;
        last = latency;
        if (still >= StillLooks)
            return Outcome::Done;
    }
}

FliteEngine::Outcome FliteEngine::flush()
{
    int error = 0;
    if (lib().streamFlush(m_stream, &error) < 0) {
        qCWarning(lcVoice).noquote() << "flite: the sound server did not drop the text:" << soundServerError(error);
        disconnect(); // whatever it still holds goes with the connection
    }
    return Outcome::Stopped;
}
