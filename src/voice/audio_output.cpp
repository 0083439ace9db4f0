/*
 * Tells whether a PulseAudio server can be reached. It loads the client library at run time,
 * connects a throwaway context on a private main loop and polls until the context is ready, fails
 * or five seconds pass. The library and its functions are looked up once per process; each call
 * then builds and frees its own loop and context. Without the PulseAudio headers the answer is
 * always Unknown, with a reason.
 */
#include "voice/audio_output.h"

#ifdef TARVELL_HAVE_PULSE
#include <QElapsedTimer>
#include <dlfcn.h>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <type_traits>

namespace {
// How long a connection may take before the server counts as unreachable.
constexpr int ConnectMs = 5000;

// The few functions of the client library, looked up once it is loaded.
struct Client
{
    decltype(&pa_mainloop_new) mainloopNew = nullptr;
    decltype(&pa_mainloop_get_api) mainloopApi = nullptr;
    decltype(&pa_mainloop_prepare) prepare = nullptr;
    decltype(&pa_mainloop_poll) poll = nullptr;
    decltype(&pa_mainloop_dispatch) dispatch = nullptr;
    decltype(&pa_mainloop_free) mainloopFree = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_connect) connect = nullptr;
    decltype(&pa_context_get_state) state = nullptr;
    decltype(&pa_context_errno) error = nullptr;
    decltype(&pa_context_disconnect) disconnect = nullptr;
    decltype(&pa_context_unref) unref = nullptr;
    decltype(&pa_strerror) errorText = nullptr;

    // Loads the library (it stays loaded: Qt's audio output uses the same
    // one); false when it or one of the functions is missing.
    bool load()
    {
        // RTLD_LOCAL keeps the library's symbols out of the global namespace; the handle is never
        // closed.
        void *library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        const auto find = [library](auto &function, const char *name) {
            // Each dlsym result is cast to the member's own pointer type. The && chain stops at
            // the first missing name, leaving the later members null.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        return find(mainloopNew, "pa_mainloop_new") && find(mainloopApi, "pa_mainloop_get_api")
               && find(prepare, "pa_mainloop_prepare") && find(poll, "pa_mainloop_poll")
               && find(dispatch, "pa_mainloop_dispatch") && find(mainloopFree, "pa_mainloop_free")
               && find(contextNew, "pa_context_new") && find(connect, "pa_context_connect")
               && find(state, "pa_context_get_state") && find(error, "pa_context_errno")
               && find(disconnect, "pa_context_disconnect") && find(unref, "pa_context_unref")
               && find(errorText, "pa_strerror");
    }
};
} // namespace

namespace {
AudioOutput::Answer ask(QString *why)
{
    static Client client;
    // The static runs load once, so a missing library is never looked for again during the
    // process.
    static const bool loaded = client.load();
    if (!loaded) {
        *why = QStringLiteral("the PulseAudio client library is not installed");
        return AudioOutput::Answer::Unknown;
    }
    pa_mainloop *loop = client.mainloopNew();
    // A context is made only on a real loop; if either is missing, the loop that was made is freed
    // and the answer is Unknown.
    pa_context *context = loop ? client.contextNew(client.mainloopApi(loop), "tarvell") : nullptr;
    if (!context) {
        if (loop)
            client.mainloopFree(loop);
        *why = QStringLiteral("the sound server could not be asked");
        return AudioOutput::Answer::Unknown;
    }
    // No flags: a server that is started on demand is started, as for Qt.
    pa_context_state_t state = PA_CONTEXT_FAILED;
    // If connect fails at once, the state stays FAILED and the answer is Unreachable, with the
    // library's error text.
    if (client.connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
        QElapsedTimer clock;
        clock.start();
        state = client.state(context);
        // The prepare timeout is in microseconds, so each round waits at most 100 ms. The loop
        // ends on ready, on a bad state, on a loop error or at the five-second deadline.
        while (PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY && clock.elapsed() < ConnectMs
               && client.prepare(loop, 100 * 1000) >= 0 && client.poll(loop) >= 0 && client.dispatch(loop) >= 0)
            state = client.state(context);
    }
    AudioOutput::Answer answer = AudioOutput::Answer::Reachable;
    if (!PA_CONTEXT_IS_GOOD(state)) {
        answer = AudioOutput::Answer::Unreachable;
        *why =
            QStringLiteral("no sound server: %1").arg(QString::fromLocal8Bit(client.errorText(client.error(context))));
    } else if (state != PA_CONTEXT_READY) {
        answer = AudioOutput::Answer::Unknown;
        *why = QStringLiteral("the sound server did not answer in time");
    }
    // The context is released before the loop it runs on.
    client.disconnect(context);
    client.unref(context);
    client.mainloopFree(loop);
    return answer;
}
} // namespace

AudioOutput::Answer AudioOutput::serverReachable(QString *why)
{
    // ask always writes a reason, so it gets a local string; the caller's is filled only when one
    // was passed.
    QString reason;
    const Answer answer = ask(&reason);
    if (why)
        *why = reason;
    return answer;
}

#else

AudioOutput::Answer AudioOutput::serverReachable(QString *why)
{
    // The answer is Unknown rather than Unreachable, since nothing was asked.
    if (why)
        *why = QStringLiteral("built without the PulseAudio client headers");
    return Answer::Unknown;
}

#endif
