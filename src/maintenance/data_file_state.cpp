/*
 * Carries out the untemplated half of DataFileState: it finds the data file in the preferences
 * folder, removes an unusable file before a replace, and words the failure notices. Every notice
 * passes through tell, which shows only the first one an object asks for. A failed read followed
 * by a failed save therefore shows only the read notice.
 */
#include "maintenance/data_file_state.h"

#include "core/system/preferences_folder.h"
#include "platform/message_boxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

DataFileState::DataFileState(const QString &fileName, Shown shown)
    : m_fileName(fileName)
    , m_shown(shown)
{
}

QString DataFileState::path() const
{
    return PreferencesFolder::filePath(m_fileName);
}

void DataFileState::removeUnusable() const
{
    const QFileInfo file(path());
    // A loop of links leads nowhere, yet it stands in the file's place.
    struct stat status = {};
    // stat follows the links, so a cycle makes it fail with ELOOP; QFileInfo::exists follows links
    // too and reports false here, so the second test alone would leave the loop in place.
    const bool loop =
        file.isSymLink() && ::stat(QFile::encodeName(file.filePath()).constData(), &status) != 0 && errno == ELOOP;
    // A missing file is left alone: exists() is false and the write can create it.
    if (loop || (file.exists() && (!file.isFile() || !file.isReadable() || !file.isWritable())))
        QFile::remove(file.filePath());
}

void DataFileState::tellNotSaved()
{
    // Without a folder there is no previous version to keep.
    const QString noFolder = PreferencesFolder::reasonNotSaved(m_fileName);
    // A non-empty reason from the preferences folder takes precedence over the file's own state.
    if (!noFolder.isEmpty())
        tell(QStringLiteral("The file %1 could not be saved. %2").arg(m_fileName, noFolder));
    else if (QFileInfo(path()).isFile())
        tell(QStringLiteral("The file %1 could not be saved. The previous version is kept.").arg(m_fileName));
    else
        tell(QStringLiteral("The file %1 could not be saved in the folder %2.").arg(m_fileName, folder()));
}

void DataFileState::tellUnreadable()
{
    if (m_shown == Shown::InWindow)
        tell(QStringLiteral("The file %1 cannot be read. It is left as it is, and changes made in this window are "
                            "not saved.")
                 .arg(m_fileName));
    else
        tell(QStringLiteral("The file %1 in the folder %2 cannot be read. It is left as it is.")
                 .arg(m_fileName, folder()));
}

QString DataFileState::folder() const
{
    return QDir::toNativeSeparators(QFileInfo(path()).path());
}

void DataFileState::tell(const QString &text)
{
    // m_told is never cleared, so an object shows one notice in its whole life, whichever message
    // came first.
    if (m_told)
        return;
    m_told = true;
    MessageBoxes::instance().notice(text);
}
