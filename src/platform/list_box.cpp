#include "platform/list_box.h"

ListBox::ListBox(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
}

void ListBox::setColumnCount(int columns)
{
    QTreeWidget::setColumnCount(columns);
}

void ListBox::addRow(const QString &firstCell)
{
    auto *item = new QTreeWidgetItem(this);
    item->setText(0, firstCell);
    m_lastIndex = topLevelItemCount() - 1;
}

void ListBox::deleteAllRows()
{
    clear();
    m_lastIndex = -1;
}

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *item = topLevelItem(row))
        item->setText(column, text);
}
