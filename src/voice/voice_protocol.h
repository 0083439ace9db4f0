#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// The lines the program and its voice process (tarvell-voice) exchange: one
// message a line, each a word and, for some, a text. A text travels as its
// UTF-8 bytes with every byte but letters, digits and "-._~" written as %XX,
// so that no text (line breaks, any character, nothing at all) can break a
// line or be taken for another message.
//
// The program asks:      say <text>      stop
// The voice process says: engines <name> ... (the engines installed, once,
//                         first), ready, speaking, error <reason>.
class VoiceProtocol
{
public:
    struct Request
    {
        enum class Kind { Say, Stop };
        Kind kind = Kind::Stop;
        QString text; // Say only
    };

    struct Report
    {
        enum class Kind { Engines, Ready, Speaking, Error };
        Kind kind = Kind::Ready;
        QStringList engines; // Engines only
        QString reason;      // Error only
    };

    // The longest line either side reads; a longer one is not a message.
    static constexpr qsizetype MaxLine = 1 << 20;

    // Each with its line end.
    static QByteArray requestLine(const Request &request);
    static QByteArray reportLine(const Report &report);

    // A line without its line end; nothing when it is not a message.
    static std::optional<Request> parseRequest(QByteArrayView line);
    static std::optional<Report> parseReport(QByteArrayView line);

    static QByteArray encode(const QString &text);
    // Nothing when `encoded` is not what encode() writes (a stray byte, a
    // broken %XX, bytes that are not UTF-8).
    static std::optional<QString> decode(QByteArrayView encoded);
};
