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
    // After a file of that name could not be saved: when the reason is that
    // no folder can be had, logs it under "tarvell.files" and returns it as a
    // sentence for the operator ("The folder … cannot be created (…)."). Empty
    // when the folder is there, so the reason lies with the file itself.
    static QString reasonNotSaved(const QString &name);
};
