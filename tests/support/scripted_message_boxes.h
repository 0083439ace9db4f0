#pragma once

#include "platform/message_boxes.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    void withdraw(const QString &text) override { withdrawn.append(text); }
    Answer askQuestion(const Question &question) override;
    void beep() override { ++beeps; }

    void queueAnswer(bool yes) { m_answers.append(yes); }
    void queueQuestion(Answer answer) { m_questionAnswers.append(answer); }

    QStringList shown;     // every text shown, in order (a question's message)
    QList<Record> records; // the same, with the kind of box and its default
    QList<Question> questions;
    QStringList withdrawn; // the texts of inform() taken away, in order
    int beeps = 0;

private:
    QList<bool> m_answers;
    QList<Answer> m_questionAnswers;
};
