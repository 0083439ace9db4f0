/*
 * Words the call-back list's heading and each number's announcement, naming the letter column only
 * when it differs from the previous call's.
 */
#include "engine/call_back_texts.h"

namespace {
// The letter's column, 0 (B) to 4 (O), of a number 1 to 75.
int column(int number)
{
    return (number - 1) / 15;
}

const char *const Phrases[] = {"Under the Bee. ", "Under the Eye. ", "Under the Enn. ", "Under the Gee. ",
                               "Under the Oh. "};
} // namespace

QString CallBackTexts::header(bool called)
{
    return called ? QStringLiteral("Called Numbers:") : QStringLiteral("Uncalled Numbers:");
}

QString CallBackTexts::announcement(int previous, int number)
{
    const QString digits = QString::number(number);
    // Example: previous 17 and number 29 both lie in column 1, so only "29" is said; previous 0
    // means there was no earlier call.
    if (previous > 0 && column(previous) == column(number))
        return digits;
    return QLatin1String(Phrases[qBound(0, column(number), 4)]) + digits;
}
