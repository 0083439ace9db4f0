/*
 * Finds the writable settings folder that Qt's standard paths give for the application, creating
 * it and any missing parents, and words the reason when it cannot be had. path and filePath drop
 * that reason; reasonNotSaved looks again and logs it. Every call looks and creates afresh:
 * nothing is cached.
 */
#include "core/system/preferences_folder.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

Q_DECLARE_LOGGING_CATEGORY(lcFiles)

namespace {
// The folder, created when missing; empty when it cannot be had, and then
// `problem` (when given) says why.
QString locate(QString *problem)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dir.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("No folder for the program's settings is known.");
        return {};
    }
    std::error_code error;
    // The path goes through QFile::encodeName so std::filesystem gets the same local 8-bit bytes
    // Qt would use; a folder that already exists sets no error.
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(dir).toStdString()), error);
    if (error) {
        if (problem)
            *problem = QStringLiteral("The folder %1 cannot be created (%2).")
                           .arg(QDir::toNativeSeparators(dir), QString::fromLocal8Bit(error.message()));
        return {};
    }
    return dir;
}
} // namespace

QString PreferencesFolder::path()
{
    return locate(nullptr);
}

QString PreferencesFolder::filePath(const QString &name)
{
    const QString dir = path();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

QString PreferencesFolder::reasonNotSaved(const QString &name)
{
    QString problem;
    if (!locate(&problem).isEmpty())
        return {};
    qCWarning(lcFiles, "Cannot save %s. %s", qUtf8Printable(name), qUtf8Printable(problem));
    return problem;
}
