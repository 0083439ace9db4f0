#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The update feed: where it lives and what it says. The feed is read as one
// text, not parsed as markup: each value is the text between the first start
// tag of its name ("<CurrentVersion>", letter case aside) and the next end tag
// after it, exactly as written.
class UpdateFeed
{
public:
    // Shown as the code when the feed names no version.
    static constexpr int NoVersion = -1;

    // The feed's full address: the update host (UpdateHost) and the feed's path.
    static QUrl address();

    static QString startTag(const QString &name);
    static QString endTag(const QString &name);
    // The value of the first element of that name; the empty text when the
    // start tag is missing or no end tag follows it.
    static QString returnValue(const QString &source, const QString &name);

    struct Values
    {
        QString version;
        QString description;
        bool free = false; // Free is "Yes", letter case aside
    };
    static Values read(const QByteArray &page);

    // Field n (1 = major, 2 = minor, 3 = patch level) of a version text split
    // at ".", read by its leading number after any blanks and line breaks:
    // " 4" and "4-beta" read 4; a missing field or one without a number reads 0.
    static qint64 versionField(const QString &version, int n);
    // Whether the feed's version names the running one: the first three fields
    // equal major, minor and patch level.
    static bool isRunningVersion(const QString &version, int major, int minor, int bug);

    // The upgrade offer's question.
    static QString upgradeMessage(const QString &version, const QString &runningVersion, bool free);
    // The message for a check that failed, with its code.
    static QString communicationError(int code);
};
