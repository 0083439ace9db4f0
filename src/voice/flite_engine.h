#pragma once

#include "voice/voice_engine.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct cst_voice_struct;
struct cst_wave_struct;
struct pa_simple;

// flite's own library (the kal16 voice), played through PulseAudio's simple
// API. Each text is made whole, then written on a playback thread in pieces of
// 20 ms to a stream with a small buffer, so that a stop (the stream flushed)
// takes effect within a piece or two; a text is over once the stream has
// played it out. One text at a time.
//
// The stream is opened with the engine, so that a missing sound server is
// known at once. A sound server that fails while a text plays fails that text;
// the next one connects again.
class FliteEngine final : public VoiceEngine
{
public:
    FliteEngine() = default;
    ~FliteEngine() override;

    // Whether flite's libraries (and the sound server's client) load here,
    // tried in a child process so that this one maps none of them. A child
    // that has not answered in two seconds (a library that hangs as it
    // loads) is killed, and flite is then not installed for this process:
    // it does not open. Only before any thread has started.
    static bool installed();

    bool open(QString *reason) override;
    void say(int id, const QString &text) override;
    void stop() override;

private:
    struct Text
    {
        int id = 0;
        QString text;
    };
    enum class Outcome { Done, Stopped, Failed };

    void run();
    Outcome speak(int id, const cst_wave_struct &wave, QString *reason);
    Outcome playOut(QString *reason);
    Outcome flush();
    bool connect(int rate, QString *reason);
    void disconnect();
    bool stopAsked();
    void post(int id, Outcome outcome, const QString &reason = {});

    cst_voice_struct *m_voice = nullptr;
    pa_simple *m_stream = nullptr; // the playback thread's once it runs
    int m_rate = 0;                // the stream's samples a second

    std::mutex m_lock; // guards what follows
    std::condition_variable m_wake;
    std::optional<Text> m_next;
    bool m_stop = false;
    bool m_quit = false;
    std::thread m_playback;
};
