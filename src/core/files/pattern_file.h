#pragma once

#include "core/files/tabbed_lines.h"

#include <QString>

// One stored winning pattern: its in-use flag ("1" offered in the main
// window, "0" not; a file may hold any other text), its name and its code.
struct PatternEntry
{
    QString flag;
    QString name;
    QString code;

    static constexpr int FieldCount = 3;
    static PatternEntry fromFields(const std::array<QStringView, FieldCount> &f)
    {
        return {TabbedLines::flag(f[0]), f[1].toString(), f[2].toString()};
    }
    // Adds its line in the file, without the line end.
    void appendLine(QString &text) const
    {
        text.append(flag).append(QLatin1Char('\t')).append(name).append(QLatin1Char('\t')).append(code);
    }
    bool operator==(const PatternEntry &) const = default;
};

// The pattern file in the preferences folder: a line per pattern, flag, tab,
// name, tab, code; no header. Reading stops at the first empty line.
class PatternFile : public TabbedFile<PatternEntry>
{
public:
    static const QString FileName;

    // The 109 patterns of a new installation, all in use.
    static const QList<PatternEntry> &defaults();
};
