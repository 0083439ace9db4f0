/*
 * Finds the letters that neither pattern uses from their per-column square counts.
 */
#include "core/game/skip_analysis.h"

#include "core/game/call_texts.h"
#include "core/game/winning_patterns.h"

SkipAnalysis SkipAnalysis::of(const QString &code1, const QString &code2)
{
    SkipAnalysis a;
    int total = 0;
    for (int column = 0; column < 5; ++column) {
        const int used = WinningPatterns::columnCount(code1, column) + WinningPatterns::columnCount(code2, column);
        a.letterUnused[size_t(column)] = used == 0;
        total += used;
    }
    // Two empty patterns mark every letter unused; this flag keeps them from skipping everything.
    a.noCall = total > 0;
    return a;
}

bool SkipAnalysis::skips(int boardIndex) const
{
    return noCall && letterUnused[size_t(CallTexts::columnOf(boardIndex))];
}
