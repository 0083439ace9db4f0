#pragma once

#include <QString>
#include <QStringList>

// Line-based reading and atomic writing of the program's UTF-8 text files.
class TextFile
{
public:
    enum class ReadResult { Ok, Missing, Unreadable };

    // Reads every line of the file. Accepts LF, CRLF and CR line ends and a
    // UTF-8 byte-order mark. A final line end adds no empty line. A file that
    // is not valid UTF-8 is read as Latin-1.
    static ReadResult readLines(const QString &path, QStringList &lines);

    // The text of a file's bytes: UTF-8, or Latin-1 when they are not valid UTF-8.
    static QString decode(const QByteArray &bytes);

    // Splits text into lines by the same rules as readLines.
    static QStringList splitLines(QString text);

    // Writes the lines, each ended by LF, through a temporary file that
    // replaces the old one only when everything was written and flushed.
    // False (logged under "tarvell.files") when anything failed: the file is
    // then exactly as it was before.
    static bool writeLines(const QString &path, const QStringList &lines);

    // A value that the operator typed, made safe to store in one line:
    // tabs and line breaks become blanks.
    static QString oneLine(QString value);
};
