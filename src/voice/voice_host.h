#pragma once

#include "voice/voice_protocol.h"

#include <QObject>
#include <QString>
#include <QTextToSpeech>
#include <QTimer>
#include <functional>

// One Qt TextToSpeech engine ("speechd", "flite") in the voice process, on its
// main thread, driven by the program's requests and reporting its states as
// the protocol's reports. A text that flite drops is handed over again, as
// FliteRetry decides.
class VoiceHost : public QObject
{
public:
    using Reporter = std::function<void(const VoiceProtocol::Report &report)>;

    VoiceHost(const QString &engine, Reporter report);

    // Reports the engines installed, then whether this one could start.
    void open();
    void handle(const VoiceProtocol::Request &request);

private:
    void report(VoiceProtocol::Report::Kind kind, const QString &reason = {});
    void engineStateChanged(QTextToSpeech::State state);
    void engineFailed(QTextToSpeech::ErrorReason reason, const QString &error);
    void chooseEnglish();
    void say(const QString &text);
    void stop();
    void handOver();
    void watchDispatcher();

    QString m_engineName;
    Reporter m_report;
    QTextToSpeech *m_engine = nullptr;
    QString m_text;         // the text in hand, until it is over
    int m_attempt = 0;      // hand-overs of m_text so far, less one
    int m_handOvers = 0;    // of any text, to tell a late report from a current one
    bool m_spoke = false;   // this hand-over went Speaking
    bool m_inError = false; // and then into Error
    bool m_failed = false;  // its failure is handled
    bool m_again = false;   // hand it over again once the engine is ready
    QTimer m_dispatcherWatch;
};
