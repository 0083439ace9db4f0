#pragma once

#include <QStyledItemDelegate>

// Qt's own item delegate with every row as high as `rowHeight` says (0: the
// height Qt works out). The resize engine sets the height of a list's rows
// through it; a list's own delegate derives from it to keep that working.
class RowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int rowHeight = 0;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (rowHeight > 0)
            size.setHeight(rowHeight);
        return size;
    }
};
