#pragma once

#include <QString>

// The running program's version, from the build: its three numbers and its
// short and long texts. The application object answers with these, and so
// does every window that shows or compares the version.
class VersionFacts
{
public:
    static int majorVersion();
    static int minorVersion();
    static int bugVersion();
    static QString shortVersion();
    static QString longVersion();
};
