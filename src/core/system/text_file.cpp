#include "core/system/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFiles, "tarvell.files")

namespace {
const QByteArray ByteOrderMark("\xEF\xBB\xBF");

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
} // namespace

TextFile::ReadResult TextFile::readLines(const QString &path, QStringList &lines)
{
    lines.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return ReadResult::Missing;
    // Nothing but a regular file is opened at all: opening a FIFO waits for a
    // writer, and a device may never end.
    if (!info.isFile())
        return ReadResult::Unreadable;
    const int fd = openRegularFile(path);
    if (fd < 0)
        return ReadResult::Unreadable;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadResult::Unreadable;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    lines = decodeLines(bytes);
    return ReadResult::Ok;
}

QStringList TextFile::decodeLines(QByteArray bytes)
{
    if (bytes.startsWith(ByteOrderMark))
        bytes.remove(0, ByteOrderMark.size());
    // A line end is the same byte in UTF-8 and in Latin-1, and no UTF-8
    // sequence holds one: the lines are found first, then each is decoded.
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        lines.append(decodeLine(QByteArrayView(bytes).sliced(start, i - start)));
        if (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(decodeLine(QByteArrayView(bytes).sliced(start)));
    return lines;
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
    // A FIFO, a socket or a device where the file should be is left alone:
    // the program never writes into one, nor replaces it.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        qCWarning(lcFiles, "Cannot write %s: it is not a regular file", qUtf8Printable(path));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcFiles, "Cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    const QByteArray bytes = encodeText(text);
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
