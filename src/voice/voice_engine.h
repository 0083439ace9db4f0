#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>

// What the voice process logs, under the program's speech category.
Q_DECLARE_LOGGING_CATEGORY(lcVoice)

// One speech engine as the voice process drives it: it holds at most one text
// at a time, and tells what becomes of it through its listener, always on the
// main thread and never from inside say() or stop() (tellLater() does both).
//
// For each text handed over, the engine tells begun (once it is heard; not
// for a text with nothing to say), then exactly one of done, stopped or
// failed, unless the engine is lost first: after lost it tells nothing more
// and is never used again.
class VoiceEngine : public QObject
{
public:
    class Listener
    {
    public:
        virtual void begun(int id) = 0;
        virtual void done(int id) = 0;
        // After stop(), once the engine has let the text go; also when the
        // engine let it go unasked.
        virtual void stopped(int id) = 0;
        virtual void failed(int id, const QString &reason) = 0;
        // The engine itself went away (its service ended or was restarted).
        virtual void lost(const QString &reason) = 0;

    protected:
        ~Listener() = default;
    };

    void setListener(Listener *listener) { m_listener = listener; }

    // Makes the engine ready for its first text; false, with why, when it
    // cannot speak.
    virtual bool open(QString *reason) = 0;
    // Only once the text before has been told done, stopped or failed.
    virtual void say(int id, const QString &text) = 0;
    // Lets the text in hand go; it is then told stopped (or done or failed,
    // if it ended first). Nothing happens without a text in hand.
    virtual void stop() = 0;
    // The program is done with the engine: whatever it still holds is let go
    // for good, without waiting for it to end, and nothing more is told.
    virtual void end() { stop(); }

protected:
    Listener *listener() const { return m_listener; }
    // Tells the listener with the main thread's event loop, from any thread;
    // nothing once the engine is deleted.
    void tellLater(std::function<void(Listener &listener)> tell)
    {
        QMetaObject::invokeMethod(
            this,
            [this, tell = std::move(tell)] {
                if (m_listener)
                    tell(*m_listener);
            },
            Qt::QueuedConnection);
    }

private:
    Listener *m_listener = nullptr;
};
