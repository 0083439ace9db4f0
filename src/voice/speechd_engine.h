#pragma once

#include "voice/voice_engine.h"

#include <atomic>
#include <cstddef>
#include <libspeechd.h>
#include <thread>

// speech-dispatcher through its client library: one connection (the
// dispatcher started on demand, as the library does it), English whatever the
// session's locale, and each text's message number followed through its
// begin, end and cancel events.
//
// The library reads the dispatcher's replies and events on a thread of its
// own; the events are posted to the main thread. A dispatcher that ends (or is
// replaced by a new one) leaves a dead connection, which the library would
// hang or crash on: a thread of this engine watches the connection's socket,
// and once it has closed the engine is lost and the connection never touched
// again.
class SpeechdEngine final : public VoiceEngine
{
public:
    SpeechdEngine() = default;
    ~SpeechdEngine() override;

    // Whether speech-dispatcher is there to be used: its socket exists, or
    // the program is installed to be started.
    static bool installed();

    bool open(QString *reason) override;
    void say(int id, const QString &text) override;
    void stop() override;
    // The dispatcher says the texts of a client that has gone to their end,
    // even those it holds while the sound server stalls: whatever it holds of
    // ours is cancelled, and the connection closed.
    void end() override;

private:
    static void libraryEvent(std::size_t message, std::size_t client, SPDNotificationType type);
    void dispatcherEvent(int message, SPDNotificationType type);
    void watch();
    bool connectionClosed() const;
    void loseConnection();
    void loseConnectionLater();

    SPDConnection *m_connection = nullptr;
    int m_id = 0;       // the text in hand
    int m_message = -1; // its message number, -1: none with the dispatcher
    bool m_lost = false;
    std::atomic<bool> m_closed{false}; // seen by the watch
    int m_socket = -1;                 // the connection's socket, a descriptor of our own
    int m_wake = -1;                   // ends the watch
    std::thread m_watch;
};
