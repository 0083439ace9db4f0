/*
 * Keeps a list's row height as a dynamic property on the view, so get can read it back. A table
 * receives the height through its vertical header. Other views receive it through a
 * RowHeightDelegate, which replaces Qt's stock delegate when that is the one in use.
 */
#include "resize/rescale/list_row_height.h"

#include "platform/row_height_delegate.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace {
const char *const kRowHeight = "defaultRowHeight";
} // namespace

void ListRowHeight::set(QAbstractItemView *view, int height)
{
    if (!view)
        return;
    height = std::max(1, height);
    // An unset property reads as 0 and the height is at least 1, so the first call always goes on;
    // a repeat of the same height skips the relayout.
    if (view->property(kRowHeight).toInt() == height)
        return;
    view->setProperty(kRowHeight, height);

    if (auto *table = qobject_cast<QTableView *>(view)) {
        QHeaderView *rows = table->verticalHeader();
        // The minimum is lowered first so it never stands above the requested height.
        rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), height));
        rows->setDefaultSectionSize(height);
        return;
    }
    auto *delegate = dynamic_cast<RowHeightDelegate *>(view->itemDelegate());
    // Only a delegate whose exact class is QStyledItemDelegate is replaced; its subclasses and
    // other delegates are left in place.
    if (!delegate && view->itemDelegate()
        && view->itemDelegate()->metaObject() == &QStyledItemDelegate::staticMetaObject) {
        delegate = new RowHeightDelegate(view);
        view->setItemDelegate(delegate);
    }
    if (!delegate)
        return; // the list draws its rows itself
    delegate->rowHeight = height;
    view->doItemsLayout();
}

int ListRowHeight::get(const QAbstractItemView *view)
{
    return view ? view->property(kRowHeight).toInt() : 0;
}
