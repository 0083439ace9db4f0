#include "platform/links.h"

#include "build_settings.h"

#include <QDesktopServices>

Q_LOGGING_CATEGORY(lcLinks, "tarvell.links")

QUrl Links::url(Address address)
{
    switch (address) {
    case Address::WebSite:
        return QUrl(QStringLiteral(TARVELL_WEB_SITE), QUrl::StrictMode);
    case Address::Download:
        return QUrl(QStringLiteral(TARVELL_DOWNLOAD_URL), QUrl::StrictMode);
    case Address::AuthorMail:
        return QUrl(QStringLiteral("mailto:" TARVELL_AUTHOR_EMAIL), QUrl::StrictMode);
    }
    return QUrl();
}

void Links::open(Address address)
{
    const QUrl link = url(address);
    const bool web = link.scheme() == QLatin1String("https") && !link.host().isEmpty();
    const bool mail = link.scheme() == QLatin1String("mailto") && link.path().contains(QLatin1Char('@'));
    if (!link.isValid() || !(web || mail)) {
        qCWarning(lcLinks) << "not opened, not an https or mail address:" << link.toString();
        return;
    }
    if (!QDesktopServices::openUrl(link))
        qCInfo(lcLinks) << "no application took" << link.toString();
}
