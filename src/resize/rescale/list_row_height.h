#pragma once

class QAbstractItemView;

// The default row height of a list: the height every row of the list takes.
class ListRowHeight
{
public:
    // Sets the height (at least 1 pixel) and lays the rows out again when it
    // changes. A tree or list view gets it through its item delegate, as long
    // as that is Qt's own (which is then replaced by a RowHeightDelegate) or
    // a RowHeightDelegate; a table view through its vertical header.
    static void set(QAbstractItemView *view, int height);
    // The height set last, or 0 when none has been set.
    static int get(const QAbstractItemView *view);
};
