/*
 * Builds the feed's address from the current update host and pulls values out of the fetched page
 * by plain text search. It compares the feed's version with the running one field by field and
 * words the messages the check shows. read relies on returnValue, which builds its tags with
 * startTag and endTag; isRunningVersion relies on versionField.
 */
#include "core/update/update_feed.h"

#include "core/update/update_host.h"

#include <QStringList>

#include <algorithm>

QUrl UpdateFeed::address()
{
    QString host = UpdateHost::instance().host();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return QUrl(host + QStringLiteral("/Updates/tarvell.xml"));
}

QString UpdateFeed::startTag(const QString &name)
{
    return QLatin1Char('<') + name + QLatin1Char('>');
}

QString UpdateFeed::endTag(const QString &name)
{
    return QStringLiteral("</") + name + QLatin1Char('>');
}

QString UpdateFeed::returnValue(const QString &source, const QString &name)
{
    const QString start = startTag(name);
    const qsizetype p = source.indexOf(start, 0, Qt::CaseInsensitive);
    if (p < 0)
        return QString();
    const qsizetype s = p + start.size();
    // The end tag is sought only after the start tag, so "<Free></Free>" gives the empty text and
    // an earlier end tag never matches.
    const qsizetype e = source.indexOf(endTag(name), s, Qt::CaseInsensitive);
    if (e < 0)
        return QString();
    return source.mid(s, e - s);
}

UpdateFeed::Values UpdateFeed::read(const QByteArray &page)
{
    const QString text = QString::fromUtf8(page);
    Values values;
    values.version = returnValue(text, QStringLiteral("CurrentVersion"));
    values.description = returnValue(text, QStringLiteral("Description"));
    // Any value other than "Yes" in some letter case, a missing element included, reads as not
    // free.
    values.free = returnValue(text, QStringLiteral("Free")).compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
    return values;
}

qint64 UpdateFeed::versionField(const QString &version, int n)
{
    const QStringList fields = version.split(QLatin1Char('.'));
    // n counts from 1: "4.2" has no third field, so versionField("4.2", 3) returns 0.
    if (n < 1 || n > fields.size())
        return 0;
    const QString &field = fields[n - 1];
    qsizetype i = 0;
    while (i < field.size() && (field[i] == u' ' || field[i] == u'\t' || field[i] == u'\r' || field[i] == u'\n'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == u'-' || field[i] == u'+'))
        negative = field[i++] == u'-';
    // Digits beyond any version number the program can have saturate, so a
    // huge field never wraps round to a small one.
    constexpr qint64 Saturated = qint64(1) << 40;
    qint64 value = 0;
    for (; i < field.size() && field[i] >= u'0' && field[i] <= u'9'; ++i)
        value = std::min(Saturated, value * 10 + (field[i].unicode() - u'0'));
    return negative ? -value : value;
}

bool UpdateFeed::isRunningVersion(const QString &version, int major, int minor, int bug)
{
    return versionField(version, 1) == major && versionField(version, 2) == minor && versionField(version, 3) == bug;
}

QString UpdateFeed::upgradeMessage(const QString &version, const QString &runningVersion, bool free)
{
    QString message = QStringLiteral("Version ") + version + QStringLiteral(" is now available. ");
    message += QStringLiteral("(You are using version ") + runningVersion + QStringLiteral(".) ");
    if (free)
        message += QStringLiteral("This is a free upgrade. Would you like to automatically download "
                                  "this update (using your web browser)?");
    else
        message += QStringLiteral("This is a paid upgrade. Would you like to automatically download "
                                  "the trial version (using your web browser)?");
    return message;
}

QString UpdateFeed::communicationError(int code)
{
    return QStringLiteral("There was a communication error with the website. Please try again later. (Code: ")
           + QString::number(code) + QLatin1Char(')');
}
