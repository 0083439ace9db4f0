/*
 * Turns VoiceProtocol messages into lines and back. requestLine and reportLine write a message
 * word, a number and any encoded text, ending with a line end. parseRequest and parseReport take a
 * line without its end apart with split, textId and decode, and give nothing for anything
 * malformed. encode and decode undo each other for any text, and decode accepts only plain bytes
 * and upper-case %XX, so a line that parses can never hold a stray blank or line break. shown
 * makes a rejected line printable for the log.
 */
#include "voice/voice_protocol.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// decode takes these bytes bare and no others, so a blank inside a text must come as %20; that is
// what lets split find the message's own blanks.
bool isPlain(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

// Lower case is refused: 'B' gives 11, 'b' gives -1, so "%2f" makes decode fail.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1; // encode() writes upper case only
}

// The message's word and what follows its one blank (nothing when there is
// no blank).
struct Split
{
    QByteArrayView word;
    // No blank gives nullopt, while a blank at the end gives an empty view: "say" has no rest, but
    // "say " has an empty one, and callers treat the two differently.
    std::optional<QByteArrayView> rest;
};

Split split(QByteArrayView line)
{
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0)
        return {line, std::nullopt};
    return {line.first(blank), line.sliced(blank + 1)};
}

// A text's number: 1 and up, in decimal without a sign or leading zeros.
std::optional<int> textId(QByteArrayView digits)
{
    // Every int fits in 10 digits, and a qint64 holds any 10-digit value, so the loop cannot
    // overflow and the check after it sees the true value: "2147483648" passes here, reaches
    // 2147483648 and is refused there. "0" and "007" are refused by the leading-zero rule.
    if (digits.isEmpty() || digits.size() > 10 || digits.front() == '0')
        return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}
} // namespace

// The backslash is escaped too, so a line that itself holds the bytes \x41 shows as \x5cx41 and
// never looks like an escape; a line of 100 bytes shows its first 80, then "... (100 bytes)".
QString VoiceProtocol::shown(QByteArrayView line)
{
    constexpr qsizetype Shown = 80;
    QString text;
    for (const char c : line.first(std::min(line.size(), Shown))) {
        const auto byte = uchar(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(uint(byte), 2, 16, QLatin1Char('0'));
    }
    if (line.size() > Shown)
        text += QStringLiteral("... (%1 bytes)").arg(line.size());
    return text;
}

QByteArray VoiceProtocol::encode(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

std::optional<QString> VoiceProtocol::decode(QByteArrayView encoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (isPlain(c)) {
            bytes += c;
            continue;
        }
        // A '%' needs two more bytes within the line: "a%4" has size 3, and at i = 1 the sum i + 2
        // is 3, which fails the test.
        if (c != '%' || i + 2 >= encoded.size() || hexValue(encoded[i + 1]) < 0 || hexValue(encoded[i + 2]) < 0)
            return std::nullopt;
        bytes += char(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
        i += 2;
    }
    // Stateless with hasError makes any bytes that are not UTF-8 (a lone %FF, for instance) fail
    // the whole decode instead of becoming replacement characters.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QByteArray VoiceProtocol::requestLine(const Request &request)
{
    const QByteArray id = QByteArray::number(request.id);
    switch (request.kind) {
    case Request::Kind::Say:
        return "say " + id + ' ' + encode(request.text) + '\n';
    case Request::Kind::Stop:
        break;
    }
    return "stop " + id + '\n';
}

QByteArray VoiceProtocol::reportLine(const Report &report)
{
    const QByteArray id = QByteArray::number(report.id);
    switch (report.kind) {
    case Report::Kind::Engines: {
        QByteArray line = "engines";
        for (const QString &engine : report.engines)
            line += ' ' + encode(engine);
        return line + '\n';
    }
    case Report::Kind::Begun:
        return "begun " + id + '\n';
    case Report::Kind::Done:
        return "done " + id + '\n';
    case Report::Kind::Stopped:
        return "stopped " + id + '\n';
    case Report::Kind::Error:
        return "error " + id + ' ' + encode(report.reason) + '\n';
    case Report::Kind::Ready:
        break;
    }
    return "ready\n";
}

// Both kinds need a blank after the word. "stop 5 " is refused because textId sees "5 ", "say 4"
// is refused for lack of a text, and "say 4 " gives an empty text.
std::optional<VoiceProtocol::Request> VoiceProtocol::parseRequest(QByteArrayView line)
{
    const Split message = split(line);
    if (!message.rest)
        return std::nullopt;
    if (message.word == "stop") {
        if (const std::optional<int> id = textId(*message.rest))
            return Request{Request::Kind::Stop, *id, {}};
    } else if (message.word == "say") {
        const Split said = split(*message.rest);
        const std::optional<int> id = textId(said.word);
        std::optional<QString> text = said.rest ? decode(*said.rest) : std::nullopt;
        if (id && text)
            return Request{Request::Kind::Say, *id, *text};
    }
    return std::nullopt;
}

std::optional<VoiceProtocol::Report> VoiceProtocol::parseReport(QByteArrayView line)
{
    const Split message = split(line);
    if (message.word == "ready" && !message.rest)
        return Report{Report::Kind::Ready, 0, {}, {}};
    if (message.word == "engines") {
        Report report{Report::Kind::Engines, 0, {}, {}};
        if (!message.rest)
            return report;
        // An empty rest splits into one empty name, which is refused, so "engines " and a doubled
        // blank are not messages; reportLine writes a list with no names as a bare "engines".
        for (const QByteArray &name : message.rest->toByteArray().split(' ')) {
            std::optional<QString> engine = decode(name);
            if (!engine || engine->isEmpty())
                return std::nullopt;
            report.engines << *engine;
        }
        return report;
    }
    if (!message.rest)
        return std::nullopt;
    for (const auto &[word, kind] : {std::pair{"begun", Report::Kind::Begun}, std::pair{"done", Report::Kind::Done},
                                     std::pair{"stopped", Report::Kind::Stopped}}) {
        if (message.word == word) {
            if (const std::optional<int> id = textId(*message.rest))
                return Report{kind, *id, {}, {}};
            return std::nullopt;
        }
    }
    if (message.word == "error") {
        const Split failed = split(*message.rest);
        // 0 is the engine's own failure, about no text.
        const std::optional<int> id = failed.word == "0" ? std::optional<int>(0) : textId(failed.word);
        std::optional<QString> reason = failed.rest ? decode(*failed.rest) : std::nullopt;
        if (id && reason)
            return Report{Report::Kind::Error, *id, {}, *reason};
    }
    return std::nullopt;
}
