#pragma once

#include <QString>

// Cutting a text to a number of characters: a character outside the Basic
// Multilingual Plane (two UTF-16 units) counts as one and is never split.
class TextCut
{
public:
    // The most characters the screen shows of any one text (a list cell, a
    // drop-down, a question). A file can hold a name of megabytes; laying all
    // of it out would stall the program, and no screen shows more.
    static constexpr qsizetype MostShown = 1000;

    // The first `count` characters of the text (all of it when shorter).
    static QString left(const QString &text, qsizetype count);

    // The text as the screen shows it: its first MostShown characters. What is
    // stored is never cut.
    static QString shown(const QString &text) { return left(text, MostShown); }
};
