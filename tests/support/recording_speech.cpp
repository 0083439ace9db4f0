/*
 * Returns the spoken texts in order, without their interrupt flags.
 */
#include "support/recording_speech.h"

QStringList RecordingSpeech::texts() const
{
    QStringList list;
    for (const auto &entry : spoken)
        list.append(entry.first);
    return list;
}
