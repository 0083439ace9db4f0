#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Questions and notices to the operator. Production shows QMessageBox with
// the caution icon; tests install a ScriptedMessageBoxes.
class MessageBoxes
{
public:
    enum class Icon { Note, Caution, Stop, Question };
    enum class Answer { Action, Cancel, Alternate };

    // A question with up to three buttons: the action button (the default),
    // the cancel button and an alternate button. Every text is plain text.
    struct Question
    {
        QString title;
        QString message;
        QString explanation;
        Icon icon = Icon::Note;
        QString actionCaption;    // empty: the standard "OK"
        bool cancelVisible = false;
        QString cancelCaption;    // empty: the standard "Cancel"
        QString alternateCaption; // empty: no alternate button
    };

    virtual ~MessageBoxes() = default;

    // A Yes/No question; true only when the answer is Yes.
    virtual bool askYesNo(const QString &text, bool yesIsDefault) = 0;
    // A one-line notice with an OK button.
    virtual void notice(const QString &text) = 0;
    // A notice that does not wait for the operator: it stays on the screen,
    // with an OK button, while the program goes on.
    virtual void inform(const QString &text) = 0;
    virtual Answer askQuestion(const Question &question) = 0;
    // The system's alert sound.
    virtual void beep() = 0;

    static MessageBoxes &instance();
    static void setInstance(MessageBoxes *boxes);
};

// Answers from queues (No, or Cancel, when they run dry) and keeps a record of
// everything shown.
class ScriptedMessageBoxes : public MessageBoxes
{
public:
    enum class Kind { YesNo, Notice, Question, Inform };
    struct Record
    {
        Kind kind;
        QString text;
        bool yesIsDefault = false; // Yes/No questions only
    };

    bool askYesNo(const QString &text, bool yesIsDefault) override;
    void notice(const QString &text) override;
    void inform(const QString &text) override;
    Answer askQuestion(const Question &question) override;
    void beep() override { ++beeps; }

    void queueAnswer(bool yes) { m_answers.append(yes); }
    void queueQuestion(Answer answer) { m_questionAnswers.append(answer); }

    QStringList shown;        // every text shown, in order (a question's message)
    QList<Record> records;    // the same, with the kind of box and its default
    QList<Question> questions;
    int beeps = 0;

private:
    QList<bool> m_answers;
    QList<Answer> m_questionAnswers;
};
