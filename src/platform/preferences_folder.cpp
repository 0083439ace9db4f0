/*
 * Resolves the application's writable config folder and creates it when missing; an empty location
 * or a failed mkpath gives an empty path, which filePath passes on.
 */
#include "platform/preferences_folder.h"

#include <QDir>
#include <QStandardPaths>

QString PreferencesFolder::path()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dir.isEmpty())
        return {};
    if (!QDir().mkpath(dir))
        return {};
    return dir;
}

QString PreferencesFolder::filePath(const QString &name)
{
    const QString dir = path();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}
