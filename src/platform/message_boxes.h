#pragma once

#include <QString>

// Questions and notices to the operator. Production shows QMessageBox with
// the caution icon; tests install boxes that answer from a script.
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
        QString actionCaption; // empty: the standard "OK"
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
    // Takes away the notices of inform() with this text that are still shown.
    virtual void withdraw(const QString &text) = 0;
    virtual Answer askQuestion(const Question &question) = 0;
    // The system's alert sound.
    virtual void beep() = 0;

    static MessageBoxes &instance();
    static void setInstance(MessageBoxes *boxes);
};
