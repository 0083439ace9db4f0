#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// One speech engine as the caller's voice drives it. It is made idle; start()
// opens it, and what it reports comes later, on the user-interface thread,
// never from inside one of its own calls, so that whoever drives it has
// wired its callbacks and settled its own state first.
//
// Every text carries a number given by the caller, and every report about a
// text carries that number. The engine reports Ready once it can take texts;
// a text it was given goes Begun (it is heard) and then Done, Stopped (after
// stop(), once the engine has let it go) or Failed. Failed about text 0 is
// the engine's own failure (it could not start, or it went away): it takes
// nothing more.
//
// It may also tell, once, which engines are installed where it runs.
//
// Deleting an engine releases it without waiting for it, even when it hangs.
class SpeechEngine : public QObject
{
public:
    struct Report
    {
        enum class Kind { Ready, Begun, Done, Stopped, Failed };
        Kind kind = Kind::Ready;
        int text = 0;   // the text it is about; 0 for Ready and the engine's own failure
        QString reason; // Failed only
    };

    virtual void start() = 0;
    virtual void say(int text, const QString &words) = 0;
    virtual void stop(int text) = 0;

    std::function<void(const Report &report)> Reported;
    std::function<void(const QStringList &engines)> EnginesInstalled;

protected:
    void report(const Report &report)
    {
        if (Reported)
            Reported(report);
    }
    void reportInstalled(const QStringList &engines)
    {
        if (EnginesInstalled)
            EnginesInstalled(engines);
    }
};
