#pragma once

#include <QString>

// The folder that holds the preferences file and the two data files:
// $XDG_CONFIG_HOME/tarvell, created when missing.
class PreferencesFolder
{
public:
    // The folder's path, or an empty text when no folder can be had.
    static QString path();
    // The path of a file of that name in the folder, or empty as above.
    static QString filePath(const QString &name);
};
