/*
 * Instead of speaking, records each say() call with its interrupt flag and counts tryAgain()
 * calls.
 */
#pragma once

#include "platform/speech.h"

#include <QList>
#include <QPair>
#include <QStringList>

// Keeps what would have been spoken.
class RecordingSpeech : public Speech
{
public:
    // Each text with the interrupt flag it was said with.
    QList<QPair<QString, bool>> spoken;
    int triesAgain = 0;
    QStringList texts() const;

    void tryAgain() override { ++triesAgain; }

protected:
    void say(const QString &text, bool interrupt) override { spoken.append({text, interrupt}); }
};
