#pragma once

#include <QLoggingCategory>
#include <QUrl>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcLinks)

// The program's addresses in the outside world, opened in the user's default
// web browser or mail program. Only the addresses the program was built with
// can be opened, and only https and mailto ones: nothing the program reads or
// receives is ever opened. When no program takes an address, the operator is
// told so in one notice that names the address, to be typed elsewhere.
class Links
{
public:
    enum class Address { WebSite, Download, AuthorMail };

    // What hands an address to the desktop. Production runs xdg-open without
    // waiting for it: when xdg-open is missing, cannot start or ends with an
    // error, no program took the address (without xdg-open, Qt's own search
    // for a browser is tried first). Tests install a LinkRecorder.
    class Opener
    {
    public:
        virtual ~Opener() = default;
        // Opens the address; runs couldNotOpen once, at once or later on the
        // user-interface thread, when no program took it.
        virtual void open(const QUrl &address, std::function<void()> couldNotOpen) = 0;
    };

    static QUrl url(Address address);
    static void open(Address address);
    // The notice shown when an address could not be opened.
    static QString couldNotOpenText(const QUrl &address);

    // Installs an opener (tests); nullptr goes back to the desktop's.
    static void setOpener(Opener *opener);
};
