/*
 * Returns the version numbers and text fixed at build time by the version header's macros;
 * longVersion gives the same short text.
 */
#include "core/update/version_facts.h"

#include "version.h"

int VersionFacts::majorVersion()
{
    return TARVELL_VERSION_MAJOR;
}

int VersionFacts::minorVersion()
{
    return TARVELL_VERSION_MINOR;
}

int VersionFacts::bugVersion()
{
    return TARVELL_VERSION_PATCH;
}

QString VersionFacts::shortVersion()
{
    return QStringLiteral(TARVELL_VERSION_SHORT);
}

QString VersionFacts::longVersion()
{
    return QStringLiteral(TARVELL_VERSION_SHORT);
}
