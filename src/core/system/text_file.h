#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Line-based reading and atomic writing of the program's UTF-8 text files.
class TextFile
{
public:
    enum class ReadResult { Ok, Missing, Unreadable };

    // Reads every line of the file. Only a regular file is read (a symbolic
    // link to one is followed): anything else in its place, a folder, a FIFO,
    // a socket or a device, is Unreadable, and nothing waits on it.
    static ReadResult readLines(const QString &path, QStringList &lines);

    // The lines of a file's bytes. LF, CRLF and CR end a line; a final line
    // end adds no empty line. One leading UTF-8 byte-order mark is dropped.
    // Each line that is valid UTF-8 is read as UTF-8, any other as Latin-1.
    static QStringList decodeLines(QByteArray bytes);

    // The bytes writeText stores for a text that holds lines, each ended by
    // LF: the text in UTF-8. When the first line begins with a byte-order
    // mark of its own, one more goes in front, so that reading gives back
    // exactly these lines.
    static QByteArray encodeText(const QString &text);

    // Writes the lines through a temporary file that replaces the old one
    // only when everything was written and flushed. False (logged under
    // "tarvell.files") when anything failed, or when something other than a
    // regular file is in the way: the file is then exactly as it was before.
    static bool writeLines(const QString &path, const QStringList &lines);
    // The same for a text that holds the lines, each ended by LF: a long
    // file is encoded in one pass, without a text per line.
    static bool writeText(const QString &path, const QString &text);

    // A value that the operator typed, made safe to store in one line:
    // tabs and line breaks become blanks.
    static QString oneLine(QString value);
};
