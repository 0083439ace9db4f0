#pragma once

#include "core/system/text_file.h"

#include <QList>
#include <QStringList>
#include <array>

// The lines of the two data files: one record a line, its fields separated by
// tabs, the list ended by the first empty line (or the end of the file).
class TabbedLines
{
public:
    // A line split at its tabs into exactly N fields: a field the line lacks
    // is empty, further ones are dropped. Nothing is trimmed or checked.
    template <int N>
    static std::array<QStringView, N> fields(QStringView line)
    {
        std::array<QStringView, N> out{};
        int i = 0;
        for (const QStringView part : line.tokenize(QLatin1Char('\t'))) {
            if (i == N)
                break;
            out[size_t(i++)] = part;
        }
        return out;
    }

    // A flag field as a text: the flags "1" and "0", on nearly every line,
    // share one text each.
    static QString flag(QStringView field);
};

// A data file of Entry records. Entry gives its FieldCount, fromFields() (from
// an array of FieldCount fields) and appendLine(), which adds its line without
// the line end to a text.
template <class Entry>
class TabbedFile
{
public:
    using EntryType = Entry;

    static QList<Entry> parse(const QStringList &lines)
    {
        QList<Entry> entries;
        entries.reserve(lines.size());
        for (const QString &line : lines) {
            if (line.isEmpty())
                break;
            entries.append(Entry::fromFields(TabbedLines::fields<Entry::FieldCount>(line)));
        }
        return entries;
    }

    static QStringList lines(const QList<Entry> &entries)
    {
        QStringList out;
        out.reserve(entries.size());
        for (const Entry &e : entries) {
            QString line;
            e.appendLine(line);
            out.append(line);
        }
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
        QString text;
        for (const Entry &e : entries) {
            e.appendLine(text);
            text.append(QLatin1Char('\n'));
        }
        return TextFile::writeText(path, text);
    }
};
