#pragma once

#include "platform/speech_engine.h"

class QThread;
class TextToSpeechWorker;

// A Qt TextToSpeech engine ("speechd", "flite") as the caller's voice drives
// it. The engine lives on a thread of its own; deleting this object asks that
// thread to release the engine (its voices, its own threads) and to end, and
// never waits for it: a thread stuck in a hanging speech service is left to it.
// When the program quits, an engine still in use is released in good order
// (waiting a little), before the audio system's own globals go: a sound
// stream still open then makes the audio library abort the process.
class TextToSpeechEngine : public SpeechEngine
{
public:
    explicit TextToSpeechEngine(const QString &engine);
    ~TextToSpeechEngine() override;

    void say(const QString &text) override;
    void stop() override;

private:
    void release();

    QThread *m_thread = nullptr;
    TextToSpeechWorker *m_worker = nullptr;
    bool m_opened = false; // the worker has said how its engine started
};
