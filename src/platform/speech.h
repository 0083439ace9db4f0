#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QPair>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcSpeech)

// The voice of the caller. An interrupting call stops the speech in progress
// and drops what waits; a non-interrupting one waits its turn. Every text is
// logged under tarvell.speech. Without a speech engine or audio device the
// program stays silent (logged once) and goes on.
class Speech
{
public:
    virtual ~Speech() = default;

    void speak(const QString &text, bool interrupt);

    static Speech &instance();
    // Installs a speech sink (tests); nullptr goes back to the system voice.
    static void setInstance(Speech *speech);

protected:
    virtual void say(const QString &text, bool interrupt) = 0;
};

// Keeps what would have been spoken.
class RecordingSpeech : public Speech
{
public:
    QList<QPair<QString, bool>> spoken;
    QStringList texts() const;

protected:
    void say(const QString &text, bool interrupt) override { spoken.append({text, interrupt}); }
};
