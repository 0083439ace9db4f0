#pragma once

#include <QString>

// The texts of one call, for a board index 0..74 (the number minus 1).
struct CallTexts
{
    QString display; // "G 52": the last-call display, the billboard, the wild-number read-out
    QString speech;  // "G-52. G5,2": the full announcement, the digits read one by one
    QString speedy;  // "G-52": the short announcement of a Speedy game

    static CallTexts of(int boardIndex);
    // "B" for 0-14, "I" for 15-29, "N" for 30-44, "G" for 45-59, "O" for 60-74.
    static QString letterOf(int boardIndex);
    // The column 0..4 (B..O) of a board index.
    static int columnOf(int boardIndex);
};
