/*
 * Each box shown is added to both shown and records. Answers are taken from the front of the
 * queues that queueAnswer() and queueQuestion() fill.
 */
#include "support/scripted_message_boxes.h"

bool ScriptedMessageBoxes::askYesNo(const QString &text, bool yesIsDefault)
{
    shown.append(text);
    records.append({Kind::YesNo, text, yesIsDefault});
    // With an empty queue the answer is No, so an unscripted Yes/No question is declined.
    return m_answers.isEmpty() ? false : m_answers.takeFirst();
}

void ScriptedMessageBoxes::notice(const QString &text)
{
    shown.append(text);
    records.append({Kind::Notice, text, false});
}

MessageBoxes::Answer ScriptedMessageBoxes::askQuestion(const Question &question)
{
    shown.append(question.message);
    // Questions carry no default, so yesIsDefault is recorded as false.
    records.append({Kind::Question, question.message, false});
    questions.append(question);
    return m_questionAnswers.isEmpty() ? Answer::Cancel : m_questionAnswers.takeFirst();
}

void ScriptedMessageBoxes::inform(const QString &text)
{
    shown.append(text);
    records.append({Kind::Inform, text, false});
}
