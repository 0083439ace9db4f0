#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcSpeech)

// The voice of the caller. An interrupting call stops the speech in progress
// and drops what waits; a non-interrupting one waits its turn. Every text is
// logged under tarvell.speech. The system voice (SystemSpeech) gets over a
// failed text or engine by itself; when no engine can speak, the operator is
// told once, the calls go on silently, and the voice waits for tryAgain().
class Speech
{
public:
    virtual ~Speech() = default;

    void speak(const QString &text, bool interrupt);
    // Something changed that may bring back a voice that is off (a new game,
    // Sound switched on): the next text tries the engines again.
    virtual void tryAgain() {}

    static Speech &instance();
    // Installs a speech sink (tests); nullptr goes back to the system voice.
    static void setInstance(Speech *speech);

protected:
    virtual void say(const QString &text, bool interrupt) = 0;
};
