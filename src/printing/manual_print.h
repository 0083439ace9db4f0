#pragma once

#include <QString>

class QDateTime;

// Printing the manual: the Help window's text (as the operator may have
// edited it; a freshly built manual when no Help window is open) laid out in
// blocks of 492 by 672 points at (36, 36) from the printable area's corner,
// each page under a footer of its number and the time the command was
// chosen. The Help window is closed at the end, also after a cancelled dialog.
class ManualPrint
{
public:
    // Short time, ", ", short date, in the system's formats.
    static QString dateText(const QDateTime &when);

    // The command: takes the date text now, before the print dialog opens.
    static void printNow();
    static void print(const QString &dateText);
};
