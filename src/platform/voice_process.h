#pragma once

#include "platform/speech_engine.h"

#include <QByteArray>
#include <QString>

class QProcess;

// One speech engine in the voice process (tarvell-voice), driven over its
// standard input and output. Nothing here waits for it: what it reports
// arrives with the event loop. A voice process that cannot be started, ends,
// crashes or writes anything but the protocol's reports has failed: the
// engine reports its own failure once, kills the process and takes nothing
// more.
//
// Deleting the engine tells its process to end, which first lets go of what
// its engine holds (a speech service would say it later), and kills it
// (SIGKILL) if it has not ended EndWaitMs later; nothing waits for it. When
// the program quits, every voice process still running is told at once to
// stop and end, and those still running a second later are killed together.
class VoiceProcess : public SpeechEngine
{
public:
    // The longest the program waits for its voice processes when it quits.
    static constexpr int QuitWaitMs = 1000;
    // The longest a voice process let go of is given to end by itself.
    static constexpr int EndWaitMs = 1000;

    VoiceProcess(const QString &program, const QString &engine);
    ~VoiceProcess() override;

    void start() override;
    void say(int text, const QString &words) override;
    void stop(int text) override;

    // The voice process of this program: beside it (the build tree), or where
    // it is installed; empty when there is none.
    static QString program();

    // Ends every voice process still running (the program quits): each is
    // told to stop and end, all at once, and those still running after one
    // shared second are killed.
    static void endAll();

private:
    void readReports();
    void fail(const QString &why);

    QString m_program;
    QString m_engine;
    QProcess *m_process = nullptr;
    QByteArray m_buffer;
    bool m_failed = false;
};
