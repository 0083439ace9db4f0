#pragma once

#include "core/files/in_use_flag.h"
#include "maintenance/data_file_state.h"
#include "maintenance/list_receiver.h"
#include "platform/list_box.h"

#include <QList>
#include <QStringList>

#include <type_traits>
#include <utility>

// A maintenance window's list of the entries of its data file, File
// (PatternFile or GamePaysFile): column 0 the check box, then the entry's
// fields after its flag, a column each, and last, hidden, the in-use flag.
// Filling the list checks exactly the rows in use.
//
// Rules gives what is the window's own:
// - closedFlag(checked, flag): a row's flag after a close, from its box and
//   the flag it had;
// - transfer(entries): the entries in use handed to the main window;
// - clearChoice(receiver): after the save, nothing chosen in the main window.
template <class File, class Rules>
class MaintainedList
{
public:
    using Entry = typename File::EntryType;
    static constexpr int CheckColumn = 0;
    static constexpr int FlagColumn = File::FieldCount;

    static void fill(ListBox *list, const QList<Entry> &entries)
    {
        QList<QStringList> columns(FlagColumn + 1);
        for (int c = 1; c <= FlagColumn; ++c)
            columns[c].reserve(entries.size());
        QList<bool> checked;
        checked.reserve(entries.size());
        for (const Entry &e : entries) {
            for (int c = 1; c < FlagColumn; ++c)
                columns[c].append(e.*Entry::Fields[size_t(c)]);
            columns[FlagColumn].append(e.flag);
            // Another flag than "1" or "0" leaves the box clear and the flag
            // as read.
            checked.append(e.flag == InUseFlag::InUse);
        }
        list->setRows(columns, checked);
    }

    // The list's rows as the file holds them, in list order.
    static QList<Entry> listed(const ListBox *list)
    {
        QList<Entry> entries;
        entries.reserve(list->listCount());
        for (int row = 0; row < list->listCount(); ++row) {
            Entry e;
            e.flag = list->cell(row, FlagColumn);
            for (int c = 1; c < FlagColumn; ++c)
                e.*Entry::Fields[size_t(c)] = list->cell(row, c);
            entries.append(std::move(e));
        }
        return entries;
    }

    // After the operator toggled a row's box: in use exactly when checked.
    static void setFlagFromBox(ListBox *list, int row)
    {
        list->setCell(row, FlagColumn, list->cellCheck(row, CheckColumn) ? InUseFlag::InUse : InUseFlag::NotInUse);
    }

    // What the main window gets of the entries in use, in their order: each
    // one's `item(entry)`.
    template <class Item>
    static auto inUse(const QList<Entry> &entries, Item item)
    {
        QList<std::invoke_result_t<Item, const Entry &>> items;
        for (const Entry &e : entries)
            if (e.flag == InUseFlag::InUse)
                items.append(item(e));
        return items;
    }

    // A close of the window: each row's flag set by the window's rule, then
    // the rows handed over and saved.
    static void close(ListBox *list, DataFileState &file)
    {
        for (int row = 0; row < list->listCount(); ++row) {
            const QString flag = list->cell(row, FlagColumn);
            const QString closed = Rules::closedFlag(list->cellCheck(row, CheckColumn), flag);
            if (closed != flag)
                list->setCell(row, FlagColumn, closed);
        }
        handOverAndSave(file, listed(list));
    }

    // What opening the window and closing it at once does, with no window
    // built: the file read (the defaults written when there is none), each
    // flag set by the close rule from the box the list would show, the
    // entries in use handed over and the file written back.
    static void openAndCloseUnseen()
    {
        DataFileState file(File::FileName, DataFileState::Shown::Unseen);
        QList<Entry> entries = file.template load<File>();
        for (Entry &e : entries)
            e.flag = Rules::closedFlag(e.flag == InUseFlag::InUse, e.flag);
        handOverAndSave(file, entries);
    }

private:
    // A close's work on the rows: the entries in use handed to the main
    // window, the rows written to the file (unless it could not be read),
    // and no choice left standing there.
    static void handOverAndSave(DataFileState &file, const QList<Entry> &entries)
    {
        Rules::transfer(entries);
        file.template save<File>(entries);
        if (ListReceiver *receiver = ListReceiver::get())
            Rules::clearChoice(*receiver);
    }
};
