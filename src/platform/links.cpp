/*
 * Opens only the built-in web, download and mail addresses. open() maps the enum to a URL and
 * accepts an https address with a host, or a mailto address with an @ in it. It then hands the URL
 * to the opener from Seam, which is the desktop opener unless another was installed. The desktop
 * opener starts xdg-open without waiting for it, or falls back to QDesktopServices. On failure it
 * runs a callback that shows a notice built by couldNotOpenText through MessageBoxes.
 */
#include "platform/links.h"

#include "build_settings.h"
#include "core/system/seam.h"
#include "platform/message_boxes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcLinks, "tarvell.links")

namespace {
// xdg-open finds the desktop's program for the address and ends with 0 once
// that program has it; any other end means no program took it. It may stay
// until the program it started ends (a first browser window): it is never
// waited for, and its output goes nowhere, so that nothing the program it
// started writes depends on this program.
class DesktopOpener : public Links::Opener
{
public:
    void open(const QUrl &address, std::function<void()> couldNotOpen) override
    {
        // An empty path means no xdg-open was found on the search path.
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (xdgOpen.isEmpty()) {
            // Without xdg-open, a false answer from Qt's own search is the only failure known, and
            // it is reported at once.
            if (!QDesktopServices::openUrl(address)) {
                qCWarning(lcLinks) << "no xdg-open and no browser for" << address.toString();
                couldNotOpen();
            }
            return;
        }
        // The process is parented to the application, so it outlives this call. The finished and
        // failed-to-start handlers each delete it later; otherwise the application, its parent,
        // does.
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProgram(xdgOpen);
        // The address goes as one argument in its encoded form; QProcess passes it to xdg-open
        // without a shell.
        process->setArguments({QString::fromLatin1(address.toEncoded())});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        // The process is the connection's context, so the handler is gone once the process is
        // deleted.
        QObject::connect(process, &QProcess::finished, process,
                         [process, address, couldNotOpen](int code, QProcess::ExitStatus status) {
                             process->deleteLater();
                             // A crash counts as a failure even when the code is 0.
                             if (status == QProcess::NormalExit && code == 0)
                                 return;
                             qCWarning(lcLinks) << "xdg-open did not open" << address.toString() << "exit code" << code;
                             couldNotOpen();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, address, couldNotOpen](QProcess::ProcessError error) {
                             // Only a start failure is handled here: a process that never started
                             // sends no finished signal, so couldNotOpen would otherwise never
                             // run. Other errors also end in finished, which reports them.
                             if (error != QProcess::FailedToStart)
                                 return;
                             process->deleteLater();
                             qCWarning(lcLinks) << "xdg-open did not start for" << address.toString();
                             couldNotOpen();
                         });
        // At quit an xdg-open still waiting is let go quietly; the program it
        // started stays open.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process, [process] {
            process->disconnect();
            process->kill();
            // Blocks until the killed xdg-open has ended.
            process->waitForFinished();
        });
        process->start();
    }
};
} // namespace

QUrl Links::url(Address address)
{
    switch (address) {
    case Address::WebSite:
        // StrictMode makes a malformed built-in address invalid instead of repaired, so open()
        // refuses it.
        return QUrl(QStringLiteral(TARVELL_WEB_SITE), QUrl::StrictMode);
    case Address::Download:
        return QUrl(QStringLiteral(TARVELL_DOWNLOAD_URL), QUrl::StrictMode);
    case Address::AuthorMail:
        // The mail address is joined to the scheme by string literal concatenation.
        return QUrl(QStringLiteral("mailto:" TARVELL_AUTHOR_EMAIL), QUrl::StrictMode);
    }
    // Reached only for a value outside the enum; the empty URL fails the validity check in open().
    return QUrl();
}

void Links::open(Address address)
{
    const QUrl link = url(address);
    const bool web = link.scheme() == QLatin1String("https") && !link.host().isEmpty();
    // A mailto URL holds the mail address in its path, so an @ there is taken as the sign of a
    // mail address.
    const bool mail = link.scheme() == QLatin1String("mailto") && link.path().contains(QLatin1Char('@'));
    if (!link.isValid() || !(web || mail)) {
        qCWarning(lcLinks) << "not opened, not an https or mail address:" << link.toString();
        return;
    }
    // Built on first use and kept for the program's life; Seam may hand back an installed opener
    // instead.
    static DesktopOpener desktop;
    // The link is captured by value, so the notice can still name it when the callback runs after
    // open() has returned.
    Seam<Opener>::get(desktop).open(link, [link] { MessageBoxes::instance().notice(couldNotOpenText(link)); });
}

QString Links::couldNotOpenText(const QUrl &address)
{
    // A mail address is named by its path alone, without the mailto: prefix.
    if (address.scheme() == QLatin1String("mailto"))
        return QStringLiteral("No mail program could be opened for %1. Please write to that address from your "
                              "mail program.")
            .arg(address.path());
    return QStringLiteral("The web page %1 could not be opened. Please type the address into your web browser.")
        .arg(address.toString());
}

void Links::setOpener(Opener *opener)
{
    Seam<Opener>::install(opener);
}
