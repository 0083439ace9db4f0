#pragma once

#include "core/files/in_use_flag.h"
#include "core/system/text_file.h"

#include <QList>
#include <QStringList>

// A data file of Entry records: one record a line, its fields separated by
// tabs, the list ended by the first empty line (or the end of the file).
// Entry gives Fields, its text members in the file's order, the in-use flag
// first.
template <class Entry>
class TabbedFile
{
public:
    using EntryType = Entry;
    static constexpr int FieldCount = int(Entry::Fields.size());

    // The record of a line split at its tabs: a field the line lacks is
    // empty, further ones are dropped. Nothing is trimmed or checked.
    static Entry parseLine(QStringView line)
    {
        Entry entry;
        int i = 0;
        for (const QStringView field : line.tokenize(QLatin1Char('\t'))) {
            if (i == FieldCount)
                break;
            entry.*Entry::Fields[size_t(i)] = i == 0 ? InUseFlag::fromField(field) : field.toString();
            ++i;
        }
        return entry;
    }

    // Adds the record's line, without the line end, to a text.
    static void appendLine(const Entry &entry, QString &text)
    {
        for (int i = 0; i < FieldCount; ++i) {
            if (i > 0)
                text.append(QLatin1Char('\t'));
            text.append(entry.*Entry::Fields[size_t(i)]);
        }
    }

    static QStringList lines(const QList<Entry> &entries)
    {
        QStringList out;
        out.reserve(entries.size());
        for (const Entry &e : entries) {
            QString line;
            appendLine(e, line);
            out.append(line);
        }
        return out;
    }

    // Reads no further than the first empty line. Missing and Unreadable
    // leave entries empty.
    static TextFile::ReadResult read(const QString &path, QList<Entry> &entries)
    {
        entries.clear();
        const TextFile::ReadResult result = TextFile::readLines(path, [&entries](const QString &line) {
            if (line.isEmpty())
                return false;
            entries.append(parseLine(line));
            return true;
        });
        if (result != TextFile::ReadResult::Ok)
            entries.clear();
        return result;
    }

    // False when nothing was written (the old file, if any, is left whole).
    static bool write(const QString &path, const QList<Entry> &entries)
    {
        QString text;
        for (const Entry &e : entries) {
            appendLine(e, text);
            text.append(QLatin1Char('\n'));
        }
        return TextFile::writeText(path, text);
    }
};
