/*
 * Counts characters, taking a surrogate pair as one. Input over the limit loses its excess
 * characters just before the cursor, then goes through TextCut::left with the limit; every input
 * ends Acceptable.
 */
#include "platform/character_limit.h"

#include "core/system/text_cut.h"

namespace {
// Whether the two units before `end` are one character.
bool pairBefore(const QString &text, qsizetype end)
{
    return end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate();
}

qsizetype characters(const QString &text)
{
    qsizetype count = 0;
    // Walking back from the end steps over a pair in one move: one plain unit followed by a
    // surrogate pair is 3 units and counts as 2.
    for (qsizetype end = text.size(); end > 0; end -= pairBefore(text, end) ? 2 : 1)
        ++count;
    return count;
}
} // namespace

CharacterLimit::CharacterLimit(qsizetype most, QObject *parent)
    : QValidator(parent)
    , m_most(most)
{
}

QValidator::State CharacterLimit::validate(QString &input, int &pos) const
{
    qsizetype excess = characters(input) - m_most;
    if (excess <= 0)
        return Acceptable;
    qsizetype end = qBound(qsizetype(0), qsizetype(pos), input.size());
    // If pos lies between a high and a low surrogate, end moves past the low one so that the
    // removal never splits the pair.
    if (end < input.size() && pairBefore(input, end + 1))
        ++end; // never inside a character
    qsizetype start = end;
    for (; excess > 0 && start > 0; --excess)
        start -= pairBefore(input, start) ? 2 : 1;
    input.remove(start, end - start);
    input = TextCut::left(input, m_most);
    // The cursor lands where the removed text began, clamped to the new length.
    pos = int(qMin(start, input.size()));
    return Acceptable;
}
