#pragma once

#include "platform/speech_engine.h"

#include <QByteArray>

class QProcess;

// One speech engine in the voice process (tarvell-voice), driven over its
// standard input and output. Nothing here waits for it: what it reports
// arrives with the event loop. A voice process that cannot be started, ends,
// crashes or writes anything but the protocol's reports has failed: the
// engine reports Error once, kills the process and stays in Error.
//
// Deleting the engine kills its process (SIGKILL) without waiting. When the
// program quits, the process's input is closed so that it ends by itself; it
// is killed if it has not ended within a second.
class VoiceProcess : public SpeechEngine
{
public:
    // The longest the program waits for its voice process when it quits.
    static constexpr int QuitWaitMs = 1000;

    VoiceProcess(const QString &program, const QString &engine);
    ~VoiceProcess() override;

    void say(const QString &text) override;
    void stop() override;

    // The voice process of this program: beside it (the build tree), or where
    // it is installed; empty when there is none.
    static QString program();

private:
    void readReports();
    void fail(const QString &why);
    void endAtQuit();

    QProcess *m_process = nullptr;
    QByteArray m_buffer;
    bool m_failed = false;
};
