#pragma once

#include <QObject>
#include <QString>
#include <QTextToSpeech>

// A Qt TextToSpeech engine driven on a thread of its own, so that an engine
// that blocks (a speech service that hangs on a missing audio device blocks
// its clients in connect and disconnect) never holds up the windows. It
// reports its states as TextToSpeechEngine's (SpeechEngine::State) values.
//
// The flite engine of Qt 6.4 fails a text whose sound ends exactly on a block
// boundary of its audio stream (about one text in four): it hands the last,
// empty block to the audio device and takes the empty write for an error,
// dropping the whole text. Such a text is handed over again at a rate a hair
// faster or slower, which shifts its length off the boundary; what is said
// stays the same.
class TextToSpeechWorker : public QObject
{
    Q_OBJECT
public:
    explicit TextToSpeechWorker(const QString &engine);
    ~TextToSpeechWorker() override;

    // Called on the worker's thread.
    void open();
    void say(const QString &text);
    void stop();

signals:
    void stateChanged(int state, const QString &error);

private:
    void engineStateChanged(QTextToSpeech::State state);
    void engineFailed(QTextToSpeech::ErrorReason reason, const QString &error);
    void chooseEnglish();
    void handOver();

    QString m_engineName;
    QTextToSpeech *m_engine = nullptr;
    QString m_text;         // the text in hand, until it is over
    int m_attempt = 0;      // hand-overs of m_text so far, less one
    int m_handOvers = 0;    // of any text, to tell a late report from a current one
    bool m_spoke = false;   // this hand-over went Speaking
    bool m_inError = false; // and then into Error
    bool m_failed = false;  // its failure is handled
    bool m_again = false;   // hand it over again once the engine is ready
};
