#pragma once

#include <QString>
#include <array>

// Skip mode: the letters whose column neither winning pattern uses are not
// called.
struct SkipAnalysis
{
    // The patterns together use at least one square; without one, nothing is
    // skipped whatever the letters say.
    bool noCall = false;
    // B, I, N, G, O: neither pattern uses the column.
    std::array<bool, 5> letterUnused{};

    static SkipAnalysis of(const QString &code1, const QString &code2);
    // Whether a board index 0..74 is left out under these flags.
    bool skips(int boardIndex) const;
};
