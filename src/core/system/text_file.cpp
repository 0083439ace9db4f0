#include "core/system/text_file.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFiles, "tarvell.files")

namespace {
const QByteArray ByteOrderMark("\xEF\xBB\xBF");
// How much is read at a time: the readers stop where their list ends, and
// nothing past the piece that holds that point is read.
constexpr qsizetype ChunkSize = qsizetype(64) * 1024;

enum class Kind { Missing, Regular, Other };

// What stands at the path, symbolic links followed. A link that leads to
// nothing is Missing (a write creates what it leads to); a loop of links, or
// a path that cannot be looked at, is Other, like a folder or a FIFO. `error`
// says why a path is not Regular when it is not Missing.
Kind kindAt(const QString &path, int &error)
{
    struct stat status = {};
    error = 0;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return S_ISREG(status.st_mode) ? Kind::Regular : Kind::Other;
    error = errno;
    return error == ENOENT || error == ENOTDIR ? Kind::Missing : Kind::Other;
}

// Opens a regular file for reading without waiting: should a FIFO or a device
// take the file's place after the look at its type, the open still returns at
// once, and the type is checked again on what was opened. -1 when the path
// does not lead to a regular file that can be opened.
int openRegularFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads the open file piece by piece, each piece handed to `take` until it
// returns false. False when reading failed.
bool readChunks(int fd, const std::function<bool(QByteArrayView)> &take)
{
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), size_t(chunk.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0 || !take(QByteArrayView(chunk.constData(), n)))
            return true;
    }
}

QString decodeLine(QByteArrayView line)
{
    // Typed in another encoding: every byte is kept as its Latin-1 character,
    // so nothing is lost, and the next write stores it as UTF-8.
    if (!line.isValidUtf8())
        return QString::fromLatin1(line);
    // A mark at the start of a line is part of its text here: the file's own
    // mark is gone already.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(line);
}

// Cuts a file's bytes, as they come, into lines, and hands each one decoded
// to the taker, until it wants no more. A line end is the same byte in UTF-8
// and in Latin-1, and no UTF-8 sequence holds one: each line is found first,
// then decoded. A line longer than TextFile::MaxLineBytes stops the reading:
// the start of a line kept from one piece to the next never grows past it.
class LineCutter
{
public:
    explicit LineCutter(const std::function<bool(const QString &)> &take)
        : m_take(take)
    {
    }

    // False once the taker wants no more lines, or a line is too long.
    bool feed(QByteArrayView bytes)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes.at(i);
            if (m_afterCr) {
                m_afterCr = false;
                if (c == '\n') {
                    start = i + 1;
                    continue;
                }
            }
            if (c != '\n' && c != '\r')
                continue;
            if (!line(bytes.sliced(start, i - start)))
                return false;
            m_afterCr = c == '\r';
            start = i + 1;
        }
        m_pending.append(bytes.sliced(start));
        return !tooLong(text(m_pending));
    }

    // The end of the file: a last line without a line end is handed on like
    // any other; a final line end adds no empty line, and neither does a file
    // that holds nothing but its mark.
    void finish()
    {
        if (!text(m_pending).isEmpty())
            line({});
    }

    // Whether the reading stopped at a line longer than the bound.
    bool stoppedTooLong() const { return m_tooLong; }

private:
    // The line that ends with `tail`; its start may have come with earlier
    // pieces.
    bool line(QByteArrayView tail)
    {
        QByteArrayView bytes = tail;
        if (!m_pending.isEmpty()) {
            m_pending.append(tail);
            bytes = m_pending;
        }
        bytes = text(bytes);
        m_first = false;
        if (tooLong(bytes))
            return false;
        const bool more = m_take(decodeLine(bytes));
        m_pending.clear();
        return more;
    }

    // A line's own bytes: the file's byte-order mark, one at its start, is
    // no part of the first line.
    QByteArrayView text(QByteArrayView bytes) const
    {
        return m_first && bytes.startsWith(ByteOrderMark) ? bytes.sliced(ByteOrderMark.size()) : bytes;
    }

    // Whether a line's own bytes, or the start of it, are over the bound;
    // kept for the reader to tell.
    bool tooLong(QByteArrayView bytes)
    {
        m_tooLong = bytes.size() > TextFile::MaxLineBytes;
        return m_tooLong;
    }

    const std::function<bool(const QString &)> &m_take;
    QByteArray m_pending; // the start of a line that the last piece did not end
    bool m_afterCr = false;
    bool m_first = true;
    bool m_tooLong = false;
};

// Whether the regular file at the path holds exactly these bytes.
bool holds(const QString &path, const QByteArray &bytes)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    struct stat status = {};
    bool same = ::fstat(fd, &status) == 0 && status.st_size == bytes.size();
    qsizetype at = 0;
    if (same) {
        const bool read = readChunks(fd, [&](QByteArrayView chunk) {
            same = chunk.size() <= bytes.size() - at && chunk == QByteArrayView(bytes).sliced(at, chunk.size());
            at += chunk.size();
            return same;
        });
        same = read && same && at == bytes.size();
    }
    ::close(fd);
    return same;
}
} // namespace

TextFile::ReadResult TextFile::readLines(const QString &path, const std::function<bool(const QString &)> &take)
{
    if (path.isEmpty())
        return ReadResult::Missing;
    // Nothing but a regular file is opened at all: opening a FIFO waits for a
    // writer, and a device may never end.
    int error = 0;
    switch (kindAt(path, error)) {
    case Kind::Missing:
        return ReadResult::Missing;
    case Kind::Other:
        return ReadResult::Unreadable;
    case Kind::Regular:
        break;
    }
    const int fd = openRegularFile(path);
    if (fd < 0)
        return ReadResult::Unreadable;
    LineCutter cutter(take);
    bool more = true;
    const bool read = readChunks(fd, [&](QByteArrayView chunk) { return more = cutter.feed(chunk); });
    ::close(fd);
    if (!read || cutter.stoppedTooLong())
        return ReadResult::Unreadable;
    if (more)
        cutter.finish();
    return ReadResult::Ok;
}

QByteArray TextFile::encodeText(const QString &text)
{
    // The reader drops one leading mark: a first line that begins with one
    // of its own keeps it only when another goes in front.
    if (text.startsWith(QChar(0xFEFF)))
        return ByteOrderMark + text.toUtf8();
    return text.toUtf8();
}

bool TextFile::writeLines(const QString &path, const QStringList &lines)
{
    return writeText(path, lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

bool TextFile::writeText(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return false;
    // A FIFO, a socket, a device or a loop of links where the file should be
    // is left alone: the program never writes into one, nor replaces it.
    int error = 0;
    const Kind kind = kindAt(path, error);
    if (kind == Kind::Other) {
        qCWarning(lcFiles, "Cannot write %s: %s", qUtf8Printable(path),
                  error != 0 ? qUtf8Printable(qt_error_string(error)) : "it is not a regular file");
        return false;
    }
    const QByteArray bytes = encodeText(text);
    // A file that already holds these bytes is left as it is: nothing to
    // write, and nothing to fail in a folder that cannot be written.
    if (kind == Kind::Regular && holds(path, bytes))
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcFiles, "Cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    // QSaveFile buffers what it is given: a full disk shows only when the
    // buffer goes out, so flush and look before the new file may replace the
    // old one. Any failure leaves the old file as it was.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qCWarning(lcFiles, "Cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcFiles, "Cannot save %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

QString TextFile::oneLine(QString value)
{
    for (QChar &c : value) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028)
            || c == QChar(0x2029))
            c = QLatin1Char(' ');
    }
    return value;
}
