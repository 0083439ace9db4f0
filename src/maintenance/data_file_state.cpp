#include "maintenance/data_file_state.h"

#include "core/system/preferences_folder.h"
#include "platform/message_boxes.h"

#include <QFile>
#include <QFileInfo>

DataFileState::DataFileState(const QString &fileName)
    : m_fileName(fileName)
{
}

QString DataFileState::path() const
{
    return PreferencesFolder::filePath(m_fileName);
}

void DataFileState::removeUnusable() const
{
    const QFileInfo file(path());
    if (file.exists() && (!file.isFile() || !file.isReadable() || !file.isWritable()))
        QFile::remove(file.filePath());
}

void DataFileState::tellNotSaved()
{
    // Without a folder there is no previous version to keep.
    const QString noFolder = PreferencesFolder::reasonNotSaved(m_fileName);
    if (!noFolder.isEmpty())
        tell(QStringLiteral("The file %1 could not be saved. %2").arg(m_fileName, noFolder));
    else
        tell(QStringLiteral("The file %1 could not be saved. The previous version is kept.").arg(m_fileName));
}

void DataFileState::tellUnreadable()
{
    tell(QStringLiteral("The file %1 cannot be read. It is left as it is, and changes made in this window are not "
                        "saved.")
             .arg(m_fileName));
}

void DataFileState::tell(const QString &text)
{
    if (m_told)
        return;
    m_told = true;
    MessageBoxes::instance().notice(text);
}
