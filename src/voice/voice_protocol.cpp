#include "voice/voice_protocol.h"

#include <QStringDecoder>

namespace {
bool isPlain(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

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
    std::optional<QByteArrayView> rest;
};

Split split(QByteArrayView line)
{
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0)
        return {line, std::nullopt};
    return {line.first(blank), line.sliced(blank + 1)};
}
} // namespace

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
        if (c != '%' || i + 2 >= encoded.size() || hexValue(encoded[i + 1]) < 0 || hexValue(encoded[i + 2]) < 0)
            return std::nullopt;
        bytes += char(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
        i += 2;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QByteArray VoiceProtocol::requestLine(const Request &request)
{
    switch (request.kind) {
    case Request::Kind::Say:
        return "say " + encode(request.text) + '\n';
    case Request::Kind::Stop:
        break;
    }
    return "stop\n";
}

QByteArray VoiceProtocol::reportLine(const Report &report)
{
    switch (report.kind) {
    case Report::Kind::Engines: {
        QByteArray line = "engines";
        for (const QString &engine : report.engines)
            line += ' ' + encode(engine);
        return line + '\n';
    }
    case Report::Kind::Speaking:
        return "speaking\n";
    case Report::Kind::Error:
        return "error " + encode(report.reason) + '\n';
    case Report::Kind::Ready:
        break;
    }
    return "ready\n";
}

std::optional<VoiceProtocol::Request> VoiceProtocol::parseRequest(QByteArrayView line)
{
    const Split message = split(line);
    if (message.word == "stop" && !message.rest)
        return Request{Request::Kind::Stop, {}};
    if (message.word == "say" && message.rest) {
        std::optional<QString> text = decode(*message.rest);
        if (text)
            return Request{Request::Kind::Say, *text};
    }
    return std::nullopt;
}

std::optional<VoiceProtocol::Report> VoiceProtocol::parseReport(QByteArrayView line)
{
    const Split message = split(line);
    if (message.word == "ready" && !message.rest)
        return Report{Report::Kind::Ready, {}, {}};
    if (message.word == "speaking" && !message.rest)
        return Report{Report::Kind::Speaking, {}, {}};
    if (message.word == "error" && message.rest) {
        std::optional<QString> reason = decode(*message.rest);
        if (reason)
            return Report{Report::Kind::Error, {}, *reason};
        return std::nullopt;
    }
    if (message.word == "engines") {
        Report report{Report::Kind::Engines, {}, {}};
        if (!message.rest)
            return report;
        for (const QByteArray &name : message.rest->toByteArray().split(' ')) {
            std::optional<QString> engine = decode(name);
            if (!engine || engine->isEmpty())
                return std::nullopt;
            report.engines << *engine;
        }
        return report;
    }
    return std::nullopt;
}
