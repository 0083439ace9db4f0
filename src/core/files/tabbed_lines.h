#pragma once

#include "core/system/text_file.h"

#include <QList>
#include <QStringList>

// The lines of the two data files: one record a line, its fields separated by
// tabs, the list ended by the first empty line (or the end of the file).
class TabbedLines
{
public:
    // Each line up to the first empty one, split at its tabs into exactly
    // `fields` texts: a field the line lacks is empty, further ones are dropped.
    // Nothing is trimmed or checked.
    static QList<QStringList> records(const QStringList &lines, int fields);
};

// A data file of Entry records. Entry gives its FieldCount, fromFields() and
// line().
template <class Entry>
class TabbedFile
{
public:
    using EntryType = Entry;

    static QList<Entry> parse(const QStringList &lines)
    {
        QList<Entry> entries;
        const QList<QStringList> records = TabbedLines::records(lines, Entry::FieldCount);
        entries.reserve(records.size());
        for (const QStringList &r : records)
            entries.append(Entry::fromFields(r));
        return entries;
    }

    static QStringList lines(const QList<Entry> &entries)
    {
        QStringList out;
        out.reserve(entries.size());
        for (const Entry &e : entries)
            out.append(e.line());
        return out;
    }

    // Missing and Unreadable leave entries empty.
    static TextFile::ReadResult read(const QString &path, QList<Entry> &entries)
    {
        QStringList text;
        const TextFile::ReadResult result = TextFile::readLines(path, text);
        entries = parse(text);
        return result;
    }

    // False when nothing was written (the old file, if any, is left whole).
    static bool write(const QString &path, const QList<Entry> &entries)
    {
        return TextFile::writeLines(path, lines(entries));
    }
};
