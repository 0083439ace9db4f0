#pragma once

#include "core/system/text_file.h"

#include <QList>
#include <QString>

// A maintenance window's data file while the window is open, or while the
// start-up pass reads and writes it unseen: where it is, whether it could be
// read, and the operator told of a failure at most once each time. File is
// PatternFile or GamePaysFile.
class DataFileState
{
public:
    // Whether a window shows the file's list; the notices speak of it.
    enum class Shown { InWindow, Unseen };

    explicit DataFileState(const QString &fileName, Shown shown = Shown::InWindow);

    QString path() const;
    // The file exists but could not be read: the window's list does not
    // stand for it, so the list is not saved over it.
    bool unreadable() const { return m_unreadable; }

    // The file's entries. A missing file is written with the defaults, tried
    // once; the defaults are the entries even when that fails.
    template <class File>
    QList<typename File::EntryType> load()
    {
        QList<typename File::EntryType> entries;
        const TextFile::ReadResult result = File::read(path(), entries);
        m_unreadable = result == TextFile::ReadResult::Unreadable;
        if (result == TextFile::ReadResult::Missing) {
            entries = File::defaults();
            save<File>(entries);
        } else if (m_unreadable) {
            tellUnreadable();
        }
        return entries;
    }

    // Writes the entries unless the file could not be read.
    template <class File>
    void save(const QList<typename File::EntryType> &entries)
    {
        if (!m_unreadable && !File::write(path(), entries))
            tellNotSaved();
    }

    // Writes the entries whatever the file held: the operator's own choice.
    // A file that cannot be read or written over, or something other than a
    // regular file in its place, goes first, so that the new one is readable
    // (a replaced file would keep the old one's rights).
    template <class File>
    void replace(const QList<typename File::EntryType> &entries)
    {
        removeUnusable();
        if (!File::write(path(), entries))
            tellNotSaved();
    }

private:
    // Removes the file when it is there but cannot be read or written over,
    // or is not a regular file (a loop of links included).
    void removeUnusable() const;
    void tellNotSaved();
    void tellUnreadable();
    void tell(const QString &text);
    // The preferences folder, as the notices name it.
    QString folder() const;

    QString m_fileName;
    Shown m_shown;
    bool m_unreadable = false;
    bool m_told = false;
};
