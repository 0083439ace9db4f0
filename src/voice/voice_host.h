#pragma once

#include "voice/voice_engine.h"
#include "voice/voice_protocol.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The voice process's rules over one engine: the program's requests in, the
// protocol's reports out.
//
// - A text goes to the engine only once the one before has been let go: a
//   text that comes while another is in hand stops that one (told stopped)
//   and waits; only the latest waiting text is kept, an older one is dropped.
// - A stop of the text in hand is told stopped once the engine has let it
//   go; a stop of a text over or unknown at once.
// - A dropped text (a waiting one stopped, or replaced) is told stopped
//   right after the text in hand, so that the texts' ends come in the order
//   the texts came.
// - An engine that could not open or went away is told as error 0, and
//   every text in hand, waiting or asked for later as an error of its own.
// It keeps no time: the program owns every deadline.
class VoiceHost final : private VoiceEngine::Listener
{
public:
    using Reporter = std::function<void(const VoiceProtocol::Report &report)>;

    // `engine` may be null (no engine of that name): `missing` says why.
    VoiceHost(VoiceEngine *engine, Reporter report, QString missing = {});

    // Tells the engines installed, then opens the engine: ready, or error 0.
    void open(const QStringList &installed);
    void handle(const VoiceProtocol::Request &request);
    // The program is done with its voice: the engine lets go of whatever it
    // holds, with nothing waited for, so that a speech service does not say
    // it on (or later).
    void silence();

private:
    enum class Phase {
        Closed,   // not open: it could not open, or has not yet
        Idle,     // no text in hand
        Speaking, // text m_inHand is with the engine
        Stopping, // text m_inHand is being let go; m_waiting may follow
        Gone,     // the engine went away
    };

    struct Text
    {
        int id = 0;
        QString text;
    };

    void say(Text text);
    void stop(int id);
    // Whether text `id` is with the engine (being said or let go).
    bool holds(int id) const;
    void hand(const Text &text);
    void letGo();

    void begun(int id) override;
    void done(int id) override;
    void stopped(int id) override;
    void failed(int id, const QString &reason) override;
    void lost(const QString &reason) override;

    void report(VoiceProtocol::Report::Kind kind, int id = 0, const QString &reason = {});

    VoiceEngine *m_engine;
    Reporter m_report;
    QString m_unavailable; // why no text can be said (Closed, Gone)
    Phase m_phase = Phase::Closed;
    int m_inHand = 0;
    bool m_begun = false;
    std::optional<Text> m_waiting;
    QList<int> m_dropped; // while stopping: told stopped after m_inHand
};
