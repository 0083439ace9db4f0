#pragma once

#include <QString>
#include <QStringList>

// Questions and notices to the operator. Production shows QMessageBox with
// the caution icon; tests install a ScriptedMessageBoxes.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // A Yes/No question; true only when the answer is Yes.
    virtual bool askYesNo(const QString &text, bool yesIsDefault) = 0;
    // A one-line notice with an OK button.
    virtual void notice(const QString &text) = 0;

    static MessageBoxes &instance();
    static void setInstance(MessageBoxes *boxes);
};

// Answers from a queue (No when it runs dry) and keeps every text shown.
class ScriptedMessageBoxes : public MessageBoxes
{
public:
    bool askYesNo(const QString &text, bool yesIsDefault) override;
    void notice(const QString &text) override;

    void queueAnswer(bool yes) { m_answers.append(yes); }
    QStringList shown;

private:
    QList<bool> m_answers;
};
