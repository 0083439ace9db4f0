#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// One speech engine as the caller's voice drives it: it takes one text at a
// time and tells, later and on the user-interface thread, how it goes. It
// starts in Starting and reports Ready once it can take a text, or Error with
// the reason when it cannot. A text goes Speaking and back to Ready when it is
// over (or stopped), or to Error with the reason when it fails; after an error
// the engine either comes back Ready by itself or stays in Error.
//
// It may also tell, once, which engines are installed where it runs.
//
// Deleting an engine releases it without waiting for it, even when it hangs.
class SpeechEngine : public QObject
{
public:
    enum class State { Starting, Ready, Speaking, Error };

    virtual void say(const QString &text) = 0;
    // Stops the text in progress; the engine reports Ready when it has.
    virtual void stop() = 0;

    std::function<void(State state, const QString &error)> StateChanged;
    std::function<void(const QStringList &engines)> EnginesInstalled;

protected:
    void report(State state, const QString &error = {})
    {
        if (StateChanged)
            StateChanged(state, error);
    }
    void reportInstalled(const QStringList &engines)
    {
        if (EnginesInstalled)
            EnginesInstalled(engines);
    }
};
