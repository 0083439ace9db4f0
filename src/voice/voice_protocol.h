#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// The lines the program and its voice process (tarvell-voice) exchange: one
// message a line, a word and what it needs. A text travels as its UTF-8 bytes
// with every byte but letters, digits and "-._~" written as %XX, so that no
// text (line breaks, any character, nothing at all) can break a line or be
// taken for another message.
//
// Every text carries a number that the program gives it (1 and up, in
// decimal), and every report about a text carries that number, so that a late
// report about an older text is never taken for one about the text in hand.
//
// The program asks:  say <n> <text>   a text to say
//                    stop <n>         text n is not wanted any more
// The voice process: engines <name>...  the engines installed, once, first
//                    ready              the engine can take texts
//                    begun <n>          text n is heard
//                    done <n>           text n was said to its end
//                    stopped <n>        text n, stopped, has been let go
//                    error <n> <reason> text n failed; 0: the engine failed
//                                       (it could not start, or went away)
class VoiceProtocol
{
public:
    struct Request
    {
        enum class Kind { Say, Stop };
        Kind kind = Kind::Stop;
        int id = 0;
        QString text; // Say only
    };

    struct Report
    {
        enum class Kind { Engines, Ready, Begun, Done, Stopped, Error };
        Kind kind = Kind::Ready;
        int id = 0;          // Begun, Done, Stopped, Error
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

    // A line that is not a message, as a log shows it: its first bytes, each
    // byte that is not printable ASCII (and the backslash) written as \xHH,
    // and its length when it is longer.
    static QString shown(QByteArrayView line);

    static QByteArray encode(const QString &text);
    // Nothing when `encoded` is not what encode() writes (a stray byte, a
    // broken %XX, bytes that are not UTF-8).
    static std::optional<QString> decode(QByteArrayView encoded);
};
