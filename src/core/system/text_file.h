#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Line-based reading and atomic writing of the program's UTF-8 text files.
class TextFile
{
public:
    enum class ReadResult { Ok, Missing, Unreadable };

    // The longest line a reader takes, in bytes, its line end and the file's
    // byte-order mark not counted: far beyond any line the program writes,
    // and small enough that a file without line ends costs little memory.
    static constexpr qsizetype MaxLineBytes = qsizetype(1024) * 1024;

    // Reads the file's lines in order, handing each one to `take` until it
    // returns false; nothing past that line is read, so that time and memory
    // follow what the reader wants. Only a regular file is read (a symbolic
    // link to one is followed): anything else in its place, a folder, a FIFO,
    // a socket, a device or a loop of links, is Unreadable, and nothing waits
    // on it. Unreadable too when reading fails part way, or when a line is
    // longer than MaxLineBytes, after the lines read until then were handed
    // on; the file is read in bounded pieces whatever it holds.
    //
    // LF, CRLF and CR end a line; a final line end adds no empty line. One
    // leading UTF-8 byte-order mark is dropped, whether or not a line end
    // follows. Each line that is valid UTF-8 is read as UTF-8, any other as
    // Latin-1.
    static ReadResult readLines(const QString &path, const std::function<bool(const QString &line)> &take);

    // The bytes writeText stores for a text that holds lines, each ended by
    // LF: the text in UTF-8. When the first line begins with a byte-order
    // mark of its own, one more goes in front, so that reading gives back
    // exactly these lines.
    static QByteArray encodeText(const QString &text);

    // Writes the lines through a temporary file that replaces the old one
    // only when everything was written and flushed; a file that holds these
    // bytes already is not written again. False (logged under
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
