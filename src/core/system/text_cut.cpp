#include "core/system/text_cut.h"

QString TextCut::left(const QString &text, qsizetype count)
{
    // Every character takes one or two units: a text of `count` units or
    // fewer is whole.
    if (text.size() <= count)
        return text;
    qsizetype units = 0;
    for (qsizetype characters = 0; characters < count && units < text.size(); ++characters) {
        const bool pair =
            text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}
