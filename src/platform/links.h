#pragma once

#include <QLoggingCategory>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcLinks)

// The program's addresses in the outside world, opened in the user's default
// web browser or mail program. Only the addresses the program was built with
// can be opened, and only https and mailto ones: nothing the program reads or
// receives is ever opened. Opening reports nothing back; tests catch the
// addresses with QDesktopServices::setUrlHandler.
class Links
{
public:
    enum class Address { WebSite, Download, AuthorMail };

    static QUrl url(Address address);
    static void open(Address address);
};
