#pragma once

#include <QTreeWidget>

// A multi-column list of text cells.
class ListBox : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    void setColumnCount(int columns);
    void addRow(const QString &firstCell);
    void deleteAllRows();
    int listCount() const { return topLevelItemCount(); }
    // Index of the row added last, -1 when none.
    int lastIndex() const { return m_lastIndex; }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

private:
    int m_lastIndex = -1;
};
