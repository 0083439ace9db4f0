#pragma once

#include "core/files/tabbed_file.h"

#include <QString>

#include <array>

// One stored winning pattern: its in-use flag ("1" offered in the main
// window, "0" not; a file may hold any other text), its name and its code.
struct PatternEntry
{
    QString flag;
    QString name;
    QString code;

    // The fields in the file's order.
    static constexpr std::array<QString PatternEntry::*, 3> Fields{&PatternEntry::flag, &PatternEntry::name,
                                                                   &PatternEntry::code};
    bool operator==(const PatternEntry &) const = default;
};
// Moved as bytes as a list grows: the reader does not know the count ahead.
Q_DECLARE_TYPEINFO(PatternEntry, Q_RELOCATABLE_TYPE);

// The pattern file in the preferences folder: a line per pattern, flag, tab,
// name, tab, code; no header. Reading stops at the first empty line.
class PatternFile : public TabbedFile<PatternEntry>
{
public:
    static const QString FileName;

    // The 109 patterns of a new installation, all in use.
    static const QList<PatternEntry> &defaults();
};
