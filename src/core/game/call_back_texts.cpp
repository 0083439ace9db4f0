/*
 * Builds the spoken lines of a call back: the list header, then each number, with its column's
 * phrase only when the column changes.
 */
#include "core/game/call_back_texts.h"

#include "core/game/call_texts.h"

namespace {
const char *const Phrases[] = {"Under the Bee. ", "Under the Eye. ", "Under the Enn. ", "Under the Gee. ",
                               "Under the Oh. "};
} // namespace

QString CallBackTexts::header(bool called)
{
    return called ? QStringLiteral("Called Numbers:") : QStringLiteral("Uncalled Numbers:");
}

QString CallBackTexts::announcement(int previous, int number)
{
    QString digits = QString::number(number);
    const int column = CallTexts::columnOf(number - 1);
    // Previous 14 and number 15 are both in column 0, so the result is "15"; previous 15 and
    // number 16 give column 1's phrase before "16".
    if (previous > 0 && CallTexts::columnOf(previous - 1) == column)
        return digits;
    return QLatin1String(Phrases[column]) + digits;
}
